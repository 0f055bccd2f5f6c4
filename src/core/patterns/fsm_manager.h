#pragma once

#include "platform/engine.h"

/// A state of a boss.
class BaseState : public Record {
 public:
  /// Runs from just before `OnEnter` until just after `OnExit`: whatever the state starts under it ends with it, and
  /// what it holds is let go of then.
  Scope scope;

  virtual void OnEnter() {}
  virtual void OnUpdate() {}
  virtual void OnExit() {}
  virtual void HandleSkeletonEvent(Ref<TrackEntry> entry, const std::string& event) {}
  virtual void OnAnimationComplete(Ref<TrackEntry> entry) {}

  /// What the state has switched on in objects that outlive it (a gun's firing, a tween on a part, an enemy it
  /// spawned) is switched off by `release` when the state is left, after `OnExit`, latest first. So it is held for
  /// exactly as long as the state lasts, however the state ends.
  void Hold(std::function<void()> release) { scope.Hold(std::move(release)); }
};

/// Runs one state at a time, with the states' routines on its host. It does not own them.
class FSMManager {
 public:
  explicit FSMManager(Component* host) : host_(host) {}

  Ref<BaseState> currentState, previousState, nextState;

  /// Nothing happens when it is current already. The new state is current while it enters.
  void ChangeState(Ref<BaseState> state);
  /// Also names the state that `GoToNextState` goes to.
  void ChangeState(Ref<BaseState> state, Ref<BaseState> next);
  void OnUpdate();
  void GoToNextState();
  void GoToPreviouseState();

 private:
  Component* host_;  // owns this manager
};
