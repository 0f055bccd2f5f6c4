#pragma once

#include "bosses/framework/guns/firing.h"
#include "core/patterns/fsm_manager.h"

class BaseBossFSM;

/// Reports the names that a skeleton lacks, because a state that waits for one would wait for ever.
struct SkeletonCheck {
  const SkeletonData& skeleton;
  Validator& validator;

  void Animation(const std::string& name) const;
  void Animations(std::initializer_list<std::string> names) const;
  void Event(const std::string& name) const;
  void Layer(int track) const;
};

/// A state in a boss's template. What it starts with `Run`, `After` and `Every` ends when it is left; what it starts
/// on other objects is theirs.
class BaseBossState : public BaseState {
 public:
  Ref<BaseBossFSM> bossController;

  virtual void OnInit(Ref<BaseBossFSM> controller) { bossController = controller; }
  /// For the content check: passes on each animation, event and track that it uses.
  virtual void CheckNames(const SkeletonCheck&) const {}

 protected:
  /// False from the moment that it has handed over to another state, also inside its own hooks.
  bool IsCurrent() const;
  Ref<Skeleton> BossSkeleton() const;
  Ref<TrackEntry> Play(int track, const std::string& animation, bool loop, float speed = 1) const;
  /// The idle track is left as it is, for the next state to take over.
  void FadeOut(int track, float mix) const;
  /// Pauses or resumes the boss's moves.
  void HoldStill(bool still) const;
  /// Idles, for the idle state's own time if 0, and then attacks again; a clone only idles.
  void GoIdle(float seconds) const;

  /// Waits until the boss's skeleton next completes `animation` (an ending or a loop of it), or any animation when
  /// none is named. It goes on inside the skeleton's call, after `OnAnimationComplete`.
  Routine AnimationEnds(std::string animation = "") const;
  /// Waits until the boss's skeleton next fires `event`. It goes on inside the skeleton's call.
  Routine EventFires(std::string event) const;
  /// Calls `handler` with each event of the boss's skeleton while the state lasts, after `HandleSkeletonEvent`.
  void OnSkeletonEvent(std::function<void(const std::string& event)> handler) const;
  /// Fires a gun from now until the state is left, unless it is stopped before.
  template <class Gun>
  void Fire(const Gun& gun) {
    ::Fire(scope, this, gun);
  }
  /// A tween on the boss or one of its parts, which ends with the state.
  Tween Own(Tween tween) {
    Hold([tween] { tween.Kill(); });
    return tween;
  }
  /// Waits out a move of the boss that takes `seconds`: a clone only waits, for its partner's boss places it; the
  /// others await the tween that `move` starts.
  Routine Travel(float seconds, std::function<Tween()> move) const;
  /// A routine or timer of this state, which ends when the state is left or the boss goes.
  Task Run(Routine routine) const { return scope.Start(std::move(routine)); }
  Task After(Wait delay, Action action) const { return scope.After(delay, std::move(action)); }
  Task Every(Wait period, Action action, int times = kForever) const {
    return scope.Every(period, std::move(action), times);
  }
  Task Every(Wait firstDelay, Wait period, Action action, int times = kForever) const {
    return scope.Every(firstDelay, period, std::move(action), times);
  }

  Task disposable;  // for a subclass's timer or routine
};

/// An attack with one main animation.
class BaseBossAttackState : public BaseBossState {
 public:
  std::string attackAnim;
  float animSpeed = 1;
  int attackAnimLayer = 0;
  float endAttackAnimMix = 0.5f;  // seconds
  float overideIdleTime = 0;      // seconds of idling afterwards; 0 leaves it to the idle state

  void OnExit() override { FadeOut(attackAnimLayer, endAttackAnimMix); }
  void CheckNames(const SkeletonCheck& check) const override;
};
