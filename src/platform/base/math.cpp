/*
 * Wraps and compares angles, and turns degrees into quaternions and back. The angle functions rest
 * on `Repeat` for wrapping, and the stepping ones first measure the turn that is left, then take
 * at most their step of it.
 */
#include "platform/base/math.h"

float Repeat(float value, float length) {
  if (length <= 0) return 0;
  // For -90 and 360 the floor is -1, which gives 270. A tiny negative value can round up to
  // `length` itself; the next line makes that 0.
  float wrapped = value - std::floor(value / length) * length;
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// For 7 and 5, `Repeat` gives 7 of 10, which is 2 past the peak, so the result is 3.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
  // -20.
  float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowardsAngle(float from, float to, float step) {
  float turn = DeltaAngle(from, to);
  return std::abs(turn) <= step ? to : from + std::copysign(1.f, turn) * step;
}

float AngleBetween(Vec3 a, Vec3 b) {
  // Adding zero turns a dot product of -0 into 0, as `atan2(0, -0)` would give 180 degrees for a
  // zero vector.
  return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.f) * kRadToDeg;
}

float AngleBetween(Quat a, Quat b) {
  // A quaternion and its negative are the same rotation, hence the absolute value. Rounding may
  // push it above 1, where `acos` gives NaN.
  float alignment = std::abs(glm::dot(a, b));
  return alignment > 0.999999f ? 0 : 2 * std::acos(alignment) * kRadToDeg;
}

Vec2 Rotated(Vec2 v, float degrees) {
  float sine = std::sin(degrees * kDegToRad), cosine = std::cos(degrees * kDegToRad);
  return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

Quat RotationZ(float degrees) {
  float half = degrees * kDegToRad / 2;
  return {std::cos(half), 0, 0, std::sin(half)};
}

Quat FromEuler(Vec3 degrees) {
  if (degrees.x == 0 && degrees.y == 0) return RotationZ(degrees.z);
  return glm::angleAxis(degrees.y * kDegToRad, Vec3(0, 1, 0)) * glm::angleAxis(degrees.x * kDegToRad, Vec3(1, 0, 0)) *
         RotationZ(degrees.z);
}

Vec3 ToEuler(Quat rotation) {
  auto degrees = [](float radians) { return Repeat(radians * kRadToDeg, 360); };
  if (rotation.x == 0 && rotation.y == 0) return {0, 0, degrees(2 * std::atan2(rotation.z, rotation.w))};

  Mat3 m = glm::mat3_cast(rotation);
  float sineX = -m[2][1];
  // Pointing straight up or down, y and z turn about the same axis: y takes it all.
  if (std::abs(sineX) > 0.99999f) return {sineX > 0 ? 90 : 270, degrees(std::atan2(-m[0][2], m[0][0])), 0};
  return {degrees(std::asin(sineX)), degrees(std::atan2(m[2][0], m[2][2])), degrees(std::atan2(m[0][1], m[1][1]))};
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float degrees) {
  float angle = AngleBetween(from, to);
  // An angle of 0 would divide by zero; a step beyond the angle is clamped by `Slerp`.
  return angle == 0 ? to : Slerp(from, to, degrees / angle);
}
