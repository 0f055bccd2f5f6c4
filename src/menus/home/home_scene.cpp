/*
 * Builds the home screen, connects its messages to panels and popups, and then opens popups as
 * they fall due. Init readies the panels and handlers, resets what the last level or scene left
 * behind, and shows the daily gift if one is waiting. Its last step starts a routine that offers
 * the start-up popups in turn and then checks every second for pushed news and sales. That routine
 * opens nothing while another popup is showing, and the checks it repeats also want the home tab
 * in front.
 */
#include "menus/home/home_scene.h"

#include "core/audio/music_manager.h"
#include "core/developer/developer_mode.h"
#include "core/events/home_messages.h"
#include "core/popups/confirm_box.h"
#include "core/root/context.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "data/data_manager.h"
#include "data/level_rewards.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "menus/home/home_panel.h"
#include "menus/home/tab_view.h"
#include "menus/home/tut_controller.h"
#include "menus/map/boss_fight_box.h"
#include "menus/map/try_ship.h"
#include "menus/quests/progress_panel.h"
#include "menus/quests/quest.h"
#include "menus/quests/quest_panel.h"
#include "platform/content/json.h"
#include "platform/online/web.h"
#include "rewards/energy/energy_controller.h"
#include "rewards/gifts/daily_gift_controller.h"
#include "shop/boxes/crystal_boxes.h"
#include "shop/boxes/enegry_box.h"
#include "shop/choise_tab_shop_box.h"
#include "shop/counters/counters.h"
#include "shop/events/event_controller.h"
#include "shop/inapp_panel.h"
#include "shop/offers/sale_manager_controller.h"
#include "shop/offers/segment_user_controller.h"
#include "shop/shop_game_controller.h"

COMPONENT(HomeScene, BaseScene, TIME2SHOWBANNER, link, HomePanel, QuestPanel, ProgressPanel, DailyPanel, TopPanel,
          tabViewController, shopTabHome, EventPanel, logoGame, LOGO, BGM, cheatButtons, cheatTaps);
OPERATIONS(HomeScene, OnClickCheat);

namespace {

namespace Data = PellwickDataManager;
using Pushed = TypeDataByNotificationMessage;

constexpr double kMinutesBetweenNews = 5;
constexpr int kCheatLevel = 100;

}  // namespace

void HomeScene::Validate(Validator& validator) const {
  // SetLogo picks from indices 0 to 2 with a checked access, so a shorter list would throw for
  // some languages.
  validator.Require(LOGO.size() == 3, "needs a logo for English, Japanese and Korean");
  validator.Require(!BGM.empty(), "needs music");
  // OnClickCheat uses one index for both lists.
  validator.Require(cheatTaps.size() == cheatCounts_.size(), "needs a count for each of the three hidden buttons");
}

void HomeScene::Init() {
  tabViewController->Init();
  HomePanel->Init();
  QuestPanel->Init();
  ProgressPanel->Init();
  shopTabHome->Init();
  EventPanel->Init();
  DailyPanel->onClaimed = {this, [this] {
                             GameUtils::GetQuestComplete(Quest::QuestEnum::DailyRewards);
                             StartNewDay();  // midnight may pass while the panel is open
                           }};
  TopPanel->InitControllerValue();
  OnRoot<EnergyTimeController>::Instance()->InitState();
  AddHandlers();

  GameUtils::currentLevel = 0;
  TryShipPanel::ID_ShipInTry = -1;
  // The request is read before it is reset to Home, so it opens the panel once and does not come
  // back on the next visit.
  if (Context::showPanel == PellwickEnum::Inapp) InappPanel::Setup();
  Context::showPanel = PellwickEnum::Home;

  Ref music = MusicManager::Instance();
  music->RandomizeMusic(BGM);
  music->shotSource->mute = true;
  // Without a content host nothing is asked for, and the values that ReadContentServer would set
  // stay as they are.
  if (const std::string& host = Engine::Options().contentHost; !host.empty()) {
    Web::Get(host + link, {this, &HomeScene::ReadContentServer});
  }

  if (DailyPanel->IsNewReward()) {
    ShowDailyLogin();
  } else {
    // Counts only the home starts without a new daily gift. With TIME2SHOWBANNER at 4 the stored
    // count goes 1, 2, 3, 0 and round again.
    Data::temp_ShowHomeTime.Add(1);
    if (Data::temp_ShowHomeTime.Get() >= TIME2SHOWBANNER) Data::temp_ShowHomeTime.Set(0);
  }
  NoteSession();
  SetLogo();
  cheatButtons->SetActive(isDeveloperTool);
  // Comes after ShowDailyLogin, so that the routine's first wait already finds the daily panel
  // open.
  Start(ShowTimedPopups());
}

