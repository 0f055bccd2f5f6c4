#pragma once

#include "platform/engine.h"

/// Timing, directions and shuffles that many features share. Angles are in degrees.
namespace Helper {

using Condition = std::function<bool()>;

// Routines, for the caller to start. Times are scaled seconds unless said.
Routine StartAction(Action action, float time);
Routine StartAction(Action action, Condition condition);
/// Every `time` real seconds: stops if the condition holds, and else acts.
Routine StartThread(Action action, Condition conditionStop, Action actionStop, float time);
/// Acts every 0.02 s, counting 0.02 each time, and stops a second short of `timeToStop`. Burns are tuned to that.
Routine StartThread(Action action, float timeToStop, Action actionStop);
/// Ends within 8 degrees of the rotation.
Routine TurnLocalRotation(Quat endValue, float speedRotate, Ref<SceneObject> object, Action actionComplete);
/// A timer that goes on while the action's owner is inactive.
inline void StartActionNotUseCorutines(Action action, float time) { After(Seconds(time), std::move(action)); }

/// `vectorP` turned clockwise. A negative angle counts as the positive one.
Vec3 GetDirectionFromAngle_2(Vec3 vectorP, float angle);
/// The same, except that an angle more than a quarter turn either way gives the direction half a turn from it.
Vec3 GetDirectionFromAngle(Vec3 vectorP, float angle);
/// With a unit direction, the point that far away.
inline Vec3 GetPointDistanceFromObject(float distance, Vec3 direction, Vec3 fromPoint) {
  return fromPoint + direction + (distance - 1) * Normalized(direction);
}
/// One frame's turn of the object's down side towards a direction, or a point, and then `angleDetal` degrees on.
void LookAtToDirectionAngleDetal(Vec3 direction, Ref<SceneObject> object, float angleDetal, float speed);
inline void LookAtToDirection(Vec3 direction, Ref<SceneObject> object, float speed) {
  LookAtToDirectionAngleDetal(direction, object, 0, speed);
}
inline void LookAtToPositionAngleDetal(Vec3 position, Ref<SceneObject> object, float angleDetal, float speed) {
  LookAtToDirectionAngleDetal(position - object->Position(), object, angleDetal, speed);
}
inline void LookAtToPosition(Vec3 position, Ref<SceneObject> object, float speed) {
  LookAtToPositionAngleDetal(position, object, 0, speed);
}
/// The angle that points the object's up side at the position.
float AngleToPosition(Vec3 position, Ref<SceneObject> object);

/// A rough shuffle in place: as many random swaps as there are items. It is not uniform, and is meant to stay so.
template <class List>
List& DisruptiveList(List& list) {
  for (size_t i = 0; i < std::size(list); ++i) {
    auto& first = Random::Pick(list);
    std::swap(first, Random::Pick(list));
  }
  return list;
}
// The same for an array, a list that is its own result, and a list of objects.
template <class T, size_t kSize>
std::array<T, kSize>& DisruptiveArrayObject(std::array<T, kSize>& array) {
  return DisruptiveList(array);
}
template <class T>
std::vector<T>& DisruptiveListSelf(std::vector<T>& list) {
  return DisruptiveList(list);
}
template <class T>
std::vector<Ref<T>>& DisruptiveListObject(std::vector<Ref<T>>& list) {
  return DisruptiveList(list);
}

/// Draws a number from 0 to `total`, both included, and walks the list with the running sum of the weights: the
/// first item whose weight takes the sum past the draw, or -1 when none does.
template <class List, class Weight>
int PickByWeight(const List& list, Weight weightOf, float total) {
  float draw = Random::Range(0.f, total), sum = 0;
  int index = 0;
  for (const auto& item : list) {
    float weight = weightOf(item);
    if (draw < sum + weight) return index;
    sum += weight;
    ++index;
  }
  return -1;
}

/// `compare` is negative when its first argument comes first. Not stable.
template <class T, class Compare>
std::vector<T>& SelectionSortList(std::vector<T>& list, Compare compare) {
  for (auto at = list.begin(); at != list.end(); ++at) {
    std::iter_swap(at, std::min_element(at, list.end(), [&](const T& a, const T& b) { return compare(a, b) < 0; }));
  }
  return list;
}

inline Color HexanToColor(std::string_view hexan, Color colorDefault) {
  return ParseColor(hexan).value_or(colorDefault);
}

}  // namespace Helper

namespace ExtensionMethods {

/// With `vec1` up and `vec2` a unit vector, the clockwise angle from up to it, from 0 to 360.
float Angle360Deg(Vec2 vec1, Vec2 vec2);
/// The direction of the chord from `vec1` to `vec2`, in radians.
inline float Angle360Rad(Vec2 vec1, Vec2 vec2) { return std::atan2(vec2.y - vec1.y, vec2.x - vec1.x); }
/// Of unit length: turned a quarter clockwise with `getRightNormal`, else anticlockwise.
inline Vec2 GetNormalVector(Vec2 v, bool getRightNormal) {
  return Normalized(getRightNormal ? Vec2(v.y, -v.x) : Vec2(-v.y, v.x));
}
inline float GetRandomRangeXY(Vec2 range) { return Random::Range(range.x, range.y); }

}  // namespace ExtensionMethods

namespace FunctionExtension {

/// From one range to another, not clamped.
inline float Mapping(float value, float min1, float max1, float min2, float max2) {
  return (value - min1) * (max2 - min2) / (max1 - min1) + min2;
}
/// Moved in its plane.
inline Vec3 Add(Vec3 point, Vec2 v) { return {point.x + v.x, point.y + v.y, point.z}; }
/// Of the active objects with the tag that are above `go`, the farthest from it; none when there are none.
Ref<Node> FindClosestGameObjectWithTag(Ref<SceneObject> go, std::string_view tag);
/// Any one item; none for an empty list.
template <class T>
std::optional<T> GetRandomElement(const std::vector<T>& list) {
  return list.empty() ? std::nullopt : std::optional(Random::Pick(list));
}

}  // namespace FunctionExtension

namespace MathUtils {

/// Three angles: the turn about the view axis that points along from `from` to `to`, and `offset` degrees on.
inline Vec3 Angle(Vec3 from, Vec3 to, float offset) {
  return {0, 0, std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg + offset};
}
/// The largest, counting from 0: never below it, and 0 for none.
inline float Max(std::span<const float> values) {
  float most = 0;
  for (float value : values) most = std::max(most, value);
  return most;
}

/// Cuts towards zero.
inline float DecimalRounding(float number, int decimals) {
  float scale = std::pow(10.f, static_cast<float>(decimals));
  return std::trunc(number * scale) / scale;
}
/// Half goes up; a negative number loses its fraction.
inline int DecimalRoundingToInt(float number) {
  float cut = DecimalRounding(number, 1);
  return SaturatedInt(std::trunc(cut) + (cut - std::trunc(cut) >= 0.5f));
}
/// Of the text's UTF-16 bytes.
std::string getHashSha256(std::string_view text);
/// Letters and digits that cannot be mistaken for each other; the strong form puts punctuation first and every few
/// places. Drawn from the system's secure source.
std::string PasswordGenerator(int passwordLength, bool strongPassword);

}  // namespace MathUtils
