/*
 * Moves its node along a quadratic curve when a developer presses J.
 */
#include "hangar/older/do_jump_obj.h"

#include "core/developer/developer_mode.h"

COMPONENT(DoJumpObj, Component, start, end, speed);

void DoJumpObj::OnUpdate() {
  if (!isDeveloperTool || !Input::KeyWentDown("J")) return;
  // From (0, 0) to (6, 0) this gives (2, 4); the curve bends towards it without touching it.
  Vec2 control((start.x + end.x) / 3, start.y + 4);
  auto place = [this, control](float u) {
    SetPosition(ToVec3(glm::mix(glm::mix(start, control, u), glm::mix(control, end, u), u)));
  };
  KillTweens(this);
  TweenValue(this, [] { return 0.f; }, place, 1.f, glm::distance(start, end) / speed).SetEase(Ease::Linear);
}
