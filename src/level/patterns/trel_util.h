// The angles of patterns are degrees counter-clockwise from straight up: 90 is left and 180 is down.
#pragma once

#include "platform/engine.h"

/// The plane in which a pattern flies.
ENUM(AXIS, X_AND_Y, X_AND_Z);

namespace TrelUtil {

/// Takes no frame at all for 0 or less.
Routine WaitForSeconds(float seconds);
/// The ways of a fan alternate about the first: base, + between, - between, + 2 between, and so on.
float GetShiftedAngle(int wayIndex, float baseAngle, float betweenAngle);
/// The angle of a bullet that flies along `way`.
float AngleAlong(Vec3 way, AXIS axis);
/// The angle at which a bullet flies from one to the other; 0 when either is missing.
float GetAngleFromTwoPosition(Ref<SceneObject> from, Ref<SceneObject> to, AXIS axis);
/// Turns it about z so that its right side points at the target, and then on by `offset` degrees.
void LookAt2D(Ref<SceneObject> object, Vec2 target, float offset = 0);

}  // namespace TrelUtil
