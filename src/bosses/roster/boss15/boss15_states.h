// Boss 15, the Bone Harrow: it comes in between two borders, sweeps target beams across the field while its guns join
// in one by one, and glides to the middle to rake the field with lasers that glance off the borders.
#pragma once

#include "bosses/framework/guns/attack_configs.h"
#include "bosses/framework/states/base_boss_state.h"
#include "enemies/beams/beam_custom_shoot.h"
#include "enemies/beams/reflect_lazer_custom_shoot.h"
#include "level/waves/path_data.h"

/// Fixes two borders to the sides of the view, waits, flies in, and only then can be hurt.
class Boss15AppearState : public BaseBossState {
 public:
  Ref<Node> tfBorderParent;  // switched off in the template; shown 3 s into the entry
  Ref<Node> tfBorderLeft, tfBorderRight;
  MovePath movePath;

  bool moveComplete = false;
  Vec2 _halfCamSize{0};

  void OnInit(Ref<BaseBossFSM> controller) override;
  void OnEnter() override;
  void Validate(Validator& validator) const override;

 private:
  Routine Enter();
  void Arrive();
};

/// Target beams that slide sideways once their warning is over, and guns that join in after their own delays.
class Boss15AttackStateA : public BaseBossState {
 public:
  /// A beam whose gun and emitter slide together.
  struct BeamGun {
    Ref<TargetBeamCustomShoot> gun;
    Ref<Node> tfGun1, tfGun2;
    Vec2 offsetMoveRange{0};  // x sets the pause before the slide, y how far it slides
    float moveTime = 0;       // seconds a leg
    Tween tweenGun1, tweenGun2;
    Vec3 originPosGun1{0}, originPosGun2{0};

    void Start();
    void Stop();

   private:
    float Range() const { return std::abs(offsetMoveRange.x - offsetMoveRange.y); }
    Tween Slide(Ref<Node> part, Vec3 origin, Tween& tween);
    Tween Return(Ref<Node> part, Vec3 origin) const;
  };

  float overideIdleTime = 0;
  float attackTime = 0;
  std::vector<BeamGun> listBeamGun;
  std::vector<CustomAttackConfigB> listCustomAttackConfigB;

  float currentAttackTime = 0;
  std::vector<float> arrayDelayAttackTime;  // one for each delayed gun, made at the first attack
  bool isAttacking = false;

  void OnEnter() override;
  void Validate(Validator& validator) const override;

 private:
  Routine Attack();
  /// Fires a gun once its delay has run out.
  Routine JoinIn(size_t gun);
};

/// Glides to the middle, then sweeps its lasers left and right between two limits until the time is up.
class Boss15AttackStateC : public BaseBossState {
 public:
  struct ReflectBeamGun {
    Ref<Node> tfGun;
    Ref<ReflectLazerCustomShoot> gun;
    float rotationSpeedReady = 0, rotationSpeedAttack = 0;
    Vec3 readyShootAngle{0}, limitRotationLeft{0}, limitRotationRight{0};
    Vec3 originAngle{0};
    bool init = false;

    void Start(bool leftFirst);
    void Stop() const;

   private:
    void Sweep(bool left) const;
  };

  float overideIdleTime = 0;
  float attackTime = 0;
  std::vector<ReflectBeamGun> listReflectBeamGun;

  float haflCamSizeX = 0;
  float _moveCenterTime = 0;
  float currentAttackTime = 0;

  void OnInit(Ref<BaseBossFSM> controller) override;
  void OnEnter() override;
  void Validate(Validator& validator) const override;

 private:
  Routine Attack();
};
