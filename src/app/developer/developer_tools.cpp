/*
 * Gives developers shortcuts into the running game: popups opened by name, a level emptied of
 * enemies, wingmen on demand, a panel behind a sequence of presses, and small tests of text and
 * animation. The components work apart from each other and act on the game through its shared
 * controllers, such as Context, Scene and GameplayController. Most of them are driven by buttons,
 * through the methods named in OPERATIONS.
 */
#include "app/developer/developer_tools.h"

#include "app/loading.h"
#include "core/popups/confirm_box.h"
#include "core/popups/older/option_box.h"
#include "core/popups/waiting_box.h"
#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/root/loading.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "data/user_profile.h"
#include "level/flow/gameplay_controller.h"
#include "level/waves/enemies_contain.h"
#include "level/waves/wave_spawn_manager.h"
#include "menus/map/pre_level/rent_ship_box.h"
#include "player/wingmen/mini_ship_container.h"
#include "rewards/gifts/gift_panels.h"
#include "services/ads_controller.h"
#include "services/rate_box.h"
#include "shop/boxes/shop_tab_box.h"

COMPONENT(Workshop, BaseScenes);
OPERATIONS(Workshop, Open);
COMPONENT(HackController, Component);
OPERATIONS(HackController, WinLevel, ClearData);
COMPONENT(HackSpawnMiniShip, Component, buttonsSpawnWS, panelHackWS);
OPERATIONS(HackSpawnMiniShip, Inits, OpenHackSpawnWS);
COMPONENT(CScript, Component, presses);
OPERATIONS(CScript, OnClickB1, OnClickB2, OnClickB3);
COMPONENT(TestLanguage, Component);
OPERATIONS(TestLanguage, Onclick);
COMPONENT(TriggerTest, Component, vectorPunch, durationPunch, delay, vibrato);
COMPONENT(SkeletonColorTest, Component, inputColor);

// The scene may be started by itself, with no controller yet. One is made then, and the loading
// cover that comes with the root is switched off. When the game is already running, nothing is
// touched.
void Workshop::OnFirstFrame() {
  if (!GameController::instance) {
    GameController::Create();
    OnRoot<FakeLoading>::Instance()->SetActive(false);
  }
}

void Workshop::Open(const std::string& what) {
  auto text = [](const char* key) { return Localization::Get(key); };
  // The sample for the popups that show a ship. It is read before the name is looked at, so each
  // call needs at least six ships in the list, whatever it opens. A name that matches none of the
  // tests opens nothing.
  Ref ship = Wallet().dataShip->itemDatas.at(5);
  if (what == "Settings") Context::SettingBox();
  if (what == "Options") OptionBox::Setup();
  if (what == "Rental") RentShipBox::Setup()->InitState(nullptr);
  if (what == "RentalVideo") WatchVideoRentShipBox::Setup()->Init();
  if (what == "Notice") ConfirmBox::Notice("s_Error", "s_CheckInternetConnection");
  if (what == "News") Context::InfoNotifyBox();
  if (what == "Update") Context::NewUpdateBox();
  if (what == "ShopList") Context::ShopTabBox()->Show(TypeTabShop::Popularity);
  if (what == "Rate") RateBox::Setup()->AddMessage(text("s_RateUs"), "", nullptr, nullptr);
  if (what == "Waiting") Context::Waiting()->ShowWaiting(2);
  if (what == "Question") {
    Context::Confirm()->AddMessageYesIconNo(text("s_Quit"), text("s_DoYouWantToExit"), nullptr, nullptr,
                                            ship->miniSprite, "Yes", "No", true);
  }
  if (what == "Item") {
    Context::Confirm()->AddMessageIconInfo(text("s_Coin"), text("s_GiftCoins"), true, ItemType::Coin, nullptr, nullptr,
                                           "OK", nullptr);
  }
  if (what == "Short")
    Context::ConfirmNotEnought()->AddMessageYes(text("s_Information"), text("s_NotEnoughCoins"), nullptr, "OK");
  if (what == "Ship") {
    Context::ConfirmBig()->AddMessageYes(text("s_NewShip_Uper"), text(ship->description.c_str()), nullptr,
                                         text("s_Ok_Uper"));
    Context::ConfirmBig()->AddMessageYesNewShip(ship->icon3D, text(ship->itemDesc.c_str()));
  }
  if (what == "Unlock") {
    Ref panel = GetInChildren<PanelUnlockNewShip>(Among::All);
    panel->LoadData(ship);
    // Shown last, once the ship's data is in place.
    panel->SetActive(true);
  }
  if (what == "Video") {
    // The ten energy are added in the callback, not when the video is asked for.
    OnRoot<AdsController>::Instance()->ShowVideoReward({this, [] { Wallet().AddEnergy(10); }}, nullptr,
                                                       StringHelper::GET_ENEGRY_WATCH_VIDEO);
  }
}

void HackController::WinLevel() {
  for (Ref level : Scene::FindAll<WaveSpawnManager>()) {
    // Stands inside the loop, so that a scene with no wave manager never asks for the enemies'
    // container.
    EnemiesContain::Instance->DespawnAll();
    for (Ref wave : level->Children()) wave->Destroy();
  }
}

void HackController::OnEnable() {
  // Kept so that OnDisable can put back the speed that was in force, which may be slow motion and
  // not 1.
  cache_ = Time::Scale();
  Time::SetScale(0);
}

// Counts the press, then passes it only if this button is not over its number and the buttons
// before it have exactly theirs. With presses {3, 2, 4}, the order 1, 1, 1, 2 gives {3, 1, 0} and
// passes; 1, 1, 2 gives {2, 1, 0} and fails. The &= makes a slip stick: no later press can bring
// isPass_ back to true.
void CScript::Press(int button) {
  isPass_ &= ++counts_.at(button) <= presses.at(button) &&
             std::equal(counts_.begin(), counts_.begin() + button, presses.begin());
  if (!isPass_ || counts_ != presses) return;
  // Lets the panel open once for each life of this component.
  isPass_ = false;
  Instantiate(Template::LoadResource("Mirel2x/Prefabs/Boxs/CPanel"));
}

void TestLanguage::Onclick() { Localization::Testlanguage(); }

void TriggerTest::OnUpdate() {
  if (isDeveloperTool && Input::KeyWentDown("Space"))
    TweenPunch(Pose::LocalPosition, vectorPunch, durationPunch, vibrato).Delay(delay);
}

void HackSpawnMiniShip::Inits() {
  for (int id = 0; id < std::ssize(buttonsSpawnWS); ++id) {
    // The ID is captured by value, so each button keeps its own. The level is looked up at the
    // click, not here, and SpawnIndexOf turns the ID into the index that the level takes.
    buttonsSpawnWS[id]->onClick.Add({this, [id] {
                                       Ref level = GameplayController::Instance;
                                       level->OnPlayerEatMiniShip(level->miniShipContainer->SpawnIndexOf(id));
                                     }});
  }
}
