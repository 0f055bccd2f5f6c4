// Boss 23, the Skyhook: it drifts from side to side, takes off to fire, and lands again. Its guns fence the sky with
// twenty beams, flash slanted beams, and sow mines that burst into rings.
#pragma once

#include "bosses/framework/guns/attack_configs.h"
#include "bosses/framework/states/base_boss_shoot_state.h"

class TrelBaseShot;

/// Drifts between a band on the left and one on the right, each leg at a new height, while it waits to attack.
/// The drift runs on into the next state, until that one stops the boss's moves.
class Boss23IdleState : public BaseBossState {
 public:
  float idleTime = 3;      // seconds; each leg sets it to its own travel time
  Vec2 randomIdleTime{0};  // the least and the most seconds added
  std::string idleAnimation, moveMixLeft, moveMixRight;
  int moveMixLayer = 1;
  float endValue = -2;   // the left band is endValue to endValue + 2
  float startValie = 2;  // the right band is startValie - 2 to startValie
  Ease easeTyp = Ease::InOutSine;
  float speed = 1.2f;  // units a second
  Optional<Collider> bossCollider;
  float currentIdleTime = 0;
  Vec3 randomMove{0};

  void OnEnter() override;
  void CheckNames(const SkeletonCheck& check) const override;

 private:
  void Leg(bool left);
  Routine Idle();
};

/// Takes off, fires its guns and patterns, and lands again on a fixed timetable.
class Boss23TrelShootMutilAnimation : public BaseBossShootStateA {
 public:
  std::string idleChangeFly, fly, flyChangeIdle, idle;
  Optional<Particles> effect;
  std::vector<Ref<TrelBaseShot>> trelBaseShots;
  std::vector<CustomAttackConfigA> listCustomAttackConfigA;
  float timeBetweenAnim = 3;  // seconds from the burst to the landing
  bool UsingAnimBack = false;
  std::string animStart, animEnd;

  void CheckNames(const SkeletonCheck& check) const override;

 protected:
  void StartAttack() override;
  void StopAttack() override;

 private:
  Routine TakeOff();
  void OpenFire();

  Scope takeOff_;  // not the state's: it lands even once the attack is over
  Scope opening_;  // the attack's guns: their start, which waits for `animStart`, and their firing
};

/// Twenty beams fixed in the playfield, which open one after another and stay open until it stops.
class Boss23Lazer : public BossCustomShoot {
 public:
  static constexpr int kBeams = 20;

  std::vector<Ref<SpriteRenderer>> spriteRenderer;  // each opens by growing its local y scale
  std::vector<Ref<Node>> alearts;
  float timeAppear = 0.2f;  // seconds between two beams
  float target = 1;         // the local y scale of an open beam
  float time = 0.3f;        // seconds to open one
  Optional<AudioClip> audioShoot;
  std::vector<Vec2> sizes, scaleY;
  std::vector<float> randomList;  // this attack's angles
  float _currentSize = 0;
  bool didInit = false;
  int random = 0;  // the beam at a wide angle

  void Shoot() override;
  void StopShoot() override;
  /// The same as `Shoot`.
  void StartAttack();

  void OnFirstFrame() override;
  void Validate(Validator& validator) const override;

 private:
  /// Falls silent once the boss is down, and goes with it.
  Routine Outlive();
  Routine Sequence();
  Routine OpenLater(int beam);
  void Open(int beam);
  static void Arm(Ref<SpriteRenderer> beam, bool harmful);

  Ref<BaseBossController> boss_;  // it leaves its boss, and goes with it
  Scope firing_;                  // the volley, with the openings of its beams
};

/// Beams that flash on at random angles and burn for a fixed time, whatever the attack does.
class Boss23LazerShooting : public BossCustomShoot {
 public:
  std::vector<Ref<LineRenderer>> lineRenderers;  // each with its box
  std::vector<Ref<Node>> alerts;
  std::vector<Vec2> range;  // each beam's angles, in degrees
  Optional<AudioClip> audioShoot;
  float _currentSize = 0;  // times each beam's own width

  void Shoot() override;
  void StopShoot() override;

  void OnCreate() override;
  void Validate(Validator& validator) const override;

 private:
  Routine Burn();
  void PutOut();
  Tween Widen(float to, float seconds);
  void Arm(bool harmful) const;

  std::vector<float> widths_;
};

/// Arms, blinks, and bursts into its pattern.
class Boss23MineExplosion : public Component {
 public:
  Ref<TrelBaseShot> trelBaseShot;
  Ref<Skeleton> skeletonAnimation;
  std::string FirstAnim, SecondAnim;
  Optional<Particles> effect;
  Color color{1, 0.3f, 0.3f, 1};  // just before the burst
  Ref<Collider> _collider;
  Tween hurtTweener;

  void OnCreate() override { skeletonAnimation->Reset(); }
  void OnEnable() override;
  void OnDisable() override;
  void Validate(Validator& validator) const override;

 private:
  Routine Arm();
};
