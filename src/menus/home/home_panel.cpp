/*
 * Fills the home screen's middle page and turns its buttons into scene loads or messages that
 * other parts answer. Init sets up what stays the same for the visit, and InitState refreshes what
 * can change while the player is on another page: the dots, the tutorial's arrows and the time of
 * the last wheel gift. Once a second a routine compares that time with the clock and updates the
 * wheel's dot and count-down. The tutorial's progress is kept in stored flags, which the buttons
 * set and the arrows read.
 */
#include "menus/home/home_panel.h"

#include "core/events/event_dispatcher.h"
#include "core/events/game_event.h"
#include "core/events/home_messages.h"
#include "core/popups/confirm_box.h"
#include "core/popups/waiting_box.h"
#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "core/timing/time_manager.h"
#include "data/data_contants.h"
#include "data/data_manager.h"
#include "data/level_database.h"
#include "data/pellwick_data_manager.h"
#include "menus/home/home_scene.h"
#include "menus/home/main_home_controller.h"
#include "menus/home/tut_controller.h"
#include "rewards/vip/vip_info_box.h"
#include "rewards/wheel/wheel_main_menu.h"
#include "shop/banner/pack_banner.h"
#include "shop/events/event_controller.h"
#include "shop/events/event_item.h"
#include "shop/offers/slot_sale_scene_controller.h"

COMPONENT(HomePanel, BaseSubPanel, notifShop, effectTargetUpgrade_Tut, effectTargetPlay_Tut, shipImage, shipName,
          shipLevel, nextLevelName, shipLevelBar, levels, scrollPack, notificationWheel, wheelTime, openVIP_Btn);
OPERATIONS(HomePanel, OnClickTapToPlay, OnClickShop, OnClickMap, OnClickEndlessMode, OnClickQuest, OnClickSetting,
           OnClickDailyLogin, OnClickShowChestMainMenu, OnClickOpenBox);

namespace {

namespace Data = PellwickDataManager;

ShopData& Ships() { return *Tables().dataShips; }

// True only between upgrading a ship and first pressing Play after it, so both the arrow and the
// button that clears it go by the same test.
bool IsPlayTheTutorialsNextStep() {
  return TutController::IsCameToUpgrade.Get() && TutController::IsUpgradeShip.Get() &&
         !TutController::IsClickedPlay.Get();
}

void StartEndless(bool afresh) {
  // Both values are set before the load begins, since they are how the play scene learns what to
  // start.
  GameUtils::gameMode = GameMode::ENDLESS;
  Data::Endless_reset = afresh;
  Context::LoadLevelAsyn(GameUtils::SceneName::PLAY_SCENE);
}

}  // namespace

bool HomePanel::HangarHasNews() {
  auto hasNews = [](auto craft) { return craft->IsHasNotifi(); };
  return Data::HasShipUnlocked.Get() || std::ranges::any_of(Ships().itemDatas, hasNews) ||
         std::ranges::any_of(Tables().dataMiniShips->miniShipData, hasNews);
}

void HomePanel::Init() {
  // The shop data is loaded first, because the loop below and ShowShip both work on its ships.
  Ships().LoadShopData();
  for (Ref ship : Ships().itemDatas) ship->IsUnLocked();  // stores those that a won level brought
  // StartEndless leaves the mode at ENDLESS, so coming home has to put it back.
  GameUtils::gameMode = GameMode::MISSION;
  GameUtils::AddHandler<GameEvent::OnIAPSucsses>({this, &HomePanel::ShowHangarDot});
  int lastLevel = static_cast<int>(levels->listLevel.size()) - 1;
  // The unlocked level is an index from 0, and next is the same level counted from 1. If a zone
  // had 7 levels, index 12 would give 13 and the plain name of index 12, while index 13 would give
  // 14, which divides evenly and names the boss of zone 2. The clamp keeps the page on the last
  // level once all are won.
  int next = std::clamp(Data::GetLevelUnlocked(Data::HardValue), 0, lastLevel) + 1;
  // A boss's level is named in the player's language, as on the map; the others are numbers ("3-2").
  nextLevelName->text = next % Data::NUM_LEVEL_IN_ZONE
                            ? Data::GetLevelName(next - 1)
                            : Localization::Format("s_Boss_Uper", next / Data::NUM_LEVEL_IN_ZONE);
  ShowShip();
  // Cleared first, so that a press opens one box even if the button already had a listener.
  openVIP_Btn->onClick.Clear();
  openVIP_Btn->onClick.Add({this, [] { VipInfoBox::Setup()->Show(); }});
  if (scrollPack) scrollPack->Init();
  PackShowInit();
  InitState();
}

void HomePanel::PackShowInit() { OnRoot<SlotSaleSceneController>::Instance()->InitMainHome(); }

void HomePanel::OnEnable() {
  BaseSubPanel::OnEnable();
  // Started here and not in Init, so that the count-down runs again each time the page is enabled.
  Start(WheelTimer());
}

void HomePanel::InitState() {
  // Read again on each return, since the wheel may have given a gift in the meantime.
  lastUpgrade = Data::GetLastRewardGift.GetUpToNow();
  ShowHangarDot();
  TutInit();
  CheckQuestComplete();
  Context::SendDailyQuestNotify();
}

void HomePanel::CheckQuestComplete() { EventDispatcher::PostEvent(EventID::CHECK_NOTI_TAB_HOME); }

void HomePanel::ShowHangarDot() { notifShop->SetActive(Root().isOnNotify && HangarHasNews()); }

