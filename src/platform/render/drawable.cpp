#include "platform/render/drawable.h"

#include "platform/base/prefetch.h"
#include "platform/core.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"

COMPONENT(Tinted, Component, color);
COMPONENT(Drawable, Tinted, sortingLayer, order);

namespace {

std::vector<Drawable*> enabled;
/// Those whose node listens for leaving the view, with what the pass over them asks for ahead.
struct Watched {
  Ref<Drawable> drawable;
  const Drawable* pointer;
  const Node* node;
};
std::vector<Watched> watched;

}  // namespace

Tween Tinted::TweenColor(Color to, float seconds) { return TweenField(this, color, to, seconds); }
Tween Tinted::TweenAlpha(float to, float seconds) { return TweenField(this, color.a, to, seconds); }

void Drawable::OnEnable() {
  static uint64_t lastSerial = 0;
  serial_ = ++lastSerial;
  place_ = static_cast<uint32_t>(enabled.size());
  enabled.push_back(this);
  wasVisible_ = false;
  auto listens = [](const auto& component) { return component->Overrides(kBecameInvisible); };
  if (!watched_ && std::ranges::any_of(GetNode()->Components(), listens)) {
    watched_ = true;
    watched.push_back({this, this, GetNodePointer()});
  }
}

void Drawable::OnDisable() {
  enabled[place_] = enabled.back();
  enabled[place_]->place_ = place_;
  enabled.pop_back();
}

bool Drawable::IsVisible() const { return IsActive() && IsEnabled() && WorldBounds().Overlaps(Camera::View()); }

const std::vector<Drawable*>& Drawable::Sorted() {
  static std::vector<std::tuple<int, int, uint64_t, Drawable*>> keyed;
  static std::vector<Drawable*> sorted;
  keyed.clear();
  sorted.clear();
  Bounds view = Camera::View();
  for (Drawable* drawable : enabled) {
    if (!drawable->WorldBounds().Overlaps(view)) continue;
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
  // One pass, which also drops the entries of those that stopped. A hook may move the camera, or add entries.
  Bounds view = Camera::View();
  for (size_t i = 0; i < watched.size(); ++i) {
    if (i + Prefetch::kAhead < watched.size()) {
      const Watched& ahead = watched[i + Prefetch::kAhead];
      Prefetch::Lines(ahead.pointer, 128);  // a sprite's bounds
      Prefetch::Lines(ahead.node, 128);
    }
    Drawable* drawable = watched[i].drawable.Pointer();
    if (!drawable || !drawable->IsRunning()) {
      if (drawable) drawable->watched_ = false;
      watched[i].pointer = nullptr;
      continue;
    }
    bool wasVisible = std::exchange(drawable->wasVisible_, drawable->WorldBounds().Overlaps(view));
    if (!wasVisible || drawable->wasVisible_) continue;
    const auto& components = drawable->GetNode()->Components();
    for (size_t c = 0; c < components.size(); ++c) {
      Component* listener = components[c].get();
      if (listener->IsRunning()) Guarded(listener, [&] { listener->OnBecameInvisible(); });
    }
    view = Camera::View();
  }
  std::erase_if(watched, [](const Watched& entry) { return !entry.pointer; });
}
