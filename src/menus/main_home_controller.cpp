/*
 * Starts the first scene and sends the player into the next level. `OnFirstFrame` settles the
 * language, creates the root if needed and starts `BuildHome`, which waits for the root before
 * using its controllers and then shows the screen. `NextLevel` supplies both the name displayed
 * and the level that `OnClickPlay` starts, so the two agree.
 */
#include "menus/main_home_controller.h"

#include "core/audio/music_manager.h"
#include "core/popups/confirm_box.h"
#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/text/localization.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "level/flow/level_database.h"
#include "menus/counters/counters.h"
#include "platform/run/window.h"
#include "rewards/energy/energy_controller.h"
#include "services/analytics.h"

COMPONENT(MainHomeController, BaseScenes, homeScreen, levels, nextLevelName);
OPERATIONS(MainHomeController, OnClickSetting, OnClickPlay);

void MainHomeController::OnFirstFrame() {
  if (!Store::Has(Localization::kStoredLanguage.key)) {
    std::string device = Device::Language();
    Localization::SetLanguage(device == "Japanese" || device == "Korean" ? device : "English");
  }
  // An existing root skips both `Create` and `FirstInstall`. When `FirstInstall` returns true, the
  // home screen is not built.
  if (!GameController::instance && GameController::Create()->FirstInstall()) return;
  Analytics::Init();
  Start(BuildHome());
}

Routine MainHomeController::BuildHome() {
  Ref root = GameController::instance;
  co_await Until([root] { return root->isInited; });
  root->currentScene = ScenesGame::MainHome;
  // Setting the flag to 1 keeps later visits from running `InitLate` again.
  if (UserProfile::IsLogFirst.Get() != 1) {
    root->InitLate();
    UserProfile::IsLogFirst.Set(1);
  }

  GameUtils::EventHandlerIni();
  root->enegryTimeController->InitState();
  root->musicController->PlayMusic(root->musicDataBase->BackgroundMusicMenu);
  // TODO(menus): the home page, the tab bar, the currency counters and the timed popups
  nextLevelName->text = PellwickDataManager::GetLevelName(NextLevel());
  homeScreen->SetActive(true);
  homeScreen->GetInChildren<TopPanelViewer>()->InitControllerValue();
}

int MainHomeController::NextLevel() const {
  int unlocked = PellwickDataManager::GetLevelUnlocked(PellwickDataManager::HardValue);
  // The result is an index: with 10 levels, 10 unlocked gives 9, the last. `listLevel` must not be
  // empty, as the upper bound would fall below the lower.
  return std::clamp(unlocked, 0, static_cast<int>(levels->listLevel.size()) - 1);
}

// TODO(menus): lead to the map, whose box before a level takes its energy
void MainHomeController::OnClickPlay() {
  Ref profile = GameController::instance->userProfile;
  // Mode, level and difficulty go into shared state before the load, which is given only a scene
  // name.
  GameUtils::gameMode = GameMode::MISSION;
  profile->LevelChoose = NextLevel();
  profile->SetModeChoose(static_cast<int>(ModePlay::Easy));
  Context::LoadLevelAsyn(GameUtils::SceneName::PLAY_SCENE);
}

void MainHomeController::OnClickSetting() { Context::SettingBox(); }

void MainHomeController::OnBaseBack() {
  Context::Confirm()->AddMessageYesNo(Localization::Get("s_Quit"), Localization::Get("s_DoYouWantToExit"),
                                      {this, &Engine::Quit}, nullptr, "Yes", "No", false);
}
