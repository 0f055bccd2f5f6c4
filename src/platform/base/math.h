#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat3 = glm::mat3;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kPixelsPerUnit = 128;
inline constexpr Vec2 kCanvasSize{720, 1280};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return x + y * -1; }
  friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// An upright rectangle.
struct Bounds {
  Vec2 min{0}, max{0};

  Vec2 Center() const { return (min + max) / 2.f; }
  Vec2 Size() const { return max - min; }
  bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
  /// The point, or the part, given in fractions of it.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  Bounds Part(const Bounds& fractions) const { return {At(fractions.min), At(fractions.max)}; }
  Bounds Within(const Bounds& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
  Bounds Joined(const Bounds& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
  Bounds Grown(Vec2 margin) const { return {min - margin, max + margin}; }
  bool operator==(const Bounds&) const = default;
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Bounds& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
};

inline Vec3 ToVec3(Vec2 v, float z = 0) { return {v.x, v.y, z}; }
/// Cuts off the fraction, and stops at the ends of an int's range. For sums with stored or fetched numbers in them.
inline int SaturatedInt(double value) {
  return value == value ? static_cast<int>(std::clamp<double>(value, INT32_MIN, INT32_MAX)) : 0;
}
inline float Clamp01(float t) { return std::clamp(t, 0.f, 1.f); }

template <class T>
T LerpUnclamped(T from, T to, float t) {
  return from + (to - from) * t;
}
template <class T>
T Lerp(T from, T to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, from 0 to 1.
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class V>
V Normalized(V v) {
  float length = glm::length(v);
  return length > 1e-5f ? v / length : V(0);
}

/// Steps towards `to` by at most `step`, without overshooting.
template <class T>
T MoveTowards(T from, T to, float step) {
  float distance = glm::distance(from, to);
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

/// Wraps into [0, length).
float Repeat(float value, float length);
/// Rises from 0 to `length` and falls back, over and over.
float PingPong(float value, float length);

// Angles are in degrees, counter-clockwise.

/// The shorter turn between two angles, from -180 to 180.
float DeltaAngle(float from, float to);
float MoveTowardsAngle(float from, float to, float step);
/// From 0 to 180; 0 if either vector is zero.
float AngleBetween(Vec3 a, Vec3 b);
float AngleBetween(Quat a, Quat b);
Vec2 Rotated(Vec2 v, float degrees);

inline const Quat kNoRotation{1, 0, 0, 0};
Quat RotationZ(float degrees);
/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle from 0 to 360.
Vec3 ToEuler(Quat rotation);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float degrees);
