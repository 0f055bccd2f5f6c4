#pragma once

#include "core/events/game_event.h"
#include "core/popups/base_scenes.h"

class MiniShipModelData;
class BossBar;
class GamePlayView;
class InfinityItemData;
class MainTextController;
class PanelEndlessMode;
class RacePanel;
class RespawnPanel;
class TextShowUpController;
class UILoseView;
class UIVictoryView;
class WarningPanel;

/// The level's interface: score, banners, boss bar, pause, the respawn choice, the end views and every way out.
class GameScene : public BaseScenes {
 public:
  Ref<GamePlayView> view;
  Ref<Node> shieldIcon;  // its first child is the picture that pulses
  Ref<BossBar> Panel_BossInfor;
  Ref<RacePanel> Panel_Race;  // of a world boss
  Ref<WarningPanel> warningPanel;
  Ref<MainTextController> mainTextController;  // the wave banner
  Ref<WorldText> Text_NumberWave, Text_Wave;
  TemplateOf<TextShowUpController> textsShowupPrefab;
  Ref<TextShowUpController> textShow_weapon, textShow_BigScore;
  Ref<Image> Panel_Shadown;  // covers the screen, for fades
  Ref<Node> Panel_Top;       // the wallet, over the respawn choice and the end views
  Ref<Button> pauseBtn;
  Ref<BackObj> Panel_Pause;
  Ref<Text> textCoolDownRePlay;
  Ref<RespawnPanel> Panel_Choise_Respawn;
  Ref<UIVictoryView> victoryView;
  Ref<UILoseView> loseView;
  Ref<PanelEndlessMode> loseEnlessView;
  Ref<AudioClip> waveSound, tickSound;

  int score = 0;
  float percentHealthBoss = 1;  // from 0 to 1

  void Init();
  /// Stores the score if it is the level's best on this difficulty, and gives whether it was.
  bool SetBestScore();
  void ResetSkill();
  void ResetUI();
  /// What the boss bar is headed with: a text key.
  void SetBossName(const std::string& key);
  /// The race against a world boss: its time left, in seconds, and the damage dealt, with the bar from 0 to 1.
  void SetTime(float timer);
  void ShowRaceDamage(float total, float barLeft);
  void EndRace(int total);
  void ShowMainText(const std::string& text, float timeHide);
  void ShowShadown(Color colorTarget, float time);
  void ActiveNewShipPanel(Ref<InfinityItemData> shipData);
  void ActiveNewMSPanel(Ref<MiniShipModelData> shipData);

  // In the campaign's zone `zone` (from 1) of `zones`, that zone's own track.
  void PlayBackMusic_Normal(int zone = 0, int zones = 0);
  void PlayBackMusic_Boss(int zone = 0, int zones = 0);
  void PlayBackMusic_Menu();

  /// A floating text in capitals, which goes after `delTime` seconds.
  Ref<Node> SpawnTextShowUp(const std::string& text, Vec2 target, float delTime = 1);
  void SpawnText_BigScore(const std::string& text);
  void SpawnCustomText(const std::string& message, Vec2 position);

  /// A system pause may come while time already stands still, so it does not record the time scale.
  void PauseGame(bool isActive, bool isPauseSystem);
  void ActivePausePanel(bool isActive) { PauseGame(isActive, false); }
  void OnResumeButtonClick();
  bool IsPlause() const;

  void ActiveChoiceRespawnPanel(bool open);
  void DoRetry();
  /// A co-op player who lets the choice go is out of the fight.
  void GiveUpRespawn();

  void ActiveWinPanel();
  void ActiveLoseGame();
  /// Offers the ship that the level lent, if it is for sale.
  void OfferTriedShip();
  void ActiveLoseGameEndless(int time, int enemyKills, int wave);

  // The ways out.
  void BackFromGame(bool isBackPause);
  void NextLevel();
  void RestartLevel();
  void OnUpgradePlayerButtonEvent();
  void ChangeScene(const std::string& sceneName);
  void Replay();

 private:
  void OnBaseBack() override;
  void OnDestroy() override;

  void HandleScoreMessage(int points);
  void HandleBossHPMessage(const GameEvent::BossHPChange& message);
  void HandleBigGameMessage(const GameEvent::InGameBigScore& message);
  Routine CountDownToPlay();
  /// In co-op the choice does not stop the fight: it closes by itself, and the player is out.
  Routine CloseRespawnChoice();
  void LeaveCoop();
  void PrepareEndView();

  float timeScaleCurent_ = 1;  // to go back to after a pause
  bool showsEndView_ = false;
  Task hideBanner_, countdown_, respawnChoice_;
};