void HomeScene::AddHandlers() {
  using namespace HomeMessages;
  GameUtils::AddHandler<HomeMessage>({this, &HomeScene::ShowHome});
  GameUtils::AddHandler<SettingsMessage>({this, [] { Context::SettingBox(); }});
  GameUtils::AddHandler<DailyLoginMessage>({this, &HomeScene::ShowDailyLogin});
  GameUtils::AddHandler<QuestMessage>({this, &HomeScene::ShowQuest});
  GameUtils::AddHandler<EnergyMessage>({this, [] { EnegryBox::Open(); }});
  // The comparison becomes the tab number that ShowUpgrade takes: 1 for WS, 0 for anything else.
  GameUtils::AddHandler<UpgradeMessage>(
      {this, [this](const UpgradeMessage& message) { ShowUpgrade(message.tab == UpgradeMessage::UpgradeTab::WS); }});
  GameUtils::AddHandler<InappMessage>({this, [] { InappPanel::Setup(); }});
  GameUtils::AddHandler<ChestMainMenuMessage>({this, &HomeScene::ShowChestMainMenu});
}

void HomeScene::OnDestroy() { DataManager::preSceneName = GameUtils::SceneName::HOME_SCENE; }

void HomeScene::ShowHome() {
  tabViewController->OnChooseElementFromSelection(HomePage::Home);
  // The page may have been out of view for a while, so its dots and arrows are brought up to date.
  HomePanel->InitState();
}

void HomeScene::ShowChestMainMenu() { OnRoot<ShopGameController>::Instance()->ShowTabChoise(TypeTabShop::Chest); }

void HomeScene::ShowQuest() { tabViewController->OnChooseElementFromSelection(HomePage::Quests); }

void HomeScene::ShowDailyLogin() {
  // On a day whose gift is already taken, the panel opens but the day's plays and rewards are left
  // alone.
  if (DailyPanel->IsNewReward()) StartNewDay();
  DailyPanel->Show();
}

void HomeScene::StartNewDay() {
  ClearDataModeBoss();
  GameUtils::PLAY_ENDLESS.Set(0);
}

void HomeScene::ClearDataModeBoss() {
  for (int level = 0; level < std::ssize(Tables().dataLevelModeBoss->listLevelBoss); ++level) {
    Wallet().ClearDataModePlay_ModeBoss(level);
  }
}

void HomeScene::ShowUpgrade(int tab) {
  // Stored before the load, because the shop scene gets no argument that names the tab.
  Data::goToUpgarde = tab;
  Context::LoadLevelAsyn(GameUtils::SceneName::SHOP_SCENE);
}

void HomeScene::NoteSession() {
  // The exchange clears the flag as it reads it, so only the first home start of a run gets past
  // this line.
  if (!std::exchange(IsNewSession, false)) return;
  int today = Clock::Now().DayOfYear();
  // LastLogin must be compared before the next line overwrites it, or the days would match every
  // time. After a login at 9:00, a second run at 18:00 sets LastLogDay to today; the first run of
  // a day leaves it unchanged.
  if (Data::LastLogin.Get().DayOfYear() == today) Data::LastLogDay.Set(today);
  Data::LastLogin.Set(Clock::Now());
}

void HomeScene::SetLogo() {
  const std::string& language = Localization::language();
  // Languages other than Japanese and Korean get the English logo at index 0.
  logoGame->sprite = LOGO.at(language == "Japanese" ? 1 : language == "Korean" ? 2 : 0);
}

void HomeScene::ReadContentServer(const WebAnswer& answer) {
  std::optional<Json> values = answer.Succeeded() ? Json::Parse(answer.body) : std::nullopt;
  // A failed request, or a body that is not a JSON map, changes nothing.
  if (!values || !values->IsMap()) return;
  Context::change_scene = (*values)["change_scene"].Bool();
  Context::showAdsCounter = SaturatedInt((*values)["number_ads"].Number());
}

