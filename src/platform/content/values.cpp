/*
 * Reads curves, gradients and colours from content and samples them, and carries out calls bound
 * in templates. Each `Read` rebuilds `keys` from nothing, and `Evaluate` then finds its place by
 * binary search, so the keys must stay in rising order of time. Curves bend through a slope at
 * each key, while gradients blend in straight lines. Code that fills `keys` by hand must keep the
 * same order.
 */
#include "platform/content/values.h"

#include <charconv>

#include "platform/content/fields.h"

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Finds the first key later than `time`, so `next[-1].time <= time < next->time` once both ends
  // are ruled out, and `span` is above 0.
  auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Key &a = next[-1], &b = *next;
  float span = b.time - a.time, t = (time - a.time) / span, u = 1 - t;
  // Slopes are in value per unit of time, hence the factor `span`. With keys (0, 0) and (2, 10),
  // both of slope 0, time 1 gives t = u = 0.5 and a value of 5.
  return u * u * ((1 + 2 * t) * a.value + t * span * a.slope) + t * t * ((1 + 2 * u) * b.value - u * span * b.slope);
}

void Curve::Read(const Json& json, Reader& reader) {
  keys.clear();
  if (json.IsNumber()) return keys.push_back({0, static_cast<float>(json.Number()), 0});

  std::vector<std::vector<float>> rows;
  reader.Read(rows, json);
  for (const auto& row : rows) {
    if (row.size() != 2 && row.size() != 3) return reader.Fail("a key is [time, value] or [time, value, slope]");
    // Equal times would make `rise` divide by zero.
    if (!keys.empty() && row[0] <= keys.back().time) return reader.Fail("the keys' times must rise");
    keys.push_back({row[0], row[1], row.size() == 3 ? row[2] : 0});
  }
  // With fewer than two keys there is no `rise`, and `keys.size() - 2` would wrap around.
  if (keys.size() < 2) return;
  auto rise = [&](size_t i) { return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time); };
  for (size_t i = 0; i < keys.size(); ++i) {
    // At either end both rises are those of the one adjoining piece.
    float before = rise(i > 0 ? i - 1 : 0), after = rise(std::min(i, keys.size() - 2));
    // The harmonic mean leans to the gentler side: rises of 1 and 3 give 1.5. At a peak, a dip or
    // a flat piece the slope stays 0.
    if (rows[i].size() == 2 && before * after > 0) keys[i].slope = 2 * before * after / (before + after);
  }
}

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return kWhite;
  auto next = std::ranges::upper_bound(keys, time, {}, &std::pair<float, Color>::first);
  if (next == keys.begin()) return keys.front().second;
  if (next == keys.end()) return keys.back().second;
  return Lerp(next[-1].second, next->second, InverseLerp(next[-1].first, next->first, time));
}

void Gradient::Read(const Json& json, Reader& reader) {
  keys.clear();
  if (!json.IsList()) return reader.Read(keys.emplace_back().second, json);
  for (const Json& key : json.Items()) {
    if (key.Items().size() != 2) return reader.Fail("a key is [time, colour]");
    auto& [time, color] = keys.emplace_back();
    reader.Read(time, key.Items()[0]);
    reader.Read(color, key.Items()[1]);
  }
  // Unlike in a curve, equal times pass: they make a hard step, where the later key wins.
  if (!std::ranges::is_sorted(keys, {}, &std::pair<float, Color>::first)) reader.Fail("the keys' times must rise");
}

std::optional<Color> ParseColor(std::string_view text) {
  // The names are the game's own tones of these colours, as texts and content write them.
  static const OrderedMap<std::string, std::string> kNamed = {
      {"white", "#ffffff"}, {"black", "#000000"},  {"red", "#f0384f"},  {"green", "#5dff8a"},
      {"blue", "#5cb8ff"},  {"yellow", "#ffe066"}, {"cyan", "#3fe6ff"}, {"orange", "#ffb020"}};
  if (std::string name = ToLower(text); kNamed.Find(name)) text = kNamed.At(name);
  if (!text.starts_with('#')) return std::nullopt;
  std::string digits(text.substr(1));
  // Short forms are widened to eight digits: "f80" becomes "ff8800", then "ff8800ff", which is
  // opaque.
  if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  if (digits.size() == 6) digits += "ff";
  uint32_t bits = 0;
  const char* end = digits.data() + digits.size();
  // Stopping before `end` means that a character was no hex digit.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;
  auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 255) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

void BoundCall::operator()(const Json& value) const {
  // An argument given in the template wins over `value`; without a target nothing happens.
  if (target) Guarded(target, [&] { operation(*target, argument.IsNull() ? value : argument); });
}
