/*
 * Both shortcuts go through `ChangeState`, so leaving a state runs its exit and ends its scope
 * before another enters.
 */
#include "core/patterns/fsm_manager.h"

RECORD(BaseState, Record);

void FSMManager::ChangeState(Ref<BaseState> state) {
  if (state == currentState) return;
  if (currentState) {
    currentState->OnExit();
    currentState->scope.End();
    previousState = currentState;
  }
  // Set before `OnEnter`, so a state that switches away while entering is itself exited.
  currentState = state;
  state->scope.Begin(host_);
  state->OnEnter();
}

void FSMManager::ChangeState(Ref<BaseState> state, Ref<BaseState> next) {
  if (state == currentState) return;
  nextState = next;
  ChangeState(state);
}

void FSMManager::OnUpdate() {
  if (currentState) currentState->OnUpdate();
}

void FSMManager::GoToNextState() {
  if (nextState) ChangeState(nextState);
}

void FSMManager::GoToPreviouseState() {
  if (previousState) ChangeState(previousState);
}
