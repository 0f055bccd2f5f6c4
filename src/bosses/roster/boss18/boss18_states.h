// Boss 18, the Loom Regent: eight hands turn about its hull. It stops them to fire rows of beams with gaps to fly
// through, and fires bullets from its hands one after another, round and round; in its second phase it burns hotter.
#pragma once

#include "bosses/framework/mission/boss_phases.h"
#include "bosses/framework/states/base_boss_state.h"
#include "enemies/beams/beam_custom_shoot.h"
#include "enemies/guns/custom_shoot_bullet.h"
#include "level/waves/path_data.h"
#include "platform/tween/tween_player.h"

/// A row of beams with gaps in it: each draw takes a beam of those left but the last of them.
struct Boss18Gaps {
  /// Every beam fires again, and `holes` gaps are drawn.
  static void Draw(size_t beams, int holes, std::vector<bool>& beamStatus, std::vector<int>& listIndexLaze);
  static void Fire(const std::vector<Ref<BeamCustomShoot>>& row, const std::vector<bool>& beamStatus);
  static void Stop(const std::vector<Ref<BeamCustomShoot>>& row);
  static void Require(Validator& validator, const std::vector<Ref<BeamCustomShoot>>& row, int numberHole);
};

/// An attack with a row of beams, whose gaps it draws afresh each time it fires them. The row is whole until then.
template <class Attack>
class WithGappedRow : public Attack {
 public:
  int numberHole = 0;
  std::vector<Ref<BeamCustomShoot>> listLazeConfig;
  std::vector<bool> beamStatus;
  std::vector<int> listIndexLaze;

  void OnInit(Ref<BaseBossFSM> controller) override {
    Attack::OnInit(controller);
    Boss18Gaps::Draw(listLazeConfig.size(), 0, beamStatus, listIndexLaze);
  }
  void Validate(Validator& validator) const override {
    Attack::Validate(validator);
    Boss18Gaps::Require(validator, listLazeConfig, numberHole);
  }

 protected:
  void FireRow() {
    Boss18Gaps::Draw(listLazeConfig.size(), numberHole, beamStatus, listIndexLaze);
    Boss18Gaps::Fire(listLazeConfig, beamStatus);
  }
  void StopRow() const { Boss18Gaps::Stop(listLazeConfig); }
};

/// Waits for the hands to end a turn, stops them in their rest pose, and fires its beams for `attackTime`.
class Boss18BaseLazeState : public BaseBossAttackState {
 public:
  NESTED_ENUM(MoveType, StopMove, IdleMove, StandOnCenter, MovePath);

  float attackTime = 0;
  Ref<TweenPlayer> dotAnim;  // the hands' turn; its node is their pivot
  MoveType moveType = MoveType::StopMove;
  ::MovePath movePath;

  float _currentAttackTime = 0;
  float haflCamSizeX = 0;
  float _moveCenterTime = 0;
  bool isOnCenter = false;
  bool isHandRotationPause = false;
  bool isAttacking = false;

  void OnInit(Ref<BaseBossFSM> controller) override;
  void OnEnter() override;
  void Validate(Validator& validator) const override;

 protected:
  virtual void OnHandRotationPause() = 0;
  void OnStateEnd();
  virtual void StartAttack();
  virtual void StopAttack();

 private:
  Routine Attack();
  Routine Move();
  void OnHandStep();
};

/// One row of beams, fired as the hands stop.
class Boss18LazeStateA : public WithGappedRow<Boss18BaseLazeState> {
 public:
  void OnEnter() override;

 protected:
  void OnHandRotationPause() override { StartAttack(); }
  void StartAttack() override;
  void StopAttack() override;
};

/// Plays its attack once as the hands stop, then fires two rows that share their gaps.
class Boss18LazeStateB : public WithGappedRow<Boss18BaseLazeState> {
 public:
  std::vector<Ref<BeamCustomShoot>> listLazeConfig2;  // shares the first row's gaps

  void Validate(Validator& validator) const override;

 protected:
  void OnHandRotationPause() override;
  void StartAttack() override;
  void StopAttack() override;

 private:
  Routine FireAfterAnimation();
};

/// Its hands fire in turn, hand 1 to hand 8 and round again, for `attackTime`.
class Boss18CustomShootState : public BaseBossAttackState {
 public:
  static constexpr int kHands = 8;

  float attackTime = 0;
  float delayPerShoot = 0.5f;
  int shootNumberPerHand = 1;
  Ref<CustomShootBullet> customShoot;
  std::vector<Ref<Node>> listShootPoint1, listShootPoint2, listShootPoint3, listShootPoint4, listShootPoint5,
      listShootPoint6, listShootPoint7, listShootPoint8;
  std::vector<Ref<Particles>> listPtc1, listPtc2, listPtc3, listPtc4, listPtc5, listPtc6, listPtc7, listPtc8;

  float _currentAttackTime = 0;
  bool isShooting = false;

  void OnEnter() override;
  void Validate(Validator& validator) const override;

 protected:
  virtual void StartAttack() {}
  virtual void StopAttack();

 private:
  Routine Attack();
  Routine Hands();
  const std::vector<Ref<Node>>& PointsOf(int hand) const;
  const std::vector<Ref<Particles>>& EffectsOf(int hand) const;
  Task hands_;
};

/// As the hand shooting, with a gapped row of beams from the first delay on.
class Boss18CShootAndLazerState : public WithGappedRow<Boss18CustomShootState> {
 protected:
  void StartAttack() override;
  void StopAttack() override;
};

/// Its second phase, which bursts into flame as it begins.
class Boss18Phase2 : public BossPhaseTypeB {
 public:
  Ref<Particles> ptc;

  void OnEnter() override;
};
