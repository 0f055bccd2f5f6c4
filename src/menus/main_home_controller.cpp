#include "menus/main_home_controller.h"

#include "core/audio/music_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/popups/confirm_box.h"
#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/text/localization.h"
#include "data/user_profile.h"
#include "menus/home_messages.h"
#include "platform/run/window.h"
#include "rewards/energy/energy_controller.h"
#include "services/analytics.h"

COMPONENT(MainHomeController, BaseScenes, homeScreen, energy, coins, crystals);
OPERATIONS(MainHomeController, OnClickSetting);

void MainHomeController::OnFirstFrame() {
  if (!Store::Has(Localization::kStoredLanguage.key)) {
    std::string device = Device::Language();
    Localization::SetLanguage(device == "Japanese" || device == "Korean" ? device : "English");
  }
  if (!GameController::instance && GameController::Create()->FirstInstall()) return;
  Analytics::Init();
  Start(BuildHome());
}

Routine MainHomeController::BuildHome() {
  Ref root = GameController::instance;
  co_await Until([root] { return root->isInited; });
  root->currentScene = ScenesGame::MainHome;
  if (UserProfile::IsLogFirst.Get() != 1) {
    root->InitLate();
    UserProfile::IsLogFirst.Set(1);
  }

  GameUtils::EventHandlerIni();
  GameUtils::AddHandler<HomeMessages::UpdateValueUI>({this, &MainHomeController::ShowCounts});
  EventDispatcher::RegisterListener(EventID::ENERGY_CHANGE, {this, &MainHomeController::ShowCounts});
  root->enegryTimeController->InitState();
  root->musicController->PlayMusic(root->musicDataBase->BackgroundMusicMenu);
  // TODO(menus): the home page, the tab bar, the currency counters and the timed popups
  ShowCounts();
  homeScreen->SetActive(true);
}

void MainHomeController::ShowCounts() {
  const UserProfile& wallet = *GameController::instance->userProfile;
  energy->text = fmt::format("{}/{}", wallet.GetEnergy(), wallet.GetEnergyMax());
  coins->text = StringHelper::StringPretty(wallet.GetCoin());
  crystals->text = StringHelper::StringPretty(wallet.GetValueItem(ItemType::Diamod));
}

void MainHomeController::OnClickSetting() { Context::SettingBox(); }

void MainHomeController::OnBaseBack() {
  Context::Confirm()->AddMessageYesNo(Localization::Get("s_Quit"), Localization::Get("s_DoYouWantToExit"),
                                      {this, &Engine::Quit}, nullptr, "Yes", "No", false);
}
