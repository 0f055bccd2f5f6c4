/*
 * Starts the home scene and serves the calls that reach it as the `HomeScreen`. `OnFirstFrame`
 * publishes both instance pointers, then runs `Init` as a routine that waits for the root, sets up
 * the scene and its handlers, and either passes the player on to the map or lifts the loading
 * cover. Later requests go to `homeScene` and its tab controller.
 */
#include "menus/home/main_home_controller.h"

#include "core/popups/confirm_box.h"
#include "core/root/context.h"
#include "core/root/game_utils.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "data/user_profile.h"
#include "menus/home/home_panel.h"
#include "menus/home/home_scene.h"
#include "menus/home/tab_view.h"
#include "menus/home/tut_controller.h"
#include "platform/run/window.h"
#include "rewards/gifts/online_reward_controller.h"
#include "services/analytics.h"
#include "shop/choise_tab_shop_box.h"
#include "shop/counters/counters.h"

COMPONENT(MainHomeController, BaseScenes, homeScene, fakeLoaing, sliderFakeLoaing, onlineRewardMainHome);

void MainHomeController::SetLanguage() {
  if (Store::Has(Localization::kStoredLanguage.key)) return;
  std::string device = Device::Language();
  // A device language outside `knownLanguages` becomes English.
  Localization::SetLanguage(std::ranges::count(Localization::knownLanguages(), device) ? device : "English");
}

void MainHomeController::OnFirstFrame() {
  instance = this;
  HomeScreen::instance = this;
  if (StartsFirstLevel()) return;
  Analytics::Init();
  Start(Init());
}

Routine MainHomeController::Init() {
  // Started before the wait, so the bar moves while the root gets ready; the kill below completes
  // it early.
  Tween filling = sliderFakeLoaing->TweenTo(1, 1.5f);
  co_await AwaitRoot();
  homeScene->SetActive(true);
  homeScene->Init();
  onlineRewardMainHome->Init();
  isInited = true;
  GameUtils::AddHandler<PushedPopupDue>({this, [this](const PushedPopupDue& due) { homeScene->ShowPushed(due.type); }});
  actionStackEmty.Add({homeScene->HomePanel, &HomePanel::InitState});
  Root().currentScene = ScenesGame::MainHome;

  // With `LevelTut` at 3 and level 2 unlocked, the map loads and the cover stays up, so the home
  // page never shows.
  if (OnRoot<TutController>::Instance()->isActiveTut && !OnRoot<TutController>::Instance()->IsPastFirstLevels()) {
    Context::LoadLevelAsyn(GameUtils::SceneName::CHOOSE_SCENE, /*showLoading=*/false);
    co_return;
  }
  filling.Kill(/*complete=*/true);
  co_await Seconds(0.5f);
  fakeLoaing->SetActive(false);
  homeScene->HomePanel->InitState();  // the remote configuration, which turns the dots on, comes after the start
}

void MainHomeController::OnBaseBack() {
  if (!isInited) return;
  // From another tab the key first leads home; only there does it offer to quit.
  if (!homeScene->tabViewController->IsOn(HomePage::Home)) return homeScene->ShowHome();
  // Staying is the main button.
  Context::Confirm()->AddMessageYesNo(Localization::Get("s_Quit"), Localization::Get("s_DoYouWantToExit"), nullptr,
                                      {this, &Engine::Quit}, "No", "Yes", false);
}

void MainHomeController::ShowTopPanel(bool shown) { homeScene->TopPanel->SetStatePanel(shown); }

void MainHomeController::ShowShopPage(TypeTabShop tab) {
  Ref shop = homeScene->shopTabHome;
  // Set before the pager moves, since arriving at the page opens this same shop. `InitState` below
  // also serves a shop already in view, where `ChangeTab` returns early.
  shop->tabStartOpen = tab;
  homeScene->tabViewController->OnChooseElementFromSelection(HomePage::Shop);
  shop->InitState(tab);
}

std::optional<TypeTabShop> MainHomeController::ShopPageInView() const {
  if (!homeScene->tabViewController->IsOn(HomePage::Shop)) return std::nullopt;
  return homeScene->shopTabHome->currentTab;
}

void MainHomeController::RefreshPacks() { HomePanel::PackShowInit(); }
