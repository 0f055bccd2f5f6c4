/*
 * Draws random values and offsets, steps a count-up timer, and fits rectangles and sprites. The
 * timer and the band picker keep their state with the caller, in `value` and the current indices,
 * so the same variable has to be passed each time.
 */
#include "core/helpers/zelk.h"

#include <chrono>

#include "platform/online/utilities.h"

Random::Source Zelk::rng{static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())};

FIELDS(RandomPosOnArea, randomType, rangeRandomPosX, rangeRandomPosY, devideX, devideY, randomIndexX, randomIndexY);

namespace {

float InNextBand(Vec2 range, int bands, bool atRandom, int& current) {
  int next = atRandom ? Random::Range(0, bands) : current;
  // Moves off the band used last, and past the end starts again at 0: with 3 bands, a draw of 2
  // while `current` is 2 becomes 3 and then 0. When taking turns, `next` equals `current`, so this
  // is the step itself.
  if (next == current) ++next;
  current = next < bands ? next : 0;
  float width = (range.y - range.x) / std::max(1, bands);
  return Random::Range(range.x + width * current, range.x + width * (current + 1));
}

}  // namespace

Vec3 RandomPosOnArea::GetRandomPos() {
  using enum RandomType;
  Vec3 offset{0};
  if (randomType == RandomX || randomType == RandomXY) offset.x = Random::Range(rangeRandomPosX.x, rangeRandomPosX.y);
  if (randomType == RandomY || randomType == RandomXY) offset.y = Random::Range(rangeRandomPosY.x, rangeRandomPosY.y);
  if (randomType == RandomDevideX || randomType == RandomDevideXY)
    offset.x = InNextBand(rangeRandomPosX, devideX, randomIndexX, currentIndexX);
  if (randomType == RandomDevideY || randomType == RandomDevideXY)
    offset.y = InNextBand(rangeRandomPosY, devideY, randomIndexY, currentIndexY);
  return offset;
}

int Zelk::ManualInvoke(float& value, float time) {
  if (time < 0) return 1;
  // Tested after the negative time, which therefore fires even while idle. Firing stores
  // `StopValue`, so a timer fires once until the caller writes a number again.
  if (value == StopValue) return -1;
  value += Time::Delta();
  if (value < time) return 0;
  value = StopValue;
  return 1;
}

std::vector<int> Zelk::MakeRandomListWithSum2(int count, int sum, int randomRange) {
  int base = count > 0 ? sum / count : 0;
  // A negative range with count 4 and sum 100 gives base 25 and reach 12.
  int reach = randomRange < 0 ? base / 2 : randomRange;
  std::vector<int> list;
  while (std::ssize(list) < count) list.push_back(base + rng.Range(-reach, reach));
  return list;
}

int Zelk::PefectRandom(int min, int max, int me) {
  bool skips = me >= min && me < max;
  if (max - min <= (skips ? 1 : 0)) return min;
  // Draws from one value fewer and shifts those from `me` up by one: 1 to 5 without 3 draws 1, 2
  // or 3 and gives 1, 2 or 4.
  int draw = Random::Range(min, skips ? max - 1 : max);
  return skips && draw >= me ? draw + 1 : draw;
}

bool Zelk::TryGetCurrencySymbol(std::string_view ISOCurrencySymbol, std::string& symbol) {
  std::optional<std::string> found = CurrencySymbol(ISOCurrencySymbol);
  if (found) symbol = *found;
  return found.has_value();
}

void Zelk::UIFollowGameobject(Ref<Rect> rect, Ref<SceneObject> object) { UIFollowPosition(rect, object->Position()); }

void Zelk::UIFollowPosition(Ref<Rect> rect, Vec3 position) {
  Vec2 point = Camera::WorldToViewport(position);
  rect->anchor.area = {point, point};
  rect->FollowAnchor(rect->ParentArea());
}

std::unique_ptr<Sprite> Zelk::TextureToSpriteFull(const Sprite& texture) {
  auto whole = std::make_unique<Sprite>();
  whole->texture = texture.texture;
  whole->UseTexture(texture.GetTexture());
  whole->uv = {Vec2(0), Vec2(1)};
  // A cut 50 wide that spans a quarter of the picture's width gives 200 for the whole.
  whole->size = texture.size / texture.uv.Size();
  whole->pivot = Vec2(0);
  return whole;
}
