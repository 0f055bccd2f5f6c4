/*
 * Reads keys and clips from JSON and turns time played into a time within a clip. Clip::Read
 * enforces the order that the binary search in Sample relies on, and stretches the duration to
 * cover the last key or event.
 */
#include "platform/animation/clip.h"

#include "platform/core.h"

template <class T>
void Key<T>::Read(const Json& json, Reader& reader) {
  const auto& items = json.Items();
  if (items.size() < 2 || items.size() > 3) return reader.Expected("[time, value] or [time, value, ease]", json);
  reader.Read(time, items[0]);
  reader.Read(value, items[1]);
  if (items.size() == 3) reader.Read(ease, items[2]);
}

FIELDS(Channels, position, rotation, scale, color, sprite, active);
FIELDS(Clip, duration, keys, events);

namespace {

template <class Visit>
void ForEachList(const Channels& c, Visit visit) {
  visit(c.position), visit(c.rotation), visit(c.scale), visit(c.color), visit(c.sprite), visit(c.active);
}

}  // namespace

void Clip::Read(const Json& json, Reader& reader) {
  reader.ReadFields(*this, json);
  auto cover = [&](const auto& list) {
    // Equal times pass: Sample then takes the later key at that moment, which makes a jump.
    if (!std::ranges::is_sorted(list, {}, [](const auto& key) { return key.time; }))
      reader.Fail("the keys' times must rise");
    if (!list.empty()) duration = std::max(duration, list.back().time);
  };
  cover(events);
  for (const auto& [target, channels] : keys) ForEachList(channels, cover);
}

float Clip::TimeAt(double played, bool loop) const {
  // With a duration of 2, 5 seconds played give 1 in a loop and 2 otherwise. A duration of 0 must
  // not reach fmod, which would return NaN.
  return static_cast<float>(loop && duration > 0 ? std::fmod(played, duration) : std::min<double>(played, duration));
}
