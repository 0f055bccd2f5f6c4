// What the bee-man boss puts into play: aimed stings that grow on its body, mines, its twin laser, and the drones
// that it lets loose.
#pragma once

#include "enemies/base_enemy.h"
#include "enemies/bullets/base_bullet_custom.h"

class CustomShootBullet;

/// Fades in on its slot of the boss, and is then fired at the ship, give or take 15 degrees.
class Boss22Bullet1 : public BaseBulletCustom {
 public:
  float delayMoveTime = 0.5f;  // seconds of fade-in
  float currentDelayMoveTime = 0;
  Optional<SpriteRenderer> spriteRenderer;

  /// Shows it, and starts the fade.
  void Spawn();
  using BaseBulletCustom::Shoot;
  /// Leaves the boss and flies at the ship.
  void Shoot();
  /// A fired sting is hidden but never pooled again, so each volley takes new ones.
  void Despawn(bool culling) override;

  void OnCreate() override;

 private:
  Routine FadeIn();
};

/// Flies to a point, arms, bursts for a while and goes.
class Boss22Bullet6 : public BaseBulletCustom {
 public:
  NESTED_ENUM(BulletState, Move, PreExplosion, Explosion, Despawn);

  float explosionTime = 2;     // seconds
  float preExplosionTime = 1;  // seconds of warning once armed
  Ref<Skeleton> skeletonAnimation;
  std::string animMove, animPreExplosion, animExplosion, animDespawn;
  std::vector<Ref<Node>> listGojAlert;  // around it while it warns
  Optional<AudioClip> audioLaze;        // looped while it bursts
  float moveTime = 0;
  float currentExplosionTime = 0, currentPreExplosionTime = 0, despawnTime = 0;

  BulletState currentState() const { return _currentState; }
  /// Runs the state's entry.
  void SetCurrentState(BulletState state);
  /// Flies to a world point.
  void Shoot(Vec3 target) override;
  virtual void OnAnimationComplete(Ref<TrackEntry> entry);

  void OnCreate() override;
  void OnEnable() override;
  void Validate(Validator& validator) const override;

 private:
  Routine Burst();
  void ShowAlerts(bool shown) const;

  BulletState _currentState = BulletState::Move;
};

/// Two banks of beams, left then right, that grow one after the other and shrink together.
class Boss22Lazer : public Component {
 public:
  Ref<Node> efectLeft, effectRight;
  Ref<Node> alertLeft, alertRight;
  std::vector<Ref<LineRenderer>> allLineLeft, allLineRight;  // each with a collider that hurts while enabled
  float _currentSize = 0;
  float size = 0.45f;      // full width
  float time = 0.5f;       // seconds to grow a bank
  float timeDuration = 1;  // seconds from the left bank's full width to the right bank's
  Optional<AudioClip> audioLaze;

  void Shoot();
  /// Also ends what is pending, so that no bank grows after it.
  void StopShoot();

  void OnCreate() override;
  void Validate(Validator& validator) const override;

 private:
  Routine Fire();
  Tween Grow(const std::vector<Ref<LineRenderer>>& lines);
  static void Arm(const std::vector<Ref<LineRenderer>>& lines, float width, bool harmful);

  Scope disposable;  // the banks' growing, which ends with its node
  Tween growth_;
};

/// Plays an opening animation and then a looping one, and arms its hit areas a moment after the switch.
class Boss22AutoSwitchAnimation : public Component {
 public:
  Ref<Skeleton> skeletonAnimation;
  std::string first, second;
  std::vector<Ref<Node>> colliders;

  void OnEnable() override;
  void OnDisable() override;
  void Validate(Validator& validator) const override;

 private:
  void Switch();
  Routine Arm();

  Task disposable;
};

/// The drone the boss lets loose: it turns to the ship, flies at it, stops to fire when lined up and close, and
/// leaves when its life is over.
class EnemySpawnByBossA : public BaseEnemy {
 public:
  NESTED_ENUM(EnemyState, ChasePlayer, AttackPlayer, Despawn);

  float lifeTime = 5;         // seconds; the boss sets it
  float delayAttackTime = 1;  // seconds of firing at each stop
  std::string despawnAnim, idleAnim;
  std::vector<Ref<CustomShootBullet>> listCustomShoot;
  Optional<Node> tartget;
  Quat _cacheQuaternion = kNoRotation;
  float attackAngle = 2;        // degrees off the ship at most, to fire
  float distanceAttack = 2.5f;  // units from the ship at most, to fire
  float currentAttackTime = 0, currentLifeTime = 0;

  EnemyState currentState() const { return _currentState; }
  void SetCurrentState(EnemyState state);
  virtual void OnAnimationComplete(Ref<TrackEntry> entry);

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;  // follows the frame: the chase turns to the ship
  void Validate(Validator& validator) const override;

 private:
  Routine Live();
  /// Fires where it stopped, and then chases again.
  Routine HoldFire();
  void Chase();
  void Guns(bool firing) const;
  void Halt() const;

  EnemyState _currentState = EnemyState::ChasePlayer;
  Ref<Body> m_rigidbody;
};
