#pragma once

#include "level/game_event.h"

class InfinityItemData;
class PanelEndlessMode;
class UILoseView;
class UIVictoryView;
class WarningPanel;

/// The level's interface: score, banners, boss bar, pause, the respawn choice, the end views and every way out.
class GameScene : public Component {
 public:
  Ref<Node> shieldIcon;  // its first child is the picture that pulses
  Ref<WarningPanel> warningPanel;
  Ref<UIVictoryView> victoryView;
  Ref<UILoseView> loseView;
  Ref<PanelEndlessMode> loseEnlessView;

  int score = 0;
  float percentHealthBoss = 0;  // from 0 to 1

  void Init();
  /// Stores the score if it is the level's best on this difficulty, and gives whether it was.
  bool SetBestScore();
  void ResetSkill();
  /// What the boss bar is headed with: a text key.
  void SetBossName(const std::string& key);

  /// A floating text in capitals, which goes after `delTime` seconds.
  Ref<Node> SpawnTextShowUp(const std::string& text, Vec2 target, float delTime = 1);
  void SpawnText_BigScore(const std::string& text);
  void SpawnCustomText(const std::string& message, Vec2 position);

  void PauseGame(bool isActive, bool isPauseSystem);
  bool IsPlause() const;
  void ActiveChoiceRespawnPanel(bool open);

  // The ways out.
  void BackFromGame(bool isBackPause);
  void NextLevel();
  void RestartLevel();
  void OnUpgradePlayerButtonEvent();
  void ChangeScene(const std::string& sceneName);
  void Replay();
};
