/*
 * Starts the hangar and ties its pages, popups and tabs together. `Init` waits for the root, sets
 * up the pages and popups, and then lets the tabs choose a page. Popups report back through
 * `Celebrate`, and both ways out pick their scene by the one the player came from.
 */
#include "hangar/shop_controller.h"

#include "core/audio/music_manager.h"
#include "core/popups/confirm_box.h"
#include "core/root/context.h"
#include "core/root/game_utils.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "data/data_manager.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "rewards/energy/energy_controller.h"
#include "rewards/popups/reward_daily.h"
#include "shop/counters/counters.h"
#include "shop/shop_game_controller.h"

COMPONENT(ShopController, BaseScenes, shipScene, miniShipScene, evolutionScene, craftScene, topBar, toggleController,
          infoRankSprite, canUpRankSprite, addCardSprite, crapSprite, notiShipTab, notiMiniShipTab, tabActiveColor,
          tabDeActiveColor);
OPERATIONS(ShopController, OnBackButtonClick);

namespace {

bool CameFromLevel() { return DataManager::preSceneName == GameUtils::SceneName::PLAY_SCENE; }
const char* SceneBehind() {
  return CameFromLevel() ? GameUtils::SceneName::CHOOSE_SCENE : GameUtils::SceneName::HOME_SCENE;
}

// The first plane with news settles the answer, which is then the global switch: with `isOnNotify`
// off, neither tab is marked.
bool HasNews(TypePlane type) {
  for (int id = 0; id < Plane::Count(type); ++id) {
    if (Plane{type, id}.HasNotification()) return Root().isOnNotify;
  }
  return false;
}

}  // namespace

Routine ShopController::Init() {
  if (StartsFirstLevel()) co_return;
  co_await AwaitRoot();
  topBar->InitControllerValue();
  OnRoot<EnergyTimeController>::Instance()->InitState();
  MusicManager::Instance()->PlayMusic(MusicDatabase::Instance()->BackgroundMusicMenu);

  shipScene->Init();
  miniShipScene->Init();
  evolutionScene->Init();
  craftScene->Init();
  // Each tab has a pair of handlers, one to open its page and one to leave it. Opening needs the
  // pages to be set up, so this follows their `Init`.
  toggleController->Init({{this, [this] { shipScene->Open(PellwickDataManager::CurrentShip.Get()); }},
                          {shipScene, &PlanePage::Leave},
                          {this, [this] { miniShipScene->Open(0); }},
                          {miniShipScene, &PlanePage::Leave}});
  // The comparison serves as the tab's index: 1, the wingmen, when `goToUpgarde` is 1, and
  // otherwise 0, the ships.
  toggleController->ChoiceToggle(PellwickDataManager::goToUpgarde == 1);
  Root().currentScene = ScenesGame::ShipScene;
}

void ShopController::CheckNotiTab() {
  notiShipTab->SetActive(HasNews(TypePlane::Ship));
  notiMiniShipTab->SetActive(HasNews(TypePlane::MiniShip));
}

void ShopController::Celebrate(Plane plane, std::string_view messageKey) {
  RewardDaily::Setup()->ShowItemReward(plane.Portrait(), Localization::Get(messageKey), 0);
  // The page of the plane's own kind is redrawn on it, so that it shows the new rank or the
  // unlocking.
  plane.IsShip() ? shipScene->InitState(plane.id) : miniShipScene->InitState(plane.id);
}

void ShopController::OnBackButtonClick() { Context::LoadLevelAsyn(SceneBehind()); }
void ShopController::OnBaseBack() { Context::LoadLevelAsyn(SceneBehind(), /*showLoading=*/CameFromLevel()); }
