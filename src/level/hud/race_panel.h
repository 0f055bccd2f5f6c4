#pragma once

#include "level/hud/hp_bar_loop.h"

/// The race against a world boss: the time that is left, the damage dealt, and a bar that each so much damage
/// empties, after which the next one, of another colour, begins.
class RacePanel : public Component {
 public:
  Ref<Text> timeText, damageText;
  HpBarLoop bar;
  float hurryTime = 10;  // seconds left from which the time turns red
  Color timeColor = kWhite, hurryColor = kWhite;

  void ShowTime(float seconds);
  /// `bar` from 0 to 1; 0 begins a new one.
  void ShowDamage(float total, float barLeft);
  /// The time is up: the total stays up for a while.
  void End(int total);

 private:
  void OnCreate() override { bar.Init(); }
  void Open();

  bool racing_ = false;  // a new race starts a new bar
  Task hide_;
};