void HomePanel::ShowShip() {
  Ref ship = Ships().FindShip(Data::CurrentShip.Get());
  if (!ship) ship = Ships().FindShip(0);
  // Taken from the ship that was found, not from the stored choice, so the fallback to ship 0
  // shows that ship's own level.
  int level = Data::GetLevelShip(ship->ID);
  shipImage->sprite = ship->icon3D;
  shipName->text = Localization::Get(ship->itemDesc);
  shipLevel->text = Localization::Format("s_HomeShipLevel", level + 1);
  // Levels count from 0 in the data and from 1 on screen. Level 4 with a maximum of 9 reads as 5
  // and fills (4 + 1) / (9 + 1), half the bar. The float keeps the division from being rounded
  // down to 0.
  shipLevelBar->SetValue((level + 1.f) / (ship->GetMaxLevel() + 1));
}

void HomePanel::TutInit() {
  Ref tutorial = OnRoot<TutController>::Instance();
  bool guides = tutorial->isActiveTut && Root().isOnNotify;
  // The two arrows never show together: this one needs IsCameToUpgrade unset, the next one needs
  // it set.
  effectTargetUpgrade_Tut->SetActive(guides && tutorial->IsPastFirstLevels() && !TutController::IsCameToUpgrade.Get());
  effectTargetPlay_Tut->SetActive(guides && IsPlayTheTutorialsNextStep());
}

void HomePanel::OnClickTapToPlay() {
  // Noted only when this step is due. A press before the upgrade leaves the flag unset, so the
  // arrow can still appear later.
  if (IsPlayTheTutorialsNextStep()) TutController::IsClickedPlay.Set(true);
  Context::LoadLevelAsyn(GameUtils::SceneName::CHOOSE_SCENE);
}

void HomePanel::OnClickShop() {
  if (OnRoot<TutController>::Instance()->isActiveTut) TutController::IsCameToUpgrade.Set(true);
  DataManager::Cache_ChooseTab = 0;
  Context::LoadLevelAsyn(GameUtils::SceneName::SHOP_SCENE);
}

void HomePanel::OnClickMap() {
  Context::Waiting()->ShowWaiting();
  GameUtils::RaiseMessage(HomeMessages::MapMessage());
}

void HomePanel::OnClickEndlessMode() {
  // With a stored wave of 0 or 1 there is nothing worth resuming and the run starts at once; from
  // 2 on the player chooses between going on and a restart.
  if (Data::endless_lastPlay_wave.Get() < 2) return StartEndless(true);
  Context::Confirm()->AddMessageYesNo(Localization::Get("s_EndlessMode"), Localization::Get("s_DoYouWantToContinue"),
                                      {this, [] { StartEndless(false); }}, {this, [] { StartEndless(true); }}, "Yes",
                                      Localization::Get("s_Restart"), false);
}

void HomePanel::OnClickQuest() { GameUtils::RaiseMessage(HomeMessages::QuestMessage()); }
void HomePanel::OnClickSetting() { GameUtils::RaiseMessage(HomeMessages::SettingsMessage()); }
void HomePanel::OnClickDailyLogin() { GameUtils::RaiseMessage(HomeMessages::DailyLoginMessage()); }

Routine HomePanel::WheelTimer() {
  for (;;) {
    // Waits for the clock's next second rather than a fixed time, so the shown digits change in
    // step with the clock.
    co_await TimeManager::NextSecondOnClock();
    CountDailyReward();
  }
}

void HomePanel::CountDailyReward() {
  DateTime now = Clock::Now();
  // A clock set back while the page is open leaves the gift read at its start in the future: it is read again, as the
  // wheel reads it, so the two count alike.
  if (lastUpgrade > now) lastUpgrade = Data::GetLastRewardGift.GetUpToNow();
  // Two spans are measured from the same gift, and the shorter one decides. With a gift at 10:00
  // and timeRewardLucky at 24, the label reads one minute at 9:59 the next day. A SpinCount below
  // 2 makes the wheel ready whatever the time.
  TimeSpan remaining = lastUpgrade + TimeSpan::FromHours(static_cast<double>(Root().timeRewardLucky)) - now;
  bool isComplete = now >= lastUpgrade + TimeSpan::FromHours(Data::REWARD_TIME);
  // Read before the dot is switched below. The tabs are then told only when the dot changes, not
  // every second.
  bool wasShown = IsHasNotiLuckyWheel();
  bool ready = remaining.ticks < 0 || isComplete || Data::SpinCount.Get() < 2;
  std::string countdown = TimeManager::ShowTime(remaining);
  if (Ref events = MainHomeController::instance ? MainHomeController::instance->homeScene->EventPanel : nullptr) {
    if (Ref wheelEntry = events->GetItemEvent(EventID::NOTIFY_WHEEL_EVENT)) wheelEntry->ResetTime(!ready, countdown);
  }
  if (wheelTime) {
    wheelTime->Parent()->SetActive(!ready);
    wheelTime->text = countdown;
  }
  // The event entry and the label above are updated even on a page without a dot.
  if (!notificationWheel) return;
  notificationWheel->SetActive(ready && Root().isOnNotify);
  if (wasShown != IsHasNotiLuckyWheel()) CheckQuestComplete();
}

void HomePanel::OnClickOpenBox() {
  GameUtils::RaiseMessage(HomeMessages::WheelMessage());  // which nothing answers
  WheelMainMenuController::Open();
}

void HomePanel::OnClickShowChestMainMenu() { GameUtils::RaiseMessage(HomeMessages::ChestMainMenuMessage()); }
