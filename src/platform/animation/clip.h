#pragma once

#include <string>
#include <vector>

#include "platform/content/values.h"
#include "platform/render/sprite.h"
#include "platform/tween/ease.h"

/// A value at a time. In content `[time, value]`, or `[time, value, "Ease"]` with the ease that leads to it.
template <class T>
struct Key {
  float time = 0;
  T value{};
  Ease ease = Ease::InOutSine;

  void Read(const Json& json, Reader& reader);
};

/// The value between keys, level beyond the first and the last. There must be a key.
template <class T>
T Sample(const std::vector<Key<T>>& keys, float time) {
  auto next = std::ranges::upper_bound(keys, time, {}, &Key<T>::time);
  if (next == keys.begin()) return keys.front().value;
  const Key<T>& last = next[-1];
  if constexpr (std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Color>) {
    if (next != keys.end()) {
      return LerpUnclamped(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
    }
  }
  return last.value;
}

/// What a clip does to one bone or node.
struct Channels {
  std::vector<Key<Vec2>> position;
  std::vector<Key<float>> rotation;
  std::vector<Key<Vec2>> scale;
  std::vector<Key<Color>> color;
  std::vector<Key<Ref<Sprite>>> sprite;
  std::vector<Key<bool>> active;
};

/// One animation of a skeleton or an animator.
struct Clip {
  float duration = 0;                      // seconds; up to its last key or event when left out
  OrderedMap<std::string, Channels> keys;  // by bone or node
  std::vector<Key<std::string>> events;

  void Read(const Json& json, Reader& reader);

  /// Plays from one time since its start to a later one. Calls `signal` with each event on the way, and with null at
  /// each end that it reaches. Playing from below 0 includes the start.
  /// A template, so that a frame's call makes no closure on the heap.
  template <std::invocable<const std::string*> Signal>
  void Play(double from, double to, bool loop, Signal&& signal) const {
    constexpr double kTolerance = 1e-5;
    auto reached = [&](double time) { return from + kTolerance < time && time <= to + kTolerance; };
    bool repeats = loop && duration > 0;
    double start = repeats ? std::floor(std::max(0.0, from) / duration) * duration : 0;
    do {
      for (const auto& event : events) {
        if (reached(start + event.time)) signal(&event.value);
      }
      start += duration;
      if (reached(start)) signal(nullptr);
    } while (repeats && start <= to + kTolerance);
  }
  /// Where in the clip it is after playing so long.
  float TimeAt(double played, bool loop) const;
};
