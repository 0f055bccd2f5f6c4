#include "core/helpers/helper.h"

#include "platform/online/utilities.h"

Routine Helper::StartAction(Action action, float time) {
  co_await Seconds(time);
  action();
}

Routine Helper::StartAction(Action action, Condition condition) {
  co_await Until(condition);
  action();
}

Routine Helper::StartThread(Action action, Condition conditionStop, Action actionStop, float time) {
  co_await RealSeconds(time);
  while (!conditionStop()) {
    action();
    co_await RealSeconds(time);
  }
  actionStop();
}

Routine Helper::StartThread(Action action, float timeToStop, Action actionStop) {
  constexpr float kTick = 0.02f;
  co_await Seconds(kTick);
  for (float count = kTick; count < timeToStop - 1; count += kTick) {
    action();
    co_await Seconds(kTick);
  }
  actionStop();
}

Routine Helper::TurnLocalRotation(Quat endValue, float speedRotate, Ref<SceneObject> object, Action actionComplete) {
  co_await NextFrame();
  while (AngleBetween(object->LocalRotation(), endValue) > 8) {
    object->SetLocalRotation(Slerp(object->LocalRotation(), endValue, Time::Delta() * speedRotate));
    co_await NextFrame();
  }
  actionComplete();
}

Vec3 Helper::GetDirectionFromAngle_2(Vec3 vectorP, float angle) {
  if (angle == 0 || angle == 360) return vectorP;
  if (angle == 180) return -vectorP;
  return ToVec3(Normalized(Rotated(vectorP, -std::abs(angle))));
}

void Helper::LookAtToDirection(Vec3 direction, Ref<SceneObject> object, float speed, float angleDetal) {
  Quat target = RotationZ(std::atan2(direction.y, direction.x) * kRadToDeg + 90 + angleDetal);
  object->SetRotation(Slerp(object->Rotation(), target, Time::Delta() * speed));
}

float Helper::AngleToPosition(Vec3 position, Ref<SceneObject> object) {
  Vec3 way = position - object->Position();
  return std::atan2(way.y, way.x) * kRadToDeg - 90;
}

float ExtensionMethods::Angle360Deg(Vec2 vec1, Vec2 vec2) {
  return -2 * std::atan2(vec2.y - vec1.y, vec2.x - vec1.x) * kRadToDeg;
}

std::string MathUtils::getHashSha256(std::string_view text) {
  std::u16string wide = ToUtf16(text);
  return Sha256({reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(char16_t)});
}
