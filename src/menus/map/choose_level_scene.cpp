/*
 * Runs the scene where a level is picked, from its start to the load of the play scene. The
 * controller waits for the root, settles the game mode, then sets up the bars and the level pages
 * in that order. Requests arrive as typed messages: `ChooseLevelScene` handles them by leaving for
 * home, showing the maps, opening purchases or starting a level.
 */
#include "menus/map/choose_level_scene.h"

#include "core/audio/music_manager.h"
#include "core/events/home_messages.h"
#include "core/root/context.h"
#include "core/root/game_utils.h"
#include "core/root/root_parts.h"
#include "data/data_manager.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "menus/home/tut_controller.h"
#include "menus/map/level_panel.h"
#include "menus/map/panel_wait_script.h"
#include "menus/map/pre_level/select_item_box.h"
#include "menus/map/try_ship.h"
#include "rewards/energy/energy_controller.h"
#include "shop/counters/counters.h"
#include "shop/inapp_panel.h"
#include "shop/offers/slot_sale_scene_controller.h"

COMPONENT(ChooseLevelController, BaseScenes, levelPanel, chooseLevelScene, objNotify, txtNotify, panelWaitCoop);
COMPONENT(ChooseLevelScene, Component, tryShipPanel, topPanel, homeButton, botObj, effectBackToHome);
OPERATIONS(ChooseLevelScene, OnClickSetting);

namespace {

/// During the tutorial's first levels there is no way off the campaign's map.
bool IsGuided() {
  Ref tutorial = OnRoot<TutController>::Instance();
  return tutorial->isActiveTut && !tutorial->IsPastFirstLevels();
}

// The level must equal `LevelTut`, not just reach it: with 3, a player at 4 no longer gets the
// pointer.
bool TutorialWantsUpgrade() {
  return OnRoot<TutController>::Instance()->isActiveTut && !TutController::IsCameToUpgrade.Get() &&
         Wallet().GetLevelUnlocked(0) == OnRoot<TutController>::Instance()->LevelTut;
}

}  // namespace

void ChooseLevelController::OnFirstFrame() {
  instance = this;
  if (StartsFirstLevel()) return;
  Start(Init());
}

Routine ChooseLevelController::Init() {
  co_await AwaitRoot();
  Root().currentScene = ScenesGame::ChooseLevel;
  // The exchange clears the request, so it counts for one visit. It must come before
  // `levelPanel->Init`, which picks its page from `gameMode`.
  if (std::exchange(Root().isOpenBoss5, false)) GameUtils::gameMode = GameMode::BOSS_MODE;
  // Goes first because it adds the message handlers, and `levelPanel->Init` may open a level by
  // itself.
  chooseLevelScene->Init();
  levelPanel->Init();
  OnRoot<SlotSaleSceneController>::Instance()->InitChooseLevel();
}

void ChooseLevelController::OnBaseBack() {
  if (!IsGuided()) Context::LoadLevelAsyn(GameUtils::SceneName::HOME_SCENE, /*showLoading=*/false);
}

void ChooseLevelController::Notify(const std::string& text) {
  // A line that arrives while another is showing is dropped, neither queued nor given more time.
  if (objNotify->IsActive()) return;
  txtNotify->text = text;
  objNotify->SetActive(true);
  After(Seconds(1.5f), {this, [this] { objNotify->SetActive(false); }});
}

void ChooseLevelScene::Init() {
  Instance = this;
  topPanel->SetActive(true);
  topPanel->InitControllerValue();
  OnRoot<EnergyTimeController>::Instance()->InitState();
  Ref music = MusicManager::Instance();
  music->shotSource->Stop();
  music->PlayMusic(MusicDatabase::Instance()->BackgroundMusicMenu);

  GameUtils::AddHandler<HomeMessages::HomeMessage>(
      {this, [] { Context::LoadLevelAsyn(GameUtils::SceneName::HOME_SCENE); }});
  GameUtils::AddHandler<HomeMessages::MapMessage>({this, &ChooseLevelScene::ShowLevel});
  GameUtils::AddHandler<HomeMessages::ReadyPlayGameMessage>({this, &ChooseLevelScene::HandleReadyGameMessage});
  GameUtils::AddHandler<HomeMessages::InappMessage>({this, [] { InappPanel::Setup(); }});

  // Read once per `Init`: the bars do not follow later changes in the tutorial.
  botObj->SetActive(!IsGuided());
  homeButton->SetActive(!IsGuided());
  effectBackToHome->SetActive(TutorialWantsUpgrade() && Root().isOnNotify);
}

void ChooseLevelScene::OnDestroy() { DataManager::preSceneName = GameUtils::SceneName::CHOOSE_SCENE; }

void ChooseLevelScene::SlideBottomBar(bool away) {
  // Ends a slide still under way, so that a quick reversal does not leave two tweens moving the
  // bar.
  KillTweens(botObj);
  botObj->TweenAnchoredPosition({0, away ? -180 : 0}, 0.5f).RealTime();
}

void ChooseLevelScene::HandleReadyGameMessage() {
  // When `Offer` returns true, the level does not start here, and the start is left to a later
  // call of `StartLevel`.
  if (!tryShipPanel->Offer()) StartLevel();
}

void ChooseLevelScene::StartLevel() {
  Ref scene = ChooseLevelController::instance;
  scene->isLockEscape = true;                 // the key would load the home screen in place of the level just paid for
  PellwickDataManager::Endless_reset = true;  // only the home screen continues a run
  (GameUtils::gameMode == GameMode::ENDLESS ? scene->levelPanel->boxEndlessMode : SelectItemBox::Setup())->ConfirmBuy();
  // Comes last, once `ConfirmBuy` has run on the box of the current mode: the endless page's own,
  // or the one from `SelectItemBox::Setup`.
  Context::LoadLevelAsyn(GameUtils::SceneName::PLAY_SCENE);
}

void ChooseLevelScene::OnClickSetting() { Context::SettingBox(); }

void ChooseLevelScene::ShowLevel() {
  DataManager::Cache_ChooseTab = 0;
  // Only switches the panel on. `Init` does not run again, so the page stays as it was.
  ChooseLevelController::instance->levelPanel->SetActive(true);
}
