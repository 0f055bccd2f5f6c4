// Boss 26, the Twin Forge: two engines on its flanks that drag beams after the ship and track it while they fire,
// spirals that quicken as it weakens, and mines that drift and burst.
#pragma once

#include "enemies/guns/boss_custom_shoot.h"

class BaseBossFSM;
class CustomShootBullet;
class TrelBaseShot;
class TrelSpiralNwayShot;

/// The engines take turns to aim a beam at the ship and drag it after the ship; a second pass follows 3 s on.
class Boss26Skill2 : public BossCustomShoot {
 public:
  static constexpr float kLeftRest = -40, kRightRest = -140;  // degrees at which the engines rest

  Optional<Node> playerTarget;
  Ref<Node> engineLeft, engineRight;
  Ref<LineRenderer> lineLeft, lineRight;
  Ref<BoxCollider> boxLeft, boxRight;
  Ref<Skeleton> animEngineLeft, animEngineRight;
  std::string _animation;  // on an engine's track 1 while it fires
  Ref<Node> leftEffect, rightEffect;
  Ref<Node> alertLeft, aleerRight;
  float ChaseSpeed = 2;  // units a second at which a beam follows the ship
  float UVTime = 1;
  Optional<AudioClip> audioLaze;
  float initialBeamOffset = 0, animateUVTime = 0;
  Vec3 targetPosLeft{0}, targetPosRight{0};
  bool stopShooting = false;  // the right beam of this pass has fired

  void Shoot() override;
  void StopShoot() override;

  void OnFirstFrame() override;
  void OnUpdate() override;  // follows the frame: the beams' texture scrolls
  void Validate(Validator& validator) const override;

 private:
  void SetUpLeft();
  void SetUpRight();
  /// Turns `engine` to the ship, and keeps that angle in `target`.
  void AimEngine(Ref<Node> engine, Vec3& target, Action then);
  void Ignite(bool left);
  Routine Chase(bool left);
  bool Lost();

  Task _disposable;  // a beam's warning, which runs on after a stop to let a chase hand over
  Scope repeat;      // the second pass
};

/// One pattern, then a volley every `time` seconds, `repeat` times.
class Boss26Skill3 : public BossCustomShoot {
 public:
  Optional<TrelBaseShot> _trelBaseShot;
  Ref<CustomShootBullet> _customShootBullet;
  Optional<Particles> effectShoot;
  float time = 1;  // seconds between volleys
  int repeat = 4;

  void Shoot() override;
  void StopShoot() override;

 private:
  void Volley();

  Scope _disposable;  // the volleys, which end with it
};

/// Eight volleys of two spirals, or three below a third of its boss's hit points, faster the weaker it is.
class Boss26Skill4 : public BossCustomShoot {
 public:
  Ref<TrelSpiralNwayShot> left, right, mid;
  Ref<Particles> _left, _right, _mid;
  Ref<BaseBossFSM> bossFSM;
  float timer = 0.8f;  // seconds between volleys
  bool canShootHead = false;

  void Shoot() override;
  void StopShoot() override { isShooting = false, _disposable.End(); }
  void OnDisable() override { StopShoot(); }
  void Validate(Validator& validator) const override;

 private:
  void Volley();

  Scope _disposable;  // the volleys
};

/// The engines track the ship while two guns fire, after one volley of bubbles.
class Boss26Skill5 : public BossCustomShoot {
 public:
  Ref<Node> leftEngine, righEngie;
  Optional<Node> playerTransform;
  Ref<CustomShootBullet> leftGun, righGun, bubbleGun;
  Ref<Particles> leftEffect, rightEffect;
  bool isRotate = false;
  Vec3 angelVecLeft{0}, angelVecRight{0};

  void Shoot() override;
  void StopShoot() override;
  void OnUpdate() override;  // follows the frame: the engines turn to the ship
};

/// Five volleys of four bullets, a second apart, and then one of ten.
class Boss26Skill6 : public BossCustomShoot {
 public:
  Ref<CustomShootBullet> FourBullet, TenBullet;

  void Shoot() override;
  void StopShoot() override;

 private:
  Routine Fours();
  Routine LastVolley();

  Scope _disposable;  // the volleys of four, which end with its node
};

/// Launches, drifts to a random point and bursts into its pattern.
class Boss26Mine : public Component {
 public:
  Optional<TrelBaseShot> trelBaseShot;  // all its bullets in one call, for the mine goes at once
  Ref<Skeleton> skeletonAnimation;
  std::string FirstAnim, SecondAnim;
  Optional<Template> effect;
  Ref<Collider> _collider;
  Vec2 randomX{-2, 2}, randomY{-1, 3};  // where it may drift to
  Optional<AudioClip> audioShoot;
  Vec3 randomVec{0};

  void OnEnable() override;
  void OnDisable() override;
  void Validate(Validator& validator) const override;

 private:
  Routine Drift();
};

/// Bursts after a moment.
class Boss26MineSmaller : public Component {
 public:
  Optional<TrelBaseShot> _trelBaseShot;
  Optional<Template> effect;

  void OnEnable() override { Start(Burst()); }
  void Validate(Validator& validator) const override;

 private:
  Routine Burst();
};
