#include "platform/render/drawable.h"

#include "platform/core.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"

COMPONENT(Tinted, Component, color);
COMPONENT(Drawable, Tinted, sortingLayer, order);

namespace {

std::vector<Drawable*> enabled;
std::vector<Ref<Drawable>> watched;  // those whose node listens for leaving the view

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
    watched.push_back(this);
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
  std::erase_if(watched, [](Ref<Drawable> drawable) {
    if (drawable && !drawable->IsRunning()) drawable->watched_ = false;
    return !drawable || !drawable->watched_;
  });
  for (size_t i = 0; i < watched.size(); ++i) {
    Drawable& drawable = *watched[i];
    bool wasVisible = std::exchange(drawable.wasVisible_, drawable.IsVisible());
    if (!wasVisible || drawable.wasVisible_ || !drawable.IsRunning()) continue;
    const auto& components = drawable.GetNode()->Components();
    for (size_t c = 0; c < components.size(); ++c) {
      Component* listener = components[c].get();
      if (listener->IsRunning()) Guarded(listener, [&] { listener->OnBecameInvisible(); });
    }
  }
}
