// How a level is built and torn down.
#include "app/loading.h"
#include "core/events/home_messages.h"
#include "core/patterns/simple_pool.h"
#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/root/loading.h"
#include "core/root/root_parts.h"
#include "data/data_manager.h"
#include "data/enemy_database.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "enemies/base_enemy.h"
#include "level/backdrop/background_container.h"
#include "level/flow/db_controller.h"
#include "level/flow/gameplay_controller.h"
#include "level/flow/level_test_controller.h"
#include "level/hud/game_play_view.h"
#include "level/hud/game_scene.h"
#include "level/pickups/drop_chest_in_game_controller.h"
#include "level/pickups/item_game_manager.h"
#include "level/showers/gift_attack_controller.h"
#include "level/showers/rock_attack_controller.h"
#include "level/waves/boss_container.h"
#include "level/waves/enemies_contain.h"
#include "player/control/input_manager.h"
#include "player/ship/main_character_controller.h"
#include "player/ship/player_clone_container.h"
#include "player/ship/player_container.h"
#include "player/wingmen/mini_ship_container.h"
#include "rewards/energy/energy_controller.h"
#include "rewards/vip/vip_controller.h"

COMPONENT(GameplayController, Component, gameScene, view, dbController, backgroundController, playerContainer,
          inputManager, enemiesContain, bossContainer, itemGameManager, dropChestInGameController, rockAttackController,
          giftAttackController, mapRoot, parentPoolBulletNotTrel, enemys, enemiesNormalDB, preloads, warningSignPrefab,
          layerEnemyBullet, bombObject, slowMotionObject, wingAnim, wingAnim_sr, wingAnim_default, slowMotionSound,
          SpawnLevel, zoneIndexDebug, miniShipContainer, cloneContainer);
OPERATIONS(GameplayController, OnClickBombActive, OnClickSlowMotionActive);

namespace {

namespace Data = PellwickDataManager;

constexpr int INITNUMBER = 15;  // of each preloaded template

// True for an item picked for this level or one held without limit. The selection is a set of
// bits, so one value can hold several items: were two of them 1 and 4, a selection of 5 would hold
// both.
bool HasItem(ItemType item) {
  return (static_cast<int>(Context::CurrentSelectItem) & static_cast<int>(item)) || Data::CheckItemUnlimited(item);
}

}  // namespace

// The two lists are parallel, so a kind added to one needs its partner at the same place in the
// other.
void GameplayController::Validate(Validator& validator) const {
  validator.Require(!enemys.empty() && enemys.size() == enemiesNormalDB.size(),
                    "every enemy kind needs a template and a record");
  // A record's ID is its kind, which kills are counted by: its place in the list, from 1.
  for (int kind = 1; kind <= std::ssize(enemiesNormalDB); ++kind) {
    Ref<EnemyDatabase> record = enemiesNormalDB[kind - 1];
    // An empty slot passes this check; the ID is compared only where there is a record.
    if (record)
      validator.Require(record->ID == kind, fmt::format("enemiesNormalDB[{}] needs the ID {}", kind - 1, kind));
  }
}

// The order matters. InitAwake comes first, as it sets Instance, the rules and the event handlers
// that the rest of the level relies on. InitStart comes last, as it launches the level and needs
// the parts above to be initialised.
void GameplayController::OnCreate() {
  if (Ref cover = OnRoot<FakeLoading>::Instance(); cover->IsActive()) cover->Hide();
  GameUtils::EventHandlerIni();
  InitAwake();
  enemiesContain->Init();
  dbController->Init();
  gameScene->Init();
  itemGameManager->Init();
  inputManager->Init();
  OnRoot<EnergyTimeController>::Instance()->InitState();
  Root().currentScene = ScenesGame::GamePlay;
  bossContainer->Init();
  InitStart();
}