Routine HomeScene::ShowTimedPopups() {
  // One popup at a time: the daily gift first, then the welcome-back gift, the evolution sale and the rate box, each
  // when the one before is closed, and the news each in its turn.
  auto quiet = [] { return !BaseScenes::IsShowingPopup(); };
  // Each wait lasts until no popup is open. If a step opens nothing, the next one follows without
  // delay.
  co_await Until(quiet);
  OnRoot<SegmentUserController>::Instance()->GiftChurnUser();
  co_await Until(quiet);
  if (OnRoot<TutController>::Instance()->isActiveTut &&
      Wallet().GetLevelUnlocked(0) >= OnRoot<TutController>::Instance()->LevelTut)
    OnRoot<SaleManagerController>::Instance()->ShowPopupSaleMainHome();
  co_await Until(quiet);
  Root().ShowRateBox();
  while (true) {
    co_await Seconds(1);
    // Asked again before each call, since the one before may just have opened a popup.
    if (quiet()) ShowPushed(Pushed::Boss5);
    if (quiet()) ShowInfoNotify();
    if (quiet()) ShowSaleCrystal();
    if (quiet()) ShowPushed(Pushed::UpdateGame);
  }
}

void HomeScene::ShowPushed(Pushed kind) {
  // ShopGem is left to ShowSaleCrystal, which also looks at the sale's own switch.
  if (!tabViewController->IsOn(HomePage::Home) || kind == Pushed::ShopGem) return;
  DataByNotificationMessage data = GameController::GetDataNotify(kind);
  DateTime now = Clock::Now();
  // Both ends of the period count as due. With timeShow at 12:00 and timeDelayShow at 30, the
  // popup may open from 12:30 up to and including timeEnd.
  if (now > data.timeEnd || now < data.timeShow + TimeSpan::FromMinutes(data.timeDelayShow)) return;
  if (kind == Pushed::Boss5) BossFightBox::Setup();
  if (kind == Pushed::UpdateGame) Context::NewUpdateBox();
  // Told to the record once the popup is open; the routine asks again every second and relies on
  // that record to know what is due.
  GameController::SetNotifyShown(kind);
}

void HomeScene::ShowSaleCrystal() {
  if (!Root().isOnSaleCrystal || !tabViewController->IsOn(HomePage::Home)) return;
  DataByNotificationMessage data = GameController::GetDataNotify(Pushed::ShopGem);
  DateTime now = Clock::Now();
  // The same period test as in ShowPushed, on the sale's own record.
  if (now > data.timeEnd || now < data.timeShow + TimeSpan::FromMinutes(data.timeDelayShow)) return;
  SaleCrystalIapBox::Setup();
  GameController::SetNotifyShown(Pushed::ShopGem);
}

void HomeScene::ShowInfoNotify() {
  if (!Root().isOnNotifyEventNoelBox || !tabViewController->IsOn(HomePage::Home)) return;
  // TotalMinutes has a fraction, so 4 minutes 59 seconds is still too early and exactly 5 minutes
  // is enough.
  if ((Clock::Now() - Data::timeOpenInfoNotifyBox.Get()).TotalMinutes() >= kMinutesBetweenNews) {
    Context::InfoNotifyBox();
  }
}

void HomeScene::OnClickCheat(int button) {
  // A button counts only while the one before it stands at exactly its number of taps. With
  // cheatTaps of 3, 2 and 4, the first needs 3 taps, then the second 2, then the third 4. A fourth
  // tap on the first blocks the second for as long as this scene lives, because counts only go up.
  if (button > 0 && cheatCounts_.at(button - 1) != cheatTaps.at(button - 1)) return;
  // The tap is counted in the first test, so it registers on every button that gets this far. Only
  // the last button, at exactly its number, goes on; a further tap overshoots and does not repeat
  // the unlock.
  if (++cheatCounts_.at(button) != cheatTaps.back() || button + 1 != std::ssize(cheatTaps)) return;
  Data::SetLevelUnlocked(kCheatLevel, Data::HardValue);
  Context::Confirm()->AddMessageYes(Localization::Get("s_YouAreAdmin"), "", nullptr, "Yes");
}
