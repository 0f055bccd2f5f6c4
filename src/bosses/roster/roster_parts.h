// What the roster's guns share: how they aim, and whether the boss that carries them is still fighting.
#pragma once

#include "platform/engine.h"

class BaseBossController;

namespace roster {

/// Degrees from the +x axis to q - p, below 0 when q is lower; 0 when they meet.
float AngleFromTo(Vec3 p, Vec3 q);
/// Turns an object's world rotation, the shorter way, until its +x faces a point.
Tween AimAt(Ref<SceneObject> object, Vec3 point, float seconds);
/// The ship, or none.
Ref<Node> Player();
/// The boss above `part`, or none.
Ref<BaseBossController> BossOf(const SceneObject& part);
/// Its boss is dead or gone, so a part that is about to harm should not.
bool BossIsDown(Ref<BaseBossController> boss);
/// Sets the width of every line.
void SetWidth(const std::vector<Ref<LineRenderer>>& lines, float width);

/// On the shot source; none is skipped.
void PlayShot(Ref<AudioClip> clip);

}  // namespace roster
