#pragma once

#include "platform/engine.h"

/// The counters and buttons that are always on screen in a level.
class GamePlayView : public Component {
 public:
  std::vector<Ref<Image>> hearts;
  Ref<Text> UI_text_scoreTitle, UI_text_score, UI_text_WaveInfor, UI_text_Coin;
  Ref<Text> UI_text_currentWeaponPower, UI_text_maxPower;
  Ref<Button> bomb_UI_Button;
  Ref<Text> bomb_UI_num;
  Ref<Node> bomb_respawnEffect;
  Ref<Node> slowMotion_UI_Button, txtTutSlowMotion;
  Ref<Image> slowMotion_UI_ResetTime, slowMotionTint;
  Ref<Node> objEndlessValue;
  Ref<Text> txtTimePlay, txtEnemyKills;
  Ref<Text> debugDamage;

  /// Endless mode counts waves, time and kills; the others keep a score.
  void ShowMode(bool endless);
  /// Rolls the counter up to it.
  void ShowScore(int score);
  /// `level` counts from 0.
  void ShowWeaponLevel(int level) { UI_text_currentWeaponPower->text = std::to_string(level + 1); }
  void ShowMaxPower(bool on);
  void ShowBombCount(int free, int equipped);
  /// A ripple round the bomb button.
  void ShowBombReady(bool shown);
  void ShowEndlessRun(int seconds, int kills);

 private:
  void OnLateUpdate() override;

  float shownScore_ = 0;
  int shownCoins_ = -1;
  Tween scoreRoll_;
  Task bombReady_;
};
