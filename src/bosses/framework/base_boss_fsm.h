#pragma once

#include "bosses/framework/base_boss_controller.h"
#include "bosses/framework/states/base_boss_state.h"

struct MovePath;

/// A boss run by states from its template: it appears, then idles and attacks in turn until it dies.
/// docs/bosses.md says how to make one.
class BaseBossFSM : public BaseBossController {
 public:
  /// The track of the idle and appear animations, and how many tracks a boss may use.
  static constexpr int idleAnimLayer = 0, kAnimLayers = 4;

  float delayEffectHurt = 0.3f;  // least seconds between two flashes
  Ref<Skeleton> skeletonAnimation;
  std::vector<std::string> allAnimations;  // for states that pick theirs by index
  int startAttackStateIndex = 0;
  Owned<BaseBossState> appearState, idleState, deathState;
  std::vector<Owned<BaseBossState>> listActionAttackState;

  float currentIdleTime = 0;  // as last asked for; 0 leaves it to the idle state

  Ref<BaseState> CurrentState() const { return fsm.currentState; }
  /// A dead boss stays in its death state.
  void ChangeState(const Owned<BaseBossState>& state);
  /// Idles for `time` seconds, and then does `action`.
  void BossMoveIdle(Action action, float time);
  /// A clone does nothing here: it waits to be told its next attack.
  void OnMoveIdleEnd();
  /// Chooses an attack and starts it.
  virtual void CallActionAttack() { CallActionAttack(GetMixedRandomActionIndex()); }
  /// The index is clamped.
  void CallActionAttack(int index);
  /// Every other pick is random; those between walk the list backwards, so that every attack gets its turn.
  int GetMixedRandomActionIndex();
  int GetRandomActionIndex() const { return Random::Range(0, AttackCount()); }
  int AttackCount() const { return static_cast<int>(listActionAttackState.size()); }
  virtual void BossReadyFight() { canTakeDamage = true; }

  /// Wanders through the points in a new order, in place of the last such move.
  Tween Drift(MovePath& path);
  /// Turns it red, and then white again.
  static Tween FlashRed(Ref<Skeleton> skeleton);
  /// For a death state's `onEnter`: plays the animation, and nothing collides with the wreck any more.
  void FallApart(std::string animation);

  void TakeDamage(float dame, bool directDam) override;
  void OnFirstFrame() override;
  void OnUpdate() override;  // follows the frame: the step of a state that tracks something
  void Validate(Validator& validator) const override;

 protected:
  virtual void InitState();
  void OnBossDeath() override;
  void HurtEffect();
  /// After each flash, for a boss with more than one skeleton.
  virtual void HurtEffect2() {}
  Tween hurtTweener;

 private:
  std::vector<Owned<BaseBossState>> AllStates() const;
  void OnAnimationComplete(Ref<TrackEntry> entry);
  void HandleSkeletonEvent(Ref<TrackEntry> entry, const std::string& event);
  void PrepareStates();

  FSMManager fsm{this};
  Action onIdleEnd;
  Tween drift_;
  int actionCount = 0, nextFixedActionIndex = 0;
  bool statesPrepared_ = false;
};

/// The boss of a seasonal event.
class EventBossTypeA : public BaseBossFSM {};
