/*
 * Shows one race at a time: the first ShowTime opens the panel with a full bar, later calls
 * refresh it, and End leaves the total up for three seconds.
 */
#include "level/hud/race_panel.h"

#include "core/constants/string_helper.h"
#include "core/text/localization.h"
#include "core/timing/time_manager.h"

COMPONENT(RacePanel, Component, timeText, damageText, bar, hurryTime, timeColor, hurryColor);

void RacePanel::Open() {
  if (std::exchange(racing_, true)) return;
  // A hide still pending from the previous race would close this one.
  hide_.Stop();
  SetActive(true);
  bar.Init();
  ShowDamage(0, 1);
}

void RacePanel::ShowTime(float seconds) {
  Open();
  // Rounded up, so 0.2 seconds left still shows as 1.
  timeText->text = TimeManager::ShowTime(static_cast<int64_t>(std::ceil(std::max(seconds, 0.f))));
  timeText->color = seconds <= hurryTime ? hurryColor : timeColor;
}

void RacePanel::ShowDamage(float total, float barLeft) {
  damageText->text = StringHelper::StringPretty(static_cast<int>(total));
  bar.SetAmount(barLeft);
}

void RacePanel::End(int total) {
  // Without a race under way there is no total to show, so a second End does nothing.
  if (!std::exchange(racing_, false)) return;
  ShowDamage(static_cast<float>(total), 1);
  timeText->text = ToUpper(Localization::Get("s_HudTimeUp"));
  timeText->color = hurryColor;
  hide_ = After(Seconds(3), {this, [this] { SetActive(false); }});
}
