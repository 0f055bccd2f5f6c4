/*
 * Loads the nebula and its planet by number, and tints the nebula by zone.
 */
#include "level/backdrop/background_container.h"

COMPONENT(BackgroundContainer, Component, sBG, planet, zoneTints);

namespace {

constexpr int kLastBackground = 8;

void ShowPicture(Ref<SpriteRenderer> display, std::string_view name, int index) {
  if (Ref picture = Content::LoadResource<Sprite>(fmt::format("bg/{}{}", name, index))) display->sprite = picture;
}

}  // namespace

void BackgroundContainer::ActiveOneBackground(int index) {
  if (index > kLastBackground) index = Random::Range(0, kLastBackground);
  ShowPicture(sBG, "bg", index);
  ShowPicture(planet, "planet", index);
}

void BackgroundContainer::TintForZone(int zone) {
  if (zoneTints.empty() || zone < 1) return;
  // With three tints, zones 1 to 4 take entries 0, 1, 2 and 0. The guard above keeps the index
  // from going below zero.
  sBG->color = zoneTints[(zone - 1) % zoneTints.size()];
}
