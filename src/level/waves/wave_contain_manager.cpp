/*
 * Follows the end of a container in two separate ways: `OnChildClear` counts the groups reported
 * cleared and announces the wave, while `OnUpdate` waits for the children to be gone before it
 * destroys the container.
 */
#include "level/waves/wave_contain_manager.h"

#include "core/events/game_event.h"
#include "core/root/game_utils.h"
#include "level/waves/flight_group.h"
#include "level/waves/wave_event.h"
#include "level/waves/wave_spawn_manager.h"

COMPONENT(WaveContainManager, Component);

void WaveContainManager::SetBossParent(Ref<SceneObject> dropPos, Action onCleared) {
  onCleared_ = onCleared;
  for (Ref group : GetAllInChildren<FlightGroup>(Among::All)) group->ManualStartPos = dropPos;
}

void WaveContainManager::OnChildClear(Vec3 position) {
  // The equality raises the event once, on the last group: with three groups the third call sends
  // it, with that group's position.
  if (++num_childCountTemp == num_ChildCount) GameUtils::RaiseMessage(GameEvent::OnAWaveClear{2, position});
}

void WaveContainManager::OnUpdate() {
  if (ChildCount() > 0) return;
  // Called while this container still exists; it is destroyed only afterwards.
  onCleared_();
  Destroy();
}

void WaveContainManager::Validate(Validator& validator) const { RequireWaves(GetNode(), validator); }

void RequireWaves(Ref<Node> parent, Validator& validator) {
  for (Ref child : parent->Children()) {
    // A child that is inactive gets no updates to finish in, and the parent would go on waiting
    // for it.
    validator.Require(child->IsActiveSelf(), child->Name() + " must be active");
    validator.Require(child->Get<FlightGroup>() || child->Get<WaveContainManager>() || child->Get<WaveCount>() ||
                          child->Get<WaveEvent>(),
                      child->Name() + " would never end: it is no flight group, container, list or event");
  }
}
