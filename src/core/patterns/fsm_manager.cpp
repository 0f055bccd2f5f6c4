#include "core/patterns/fsm_manager.h"

RECORD(BaseState, Record);

void BaseState::Leave() {
  scope.Stop();
  auto held = std::exchange(held_, {});
  for (auto release = held.rbegin(); release != held.rend(); ++release) (*release)();
}

void FSMManager::ChangeState(Ref<BaseState> state) {
  if (state == currentState) return;
  if (currentState) {
    currentState->OnExit();
    currentState->Leave();
    previousState = currentState;
  }
  currentState = state;
  state->scope = host_->StartScope();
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
