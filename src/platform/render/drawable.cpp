#include "platform/render/drawable.h"

#include "platform/base/gaps.h"
#include "platform/base/prefetch.h"
#include "platform/core.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

COMPONENT(Tinted, Component, color);
COMPONENT(Drawable, Tinted, sortingLayer, order);

namespace {

/// Drawing sorts them, so their order here is free: one switched off leaves a gap that the next one switched on fills,
/// which spares a look at another drawable's memory.
std::vector<Drawable*> enabled;
std::vector<uint32_t> enabledGaps;
/// Those whose node listens for leaving the view. One switched off leaves a gap that it takes again when it comes back.
struct Watched {
  Drawable* pointer;  // while on
  Node* node;
  bool on;
  bool isSprite;  // whose bounds need only its second line
};
std::vector<Watched> watched;
std::vector<Ref<Drawable>> watchedRefs;  // beside them, for closing the gaps, as one may have gone while off
size_t watchedGaps = 0;

[[gnu::always_inline]] inline Bounds BoundsOf(const Watched& entry) {
  if (!entry.isSprite) return entry.pointer->WorldBounds();
  return static_cast<const SpriteRenderer*>(entry.pointer)->BoundsOn(entry.node->FreshInPass());
}

}  // namespace

Tween Tinted::TweenColor(Color to, float seconds) { return TweenField(this, color, to, seconds); }
Tween Tinted::TweenAlpha(float to, float seconds) { return TweenField(this, color.a, to, seconds); }

void Drawable::OnEnable() {
  static uint64_t lastSerial = 0;
  serial_ = ++lastSerial;
  if (enabledGaps.empty()) {
    place_ = static_cast<uint32_t>(enabled.size());
    enabled.push_back(this);
  } else {
    place_ = enabledGaps.back();
    enabledGaps.pop_back();
    enabled[place_] = this;
  }
  wasVisible_ = false;
  auto listens = [](const auto& component) { return component->Overrides(kBecameInvisible); };
  if (watchPlace_ != kNoPlace) {
    watched[watchPlace_].on = true;
    --watchedGaps;
  } else if (std::ranges::any_of(GetNode()->Components(), listens)) {
    watchPlace_ = static_cast<uint32_t>(watched.size());
    watched.push_back({this, GetNodePointer(), true, dynamic_cast<const SpriteRenderer*>(this) != nullptr});
    watchedRefs.push_back(this);
  }
}

void Drawable::OnDisable() {
  if (watchPlace_ != kNoPlace) {
    watched[watchPlace_].on = false;
    ++watchedGaps;
  }
  enabled[place_] = nullptr;
  enabledGaps.push_back(place_);
}

bool Drawable::IsVisible() const { return IsActive() && IsEnabled() && WorldBounds().Overlaps(Camera::View()); }

const std::vector<Drawable*>& Drawable::Sorted() {
  static std::vector<std::tuple<int, int, uint64_t, Drawable*>> keyed;
  static std::vector<Drawable*> sorted;
  keyed.clear();
  sorted.clear();
  Bounds view = Camera::View();
  for (Drawable* drawable : enabled) {
    if (!drawable || !drawable->WorldBounds().Overlaps(view)) continue;
    keyed.emplace_back(drawable->sortingLayer.Index(), drawable->order, drawable->serial_, drawable);
  }
  std::ranges::sort(keyed);
  for (const auto& key : keyed) sorted.push_back(std::get<Drawable*>(key));
  return sorted;
}

void Drawable::DrawAll(Painter& painter) {
  for (Drawable* drawable : Sorted()) Guarded(drawable, [&] { drawable->Draw(painter); });
}

void Drawable::ReportInvisible() {
  if (watchedGaps > watched.size() / 4) {
    watchedGaps = 0;
    CloseGaps(
        watched, watchedRefs, [](Drawable& holder) -> uint32_t& { return holder.watchPlace_; },
        [](uint32_t place) { return watched[place].on; });
  }
  // First every drawable is looked at, and those that have left are noted; then their hooks run, each asked for a few
  // places ahead, as a hook reaches the whole node, which is seldom in the cache. Those that the hooks add are looked
  // at after them. Never freed, as the engine may close from an exit handler.
  static auto& left = *new std::vector<Left>;
  for (size_t first = 0, end = watched.size(); first < end; first = std::exchange(end, watched.size())) {
    LookAt(first, end, left);
    RunInvisibleHooks(left);
  }
}

void Drawable::LookAt(size_t first, size_t end, std::vector<Left>& left) {
  left.clear();
  Bounds view = Camera::View();
  for (size_t i = first; i < end; ++i) {
    if (i + Prefetch::kAhead < end) {
      const Watched& ahead = watched[i + Prefetch::kAhead];
      if (ahead.isSprite) {
        const auto& sprite = static_cast<const SpriteRenderer*>(ahead.pointer)->sprite;
        Prefetch::Lines(&sprite, sizeof(sprite));  // the line of all that its bounds read
      } else {
        Prefetch::Lines(ahead.pointer, 128);
      }
      Prefetch::Lines(ahead.node, 64);  // its pose, and its turn when it has one
    }
    if (!watched[i].on) continue;
    Drawable* drawable = watched[i].pointer;
    // Written only when it changes, so that the lines of the many that stay in view are not sent back to memory.
    bool visible = BoundsOf(watched[i]).Overlaps(view);
    if (visible == drawable->wasVisible_) continue;
    drawable->wasVisible_ = visible;
    if (!visible) left.push_back({static_cast<uint32_t>(i), drawable->serial_});
  }
}

void Drawable::RunInvisibleHooks(const std::vector<Left>& left) {
  // A hook may move the camera, switch drawables or add entries.
  Bounds view = Camera::View();
  auto still = [](Left noted) -> Drawable* {
    const Watched& entry = watched[noted.place];
    return entry.on && entry.pointer->serial_ == noted.serial && !entry.pointer->wasVisible_ ? entry.pointer : nullptr;
  };
  for (size_t k = 0; k < left.size(); ++k) {
    for (int ahead = 1; ahead <= Node::kSwitchSteps && k + ahead < left.size(); ++ahead) {
      if (Drawable* next = still(left[k + ahead])) next->GetNodePointer()->PrefetchForSwitch(ahead);
    }
    Drawable* drawable = still(left[k]);
    if (!drawable) continue;
    if (Camera::View() != view && BoundsOf(watched[left[k].place]).Overlaps(Camera::View())) {
      drawable->wasVisible_ = true;  // back in the view that a hook has moved
      continue;
    }
    const auto& components = drawable->GetNodePointer()->Components();
    for (size_t c = 0; c < components.size(); ++c) {
      Component* listener = components[c].get();
      if (listener->IsRunning()) Guarded(listener, [&] { listener->OnBecameInvisible(); });
    }
  }
}
