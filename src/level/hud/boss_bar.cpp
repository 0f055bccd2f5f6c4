/*
 * Sets the boss's health bar at once and lets a second bar shrink to it over 0.4 seconds, at a
 * speed worked out on each hit.
 */
#include "level/hud/boss_bar.h"

COMPONENT(BossBar, Component, Image_BossHP, drain, bossName, healthBossText, fullWidth);

void BossBar::Show(float health) {
  constexpr float kDrainSeconds = 0.4f;
  float width = fullWidth * Clamp01(health);
  Image_BossHP->size.x = width;
  drain->size.x = std::max(drain->size.x, width);
  drainSpeed_ = (drain->size.x - width) / kDrainSeconds;
  // Rounded up, so 0.2% of health reads 1% and not 0%.
  healthBossText->text = fmt::format("{:.0f}%", std::ceil(Clamp01(health) * 100));
  if (health >= 1) SetActive(true);
  if (health <= 0) SetActive(false);
}

void BossBar::OnUpdate() {
  drain->size.x = MoveTowards(drain->size.x, Image_BossHP->size.x, drainSpeed_ * Time::Delta());
}
