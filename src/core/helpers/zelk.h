// Countdowns and random values. In content, a range is `[min, max]`, or one number for both.
#pragma once

#include "platform/engine.h"

template <class T>
struct ValueRange {
  T min = 0, max = 0;

  void Read(const Json& json, Reader& reader) {
    if (json.IsList() && json.Items().size() != 2) return reader.Expected("[min, max]", json);
    reader.Read(min, json.IsList() ? json.Items()[0] : json);
    reader.Read(max, json.IsList() ? json.Items()[1] : json);
  }
  /// A float may be `max`; an int is below it, unless the two are equal.
  T GetValue() const { return Random::Range(min, max); }
};

using RandomValue = ValueRange<float>;

struct IntMinMax : ValueRange<int> {
  /// Both ends included.
  int getRandValue() const { return Random::Range(min, max + 1); }
};

/// A random offset in a rectangle. Cut into bands, it never uses the same band twice running.
struct RandomPosOnArea {
  NESTED_ENUM(RandomType, None, RandomX, RandomDevideX, RandomY, RandomDevideY, RandomXY, RandomDevideXY);

  RandomType randomType = RandomType::None;
  Vec2 rangeRandomPosX{0}, rangeRandomPosY{0};  // from, to
  int devideX = 1, devideY = 1;
  bool randomIndexX = true, randomIndexY = true;  // else the bands take turns
  int currentIndexX = 0, currentIndexY = 0;

  Vec3 GetRandomPos();
};

namespace Zelk {

using ValueObject = ValueRange<float>;
using ValueIntObject = ValueRange<int>;

/// A countdown that holds this is idle. Writing seconds into it arms it.
inline constexpr float StopValue = -std::numeric_limits<float>::infinity();

/// One frame's step, or 0.1 with a `manualTime` above 0. Gives -1 while idle, 0 while running, and 1 as it fires.
inline int ManualCoutdown(float& value, float manualTime = 0) {
  if (value == StopValue) return -1;
  value -= manualTime > 0 ? 0.1f : Time::Delta();
  if (value > 0) return 0;
  value = StopValue;
  return 1;
}
/// The same, counting up to `time`. A negative time always fires.
int ManualInvoke(float& value, float time);

/// Shuffles and the spread of upgrades over a level draw from this alone, so that they shift no other draw. Seeded
/// from the time when the game starts; a run that must repeat seeds it again.
extern Random::Source rng;

/// Uniform.
template <class T>
void Shuffle(std::vector<T>& list) {
  for (int count = static_cast<int>(list.size()); count > 1; --count)
    std::swap(list[count - 1], list[rng.Range(0, count)]);
}

inline bool isContain(const std::vector<int>& input, int target) { return std::ranges::count(input, target) > 0; }

/// From `min` up to but without `max`, other than `me`. A range with nothing else in it gives `min`.
int PefectRandom(int min, int max, int me);

/// The symbol that the first region using the currency writes for it. False, leaving `symbol`, for an unknown code.
bool TryGetCurrencySymbol(std::string_view ISOCurrencySymbol, std::string& symbol);

/// Pins a screen rectangle to where the object, or the point, is seen.
void UIFollowGameobject(Ref<Rect> rect, Ref<SceneObject> object);
void UIFollowPosition(Ref<Rect> rect, Vec3 position);

/// A sprite of the whole picture that `texture` is cut from, hanging from its bottom left corner.
std::unique_ptr<Sprite> TextureToSpriteFull(const Sprite& texture);

/// `count` numbers within `randomRange` of `sum / count`; with a negative range, within half of it.
std::vector<int> MakeRandomListWithSum2(int count, int sum, int randomRange);

}  // namespace Zelk
