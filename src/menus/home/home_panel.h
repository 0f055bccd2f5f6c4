#pragma once

#include "core/popups/base_scenes.h"

class LevelDatabase;

/// The middle page of the home screen: the player's ship, and the ways to everything else.
class AutoScrollPack;

class HomePanel : public BaseSubPanel {
 public:
  Ref<Node> notifShop;                                      // the dot on the hangar button
  Ref<Node> effectTargetUpgrade_Tut, effectTargetPlay_Tut;  // the tutorial's arrows
  Ref<Image> shipImage;
  Ref<Text> shipName, shipLevel, nextLevelName;
  Ref<Slider> shipLevelBar;
  Ref<LevelDatabase> levels;
  Optional<AutoScrollPack> scrollPack;  // the pack banner
  Optional<Node> notificationWheel;     // the wheel's dot: a free spin is ready
  Optional<Text> wheelTime;             // the time to the next free spin, under the wheel's button
  DateTime lastUpgrade;                 // the wheel's last gift, as the page last read it
  Ref<Button> openVIP_Btn;              // the benefits of the VIP levels

  /// Whether a ship or wingman can be had or improved, or is new.
  static bool HangarHasNews();

  void Init();
  /// Builds the screen's sale slots afresh.
  static void PackShowInit();
  /// Whenever the page comes back into view.
  void InitState();
  /// Has every tab look at its dot again.
  static void CheckQuestComplete();
  bool OnPressEscape() override { return true; }

  void OnClickTapToPlay();
  void OnClickShop();
  /// Asks for the maps, which only the scene of the maps answers.
  void OnClickMap();
  void OnClickEndlessMode();
  void OnClickQuest();
  void OnClickSetting();
  void OnClickDailyLogin();
  void OnClickShowChestMainMenu();
  /// Opens the lucky wheel.
  void OnClickOpenBox();
  /// The wheel's dot and count-down, once a second.
  void CountDailyReward();
  bool IsHasNotiLuckyWheel() const { return notificationWheel && notificationWheel->IsActiveSelf(); }

 private:
  void ShowShip();
  void ShowHangarDot();
  void TutInit();
  void OnEnable() override;
  Routine WheelTimer();
};
