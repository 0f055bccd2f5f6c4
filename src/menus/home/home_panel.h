#pragma once

#include "core/popups/base_scenes.h"

class LevelDatabase;

/// The middle page of the home screen: the player's ship, and the ways to everything else.
class HomePanel : public BaseSubPanel {
 public:
  Ref<Node> notifShop;                                      // the dot on the hangar button
  Ref<Node> effectTargetUpgrade_Tut, effectTargetPlay_Tut;  // the tutorial's arrows
  Ref<Image> shipImage;
  Ref<Text> shipName, shipLevel, nextLevelName;
  Ref<Slider> shipLevelBar;
  Ref<LevelDatabase> levels;
  // TODO(shop): the in-app and chest buttons, the sale slots and the pack banner
  // TODO(rewards): the VIP button; the wheel's dot and its timer (CountDailyReward, IsHasNotiLuckyWheel)

  /// Whether a ship or wingman can be had or improved, or is new.
  static bool HangarHasNews();

  void Init();
  /// Whenever the page comes back into view.
  void InitState();
  /// Has every tab look at its dot again.
  static void CheckQuestComplete();
  bool OnPressEscape() override { return true; }

  void OnClickTapToPlay();
  void OnClickShop();
  void OnClickEndlessMode();
  void OnClickQuest();
  void OnClickSetting();
  void OnClickDailyLogin();
  void OnClickShowChestMainMenu();

 private:
  void ShowShip();
  void ShowHangarDot();
  void TutInit();
};