void GameplayController::InitAwake() {
  Instance = this;
  PlayerShips::Player = playerContainer;  // the stage asks for the ships from the start
  Context::fireRateClone = Context::FIRERATE_NORMAL;
  sceneSize = CameraExtensions::OrthographicBounds(Camera::Main()).Size();
  DataManager::Cache_ChooseTab = 0;
  // Has to come before the first use of rules_, a few lines below, where the view asks which mode
  // to show.
  ChooseRules(GameUtils::gameMode, Data::isDualPlayer);
  EnemyNumber = static_cast<int>(enemiesNormalDB.size());

  GameUtils::AddHandler<GameEvent::OnAEnemyDead>({this, &GameplayController::OnEnemyDead});
  GameUtils::AddHandler<HomeMessages::OnRetryMessage>({this, &GameplayController::OnRetry});
  GameUtils::AddHandler<GameEvent::OnItemEat>({this, &GameplayController::OnItemEat});
  GameUtils::AddHandler<GameEvent::OnAMainWaveStart>({this, &GameplayController::OnMainWaveHandle});
  GameUtils::AddHandler<GameEvent::OnPlayerDead>({this, &GameplayController::OnPlayerDeadth});

  gameScene->ResetUI();
  view->ShowMode(rules_->Facts().showsWaveCount);
  rules_->Prepare();
}

// Goes from the pools to the ships, then the wingmen, the items and the level. ShipReady follows
// the player container's Init, and InitItem precedes InitLevel, which shows the weapon level that
// an item may have raised.
void GameplayController::InitStart() {
  Context::showPause = true;
  ActiveMaxPower(false);
  // Makes the copies now, before the level is launched, and not in the middle of play.
  for (Template source : preloads) SimplePool::Preload(source, INITNUMBER);
  playerContainer->Init();
  rules_->ShipReady();
  miniShipContainer->Init();
  InitItem();
  InitLevel();
}

void GameplayController::InitItem() {
  // Raises the level to 1 at least and never lowers it: 0 becomes 1, while 3 stays 3. Rules that
  // take no upgrade item leave it alone.
  if (HasItem(ItemType::Upgrade) && rules_->Facts().takesUpgradeItem) weaponLevel = std::max(weaponLevel, 1);
  // One bomb for everyone, with the extras added on top: if HasPrenium() counts 1 and the VIP
  // level gives 2, the total is 4.
  numBombDefaut = 1 + Data::HasPrenium() + VipController::NumBoomAddInMission.Get();
  // The yes or no becomes a count of 1 or 0. It is kept apart from the default bombs, and the view
  // is given both numbers.
  numBombEquip = HasItem(ItemType::Bomb);
  view->ShowBombCount(numBombDefaut, numBombEquip);
  isHasPow = HasItem(ItemType::Pow);
  isHasShield = HasItem(ItemType::Shield);
  gameScene->shieldIcon->SetActive(isHasShield);
}

void GameplayController::InitLevel() {
  // A test level takes its index from the test controller, and a normal one from the player's
  // choice in the wallet.
  levelIndex = Root().isTestLevel ? LevelTestController::Instance->LevelIndex() : Wallet().LevelChoose;
  // Under rules that do not play the chosen level, currentLevel keeps the value it had.
  if (rules_->Facts().playsChosenLevel) GameUtils::currentLevel = levelIndex;
  rules_->PlayMusic();
  // The offset changes only the number shown; weaponLevel itself stays as it is.
  view->ShowWeaponLevel(weaponLevel + rules_->Facts().shownWeaponLevelOffset);

  // The last step of the setup, once ships, items and level index are in place. With SpawnLevel
  // off, the rules start through LaunchAlone instead.
  SpawnLevel ? rules_->Launch() : rules_->LaunchAlone();
}

// Passes the ship's damage figures to DebugDamage, the last of them per lane: 60 over 3 lanes is
// 20. Lanes count as 1 at least, so the division never meets a zero. With no current ship there is
// nothing to report.
void GameplayController::OnFirstFrame() {
  Ref ship = playerContainer->GetCurrentMainCharacter();
  if (!ship) return;
  int lanes = std::max(ship->GetCurrentLaneBulletShooting(), 1);
  float damage = ship->MainDamage();
  DebugDamage(static_cast<float>(ship->Data->Base().Base_DMG), ship->Data->CurrentDamage(), lanes, damage,
              damage / static_cast<float>(lanes));
}

// The rules leave first, while the pools are still filled. The pools are reached through static
// calls and do not belong to this controller, so they are emptied here by hand.
void GameplayController::OnDestroy() {
  rules_->Leave();
  SimplePool::ClearPool();
}
