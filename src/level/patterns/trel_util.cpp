/*
 * Turns directions and fan indexes into the angles that patterns and bullets share, and gives
 * routines a wait that may be skipped.
 */
#include "level/patterns/trel_util.h"

Routine TrelUtil::WaitForSeconds(float seconds) {
  if (seconds > 0) co_await Seconds(seconds);
}

float TrelUtil::GetShiftedAngle(int wayIndex, float baseAngle, float betweenAngle) {
  // With base 90 and between 10, indexes 0 to 4 give 90, 100, 80, 110 and 70.
  int steps = (wayIndex + 1) / 2;
  return baseAngle + betweenAngle * (wayIndex % 2 ? steps : -steps);
}

float TrelUtil::GetAngleFromTwoPosition(Ref<SceneObject> from, Ref<SceneObject> to, AXIS axis) {
  if (!from || !to) return 0;
  return AngleAlong(to->Position() - from->Position(), axis);
}

float TrelUtil::AngleAlong(Vec3 way, AXIS axis) {
  // The minus is there because `atan2(x, y)` grows clockwise from up. The result lies above -360
  // and up to 0: right is -90, and left is -270, which is the same turn as 90.
  return -Repeat(std::atan2(way.x, axis == AXIS::X_AND_Y ? way.y : way.z) * kRadToDeg, 360);
}

void TrelUtil::LookAt2D(Ref<SceneObject> object, Vec2 target, float offset) {
  Vec2 way = target - Vec2(object->Position());
  object->SetAngle(std::atan2(way.y, way.x) * kRadToDeg + offset);
}
