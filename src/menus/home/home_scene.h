#pragma once

#include "core/popups/base_scenes.h"
#include "core/root/game_controller.h"

class DailyGiftController;
class EventController;
class HomePanel;
class ProgressPanel;
class QuestPanel;
class ShopTabHome;
class TabViewController;
class TopPanelViewer;
struct WebAnswer;

/// Builds the home screen, answers its messages, and opens the popups that fall due while it shows.
class HomeScene : public BaseScene {
 public:
  inline static bool IsNewSession = true;  // until the run's first home start

  int TIME2SHOWBANNER = 4;                    // the count of home starts goes round at this
  std::string link = "/games/drevalon2.txt";  // on the content host
  Ref<::HomePanel> HomePanel;
  Ref<::QuestPanel> QuestPanel;
  Ref<::ProgressPanel> ProgressPanel;
  Ref<DailyGiftController> DailyPanel;
  Ref<TopPanelViewer> TopPanel;
  Ref<TabViewController> tabViewController;
  Ref<ShopTabHome> shopTabHome;
  Ref<EventController> EventPanel;
  Ref<Image> logoGame;
  std::vector<Ref<Sprite>> LOGO;  // English, Japanese, Korean
  std::vector<Ref<AudioClip>> BGM;
  Ref<Node> cheatButtons;
  std::vector<int> cheatTaps;  // on each of the hidden buttons, in order

  void Init();
  void ShowHome();
  void ShowQuest();
  void ShowChestMainMenu();
  void ShowDailyLogin();
  /// 1 opens the hangar on its wingmen, 0 on its ships.
  void ShowUpgrade(int tab);
  /// Opens the popup that a push message asked for, if it is due.
  void ShowPushed(TypeDataByNotificationMessage kind);
  /// The news of a crystal sale, while one runs, as its push record paces it.
  void ShowSaleCrystal();
  /// The buttons are there only under the developer tool.
  void OnClickCheat(int button);

  void OnPause() override {}
  void OnResume() override {}
  void OnPressEscape() override {}

 private:
  void Validate(Validator& validator) const override;
  void OnDestroy() override;
  void AddHandlers();
  /// Gives back the day's free endless plays and boss rewards.
  void StartNewDay();
  void ClearDataModeBoss();
  void NoteSession();
  void SetLogo();
  void ReadContentServer(const WebAnswer& answer);
  Routine ShowTimedPopups();
  void ShowInfoNotify();

  std::array<int, 3> cheatCounts_{};
};
