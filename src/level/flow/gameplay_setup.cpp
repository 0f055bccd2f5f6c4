// How a level is built and torn down.
#include "bosses/framework/boss_container.h"
#include "coop/coop_data.h"
#include "core/audio/music_manager.h"
#include "core/events/home_messages.h"
#include "core/patterns/simple_pool.h"
#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/root/loading.h"
#include "data/data_manager.h"
#include "data/pellwick_data_manager.h"
#include "data/ships/shop_data.h"
#include "data/user_profile.h"
#include "enemies/base_enemy.h"
#include "enemies/enemy_database.h"
#include "level/backdrop/background_container.h"
#include "level/flow/db_controller.h"
#include "level/flow/gameplay_config.h"
#include "level/flow/gameplay_controller.h"
#include "level/flow/level_test_controller.h"
#include "level/hud/game_play_view.h"
#include "level/hud/game_scene.h"
#include "level/pickups/drop_chest_in_game_controller.h"
#include "level/pickups/item_game_manager.h"
#include "level/showers/gift_attack_controller.h"
#include "level/showers/rock_attack_controller.h"
#include "level/waves/enemies_contain.h"
#include "player/control/input_manager.h"
#include "player/ship/main_character_controller.h"
#include "player/ship/player_clone_container.h"
#include "player/ship/player_container.h"
#include "player/wingmen/mini_ship_container.h"
#include "rewards/energy/energy_controller.h"
#include "rewards/vip/vip_controller.h"
#include "services/analytics.h"
#include "shop/offers/sale_manager_controller.h"

COMPONENT(GameplayController, Component, gameScene, view, dbController, backgroundController, playerContainer,
          inputManager, enemiesContain, bossContainer, itemGameManager, dropChestInGameController, rockAttackController,
          giftAttackController, mapRoot, parentPoolBulletNotTrel, enemys, enemiesNormalDB, preloads, warningSignPrefab,
          layerEnemyBullet, bombObject, slowMotionObject, wingAnim, wingAnim_sr, wingAnim_default, slowMotionSound,
          SpawnLevel, zoneIndexDebug, miniShipContainer, cloneContainer);
OPERATIONS(GameplayController, OnClickBombActive, OnClickSlowMotionActive);

namespace {

namespace Data = PellwickDataManager;

constexpr int INITNUMBER = 15;  // of each preloaded template
constexpr int kWavesInEndlessLevel = 8;

// The selection is a set of bits, one for each item, so several can be chosen together. An
// unlimited item counts even when it wasn't selected.
bool HasItem(ItemType item) {
  return (static_cast<int>(Context::CurrentSelectItem) & static_cast<int>(item)) || Data::CheckItemUnlimited(item);
}

/// Now and then, a player who keeps losing the newest level gets better drops.
bool IsLuckyLevel(int levelIndex) {
  // The draw comes last, so it is made only for the newest level after five or more defeats. With
  // a limit of 0 only a draw of 0 passes, one in a hundred.
  return Data::GetLevelPlayTime(levelIndex, Data::HardValue) >= GameplayConfig::TIME_REPLAY_TO_LUCKY &&
         levelIndex == Data::GetLevelUnlocked(Data::HardValue) &&
         Random::Range(0, 100) <= GameplayConfig::LUCKY_PERCENT;
}

void ForgetEndlessRun() {
  for (const StoredInt* stored : {&Data::endless_lastPlay_wave, &Data::endless_lastPlay_level, &Data::endless_lastPower,
                                  &Data::endless_lastScore, &Data::endless_lastCoin, &Data::endless_deadTime}) {
    stored->Set(0);
  }
}

}  // namespace

// The two lists are paired by position, so they must be of equal length. An empty record is let
// through here; only one that exists has its ID checked.
void GameplayController::Validate(Validator& validator) const {
  validator.Require(!enemys.empty() && enemys.size() == enemiesNormalDB.size(),
                    "every enemy kind needs a template and a record");
  // A record's ID is its kind, which kills are counted by: its place in the list, from 1.
  for (int kind = 1; kind <= std::ssize(enemiesNormalDB); ++kind) {
    Ref<EnemyDatabase> record = enemiesNormalDB[kind - 1];
    if (record)
      validator.Require(record->ID == kind, fmt::format("enemiesNormalDB[{}] needs the ID {}", kind - 1, kind));
  }
}

// The order matters. `InitAwake` sets `Instance` and adds the event handlers before the other
// parts are initialised, and `InitStart` comes last because it builds the level out of those
// parts.
void GameplayController::OnCreate() {
  Ref root = GameController::instance;
  if (root->fackeLoading->IsActive()) root->fackeLoading->Hide();
  GameUtils::EventHandlerIni();
  InitAwake();
  enemiesContain->Init();
  dbController->Init();
  gameScene->Init();
  itemGameManager->Init();
  inputManager->Init();
  root->enegryTimeController->InitState();
  root->currentScene = ScenesGame::GamePlay;
  bossContainer->Init();
  InitStart();
}

void GameplayController::InitAwake() {
  Instance = this;
  Context::fireRateClone = Context::FIRERATE_NORMAL;
  sceneSize = CameraExtensions::OrthographicBounds(Camera::Main()).Size();
  DataManager::Cache_ChooseTab = 0;
  gameMode = GameUtils::gameMode;
  EnemyNumber = static_cast<int>(enemiesNormalDB.size());
  // Boss mode starts at the full power of its starting ship, and `InitItem` leaves that level
  // alone.
  if (gameMode == GameMode::BOSS_MODE) weaponLevel = dbController->GetShipByID(Data::idShipStart_ModeBoss)->MaxPower();

  GameUtils::AddHandler<GameEvent::OnAEnemyDead>({this, &GameplayController::OnEnemyDead});
  GameUtils::AddHandler<HomeMessages::OnRetryMessage>({this, &GameplayController::OnRetry});
  GameUtils::AddHandler<GameEvent::OnItemEat>({this, &GameplayController::OnItemEat});
  GameUtils::AddHandler<GameEvent::OnAMainWaveStart>({this, &GameplayController::OnMainWaveHandle});
  GameUtils::AddHandler<GameEvent::OnPlayerDead>({this, &GameplayController::OnPlayerDeadth});

  gameScene->ResetUI();
  view->ShowMode(gameMode == GameMode::ENDLESS);
  // Comes after `ResetUI`, so that the reset can't touch the score restored from a stored run.
  if (gameMode == GameMode::ENDLESS) InitEndlessRun();
}

// Sets the enemies' starting hit points and the step they grow by, then either wipes the stored
// run or picks it up. It runs before `InitItem`, which may still raise the restored weapon level.
void GameplayController::InitEndlessRun() {
  HP_Default = static_cast<float>(GameUtils::DifficultyEndless + 1);
  HP_Delta_ = 0.1f * HP_Default;
  GameUtils::currentLevel = GameUtils::currentZone = -1;

  if (Data::Endless_reset) {
    ForgetEndlessRun();
    Data::endless_buyTime.Set(0);
    Data::endless_lastBuy.Set(-1);
  } else {
    int lastWave = std::max(Data::endless_lastPlay_wave.Get(), 0);
    // The stored level is raised to at least what the waves imply, at 8 waves a level. Wave 9
    // needs ceil(9 / 8) = 2 levels, so a stored 1 becomes 2. The totals are then kept one lower,
    // at 8 waves and 1 level, because the level interrupted is played and counted again.
    int levelsNeeded = SaturatedInt(std::ceil(static_cast<double>(lastWave) / kWavesInEndlessLevel));
    Data::endless_lastPlay_level.Set(std::max(Data::endless_lastPlay_level.Get(), levelsNeeded));
    endlessTotalWave_ = std::max(lastWave - 1, 0);
    endlessTotalLevel_ = Data::endless_lastPlay_level.Get() - 1;
    gameScene->score = Data::endless_lastScore.Get();
    weaponLevel = Data::endless_lastPower.Get();
    coin = Data::endless_lastCoin.Get();
    DeadTime = Data::endless_deadTime.Get();
  }

  view->ShowEndlessRun(0, 0);
  // Only seconds in the PLAY phase are counted. The kills are passed along unchanged, as the view
  // shows both together.
  Every(Seconds(1), {this, [this] {
                       if (GameplayPhase == GamePhase::PLAY) view->ShowEndlessRun(++timePlay_, killEnemies_);
                     }});
}

// `InitItem` must come before `InitLevel`: it reads the selected items, which `InitLevel` clears
// for a mission, and it may raise the weapon level, which `InitLevel` shows.
void GameplayController::InitStart() {
  Context::showPause = true;
  // Puts the fire rate, the wings and the HUD in their normal state. The player container is
  // initialised only afterwards, so the part that concerns the ship may be skipped.
  ActiveMaxPower(false);
  for (Template source : preloads) SimplePool::Preload(source, INITNUMBER);
  playerContainer->Init();
  if (Data::isDualPlayer) {
    COOPData::SetShipPower(weaponLevel);
    COOPData::ChangeStatusConnect(StatusConnect::WAITING);
  }
  miniShipContainer->Init();
  InitItem();
  InitLevel();
}

void GameplayController::InitItem() {
  // The item guarantees a level of 1 and adds nothing to a higher one: an endless run continued at
  // 4 stays at 4.
  if (HasItem(ItemType::Upgrade) && gameMode != GameMode::BOSS_MODE) weaponLevel = std::max(weaponLevel, 1);
  // Premium counts as one bomb. With it and 2 from VIP the ship starts with 1 + 1 + 2 = 4. The
  // equipped bomb is likewise 0 or 1.
  numBombDefaut = 1 + Data::HasPrenium() + VipController::NumBoomAddInMission.Get();
  numBombEquip = HasItem(ItemType::Bomb);
  view->ShowBombCount(numBombDefaut, numBombEquip);
  isHasPow = HasItem(ItemType::Pow);
  isHasShield = HasItem(ItemType::Shield);
  gameScene->shieldIcon->SetActive(isHasShield);
}

// Settles which level is played, then the music, then starts the mode's own way of bringing in the
// waves. An endless run picks its levels later, so `currentLevel` is left alone for it here.
void GameplayController::InitLevel() {
  levelIndex = GameController::instance->isTestLevel ? LevelTestController::Instance->LevelIndex()
                                                     : GameController::instance->userProfile->LevelChoose;
  if (gameMode != GameMode::ENDLESS) GameUtils::currentLevel = levelIndex;
  // Indexes count from 0, so each sixth level has a boss: indexes 5, 11, 17 and so on.
  bool hasBoss = (GameUtils::currentLevel + 1) % 6 == 0;
  // Only a mission has a row of the campaign. In other modes `row` is null and the music is chosen
  // for zone 0.
  const Level* row = gameMode == GameMode::MISSION ? dbController->GetLevelData(levelIndex) : nullptr;
  const std::vector<Level>& levels = dbController->LevelDB->listLevel;
  int zone = row ? row->zoneIndex : 0, zones = levels.empty() ? 0 : levels.back().zoneIndex;
  hasBoss ? gameScene->PlayBackMusic_Boss(zone, zones) : gameScene->PlayBackMusic_Normal(zone, zones);
  view->ShowWeaponLevel(gameMode == GameMode::BOSS_MODE ? weaponLevel - 1 : weaponLevel);

  // The ship is launched and handed over at once, with no waves and no wait for the end of its
  // flight.
  if (!SpawnLevel) {
    GameUtils::currentZone = zoneIndexDebug;
    LoadBackground();
    gameScene->ShowShadown(kClear, 1.5f);
    LaunchShip();
    FlyShipIn();
    GiveControl();
    return;
  }

  if (gameMode == GameMode::ENDLESS) {
    itemGameManager->ManualLoadData(dbController->GetEndlessItemRules());
    Start(DoSpawnLevelEndless());
  } else if (gameMode == GameMode::BOSS_MODE) {
    DoSpawnLevel();
  } else if (gameMode == GameMode::MISSION) {
    // The selection is spent here, after `InitItem` has read it, so the items don't carry over to
    // the next level.
    Context::CurrentSelectItem = ItemType::None;
    Ref sales = GameController::instance->saleManagerController;
    sales->SetNumTurnPlaySellShip(sales->NumTurnPlaySellShip() + 1);
    // Set before the waves are spawned, so that it already holds for their first drops.
    itemGameManager->luckyLevel = IsLuckyLevel(levelIndex);
    DoSpawnLevel();
    if (levelIndex >= Data::GetLevelUnlocked(Data::HardValue))
      Analytics::LogCurrentLevel(Data::HardValue, levelIndex, false);
  }
}

// Used by missions and boss mode. A level without waves is won on the spot, before any background
// is loaded. In co-op this only prepares the scene and returns early; `StartCoopFight` brings the
// ship and the waves.
void GameplayController::DoSpawnLevel() {
  // In co-op the ship waits at its start point, and the boss with it, for the start that both phones share.
  if (!Data::isDualPlayer) LaunchShip();
  Template waves = dbController->GetLevelByIndex(levelIndex);
  if (!waves) return WinGameHandle();

  // The zone is held at 1 or above, even where the row says 0.
  if (const Level* row = dbController->GetLevelData(levelIndex)) GameUtils::currentZone = std::max(row->zoneIndex, 1);
  LoadBackground();
  gameScene->ShowShadown(kClear, 1.5f);
  if (Data::isDualPlayer) return;
  FlyShipIn();
  GiveControl();
  SpawnWaves();
}

// The ship rises under its own start, without the jump below the screen that `LaunchShip` makes.
// Control is withheld for two seconds while the boss is already coming.
void GameplayController::StartCoopFight() {
  inputManager->CanControlPermission = false;
  playerContainer->StartGame();
  SpawnWaves();
  After(Seconds(2), {this, &GameplayController::GiveControl});
}

// Looks the template up again because co-op enters here directly, long after `DoSpawnLevel` made
// its own check. The waves are placed higher by the zoom distance. Only Easy reports the level by
// its index, while the difficulty is reported for each play.
void GameplayController::SpawnWaves() {
  Template waves = dbController->GetLevelByIndex(levelIndex);
  if (!waves) return;
  Instantiate(waves, {.position = Vec3(0, GameController::instance->disZoom, 0)});

  if (GameController::instance->userProfile->Difficulty() == ModePlay::Easy) {
    Analytics::LogGamePlay(std::to_string(levelIndex));
    Analytics::SetUserProperty("current_level", std::to_string(Data::GetLevelUnlocked(Data::HardValue)));
  }
  Analytics::LogPlayLevel(GameController::instance->userProfile->Difficulty());
}

// The ship flies in only if it is away and not down. That is so at the start of a run; on later
// levels it is normally still active, and the routine stops once the new waves and background are
// in place.
Routine GameplayController::DoSpawnLevelEndless() {
  co_await Seconds(0.5f);
  // A ship that is down comes back by the respawn choice only.
  Ref ship = playerContainer->GetCurrentMainCharacter();
  bool fliesIn = !isPlayerDead && !(ship && ship->IsActive());
  if (fliesIn) LaunchShip();

  ++endlessTotalLevel_;
  addBulletSpeed += 0.15f;
  // A run that outlasts the campaign goes round it again.
  GameUtils::currentLevel = endlessLevels_.Next() % static_cast<int>(dbController->LevelDB->listLevel.size());
  Template waves = dbController->GetLevelByIndex(GameUtils::currentLevel);
  // With no waves there would be nothing to clear, so the run ends as a win.
  if (!waves) co_return WinGameHandle();

  if (const Level* row = dbController->GetLevelData(GameUtils::currentLevel)) GameUtils::currentZone = row->zoneIndex;
  Instantiate(waves);
  LoadBackground();
  gameScene->ShowShadown(kClear, 3);
  if (!fliesIn) co_return;

  co_await Seconds(1);
  FlyShipIn();
  co_await Seconds(1);
  GiveControl();
}

// Control is taken first, so that the player can't steer during the entrance. The ship then waits
// at -10 for `FlyShipIn` to lift it to -3 within a second. `GiveControl` must follow, or the ship
// stays locked.
void GameplayController::LaunchShip() {
  inputManager->CanControlPermission = false;
  playerContainer->StartGame();
  playerContainer->SetPosition(Vec3(0, -10, 0));
}

void GameplayController::FlyShipIn() { playerContainer->TweenAxis(Pose::Position, Axis::Y, -3, 1); }

// The fire rate lives in `Context`, outside this level, so it is worked out afresh before the
// player takes over.
void GameplayController::GiveControl() {
  ApplyFireRate();
  inputManager->CanControlPermission = true;
  MusicManager::Instance()->PlayOneShot(MusicDatabase::Instance()->Au_ShipStartGameReady());
}

// Endless uses background 0 and a mission the one in its row. Boss mode, a mission without a row
// and the empty sky fall back on `zoneIndexDebug`, which counts from 1, so zone 1 gives index 0.
// The tint is applied after the background is active, and only for a mission's row.
void GameplayController::LoadBackground() {
  int index = zoneIndexDebug - 1;
  const Level* row = dbController->GetLevelData(levelIndex);
  if (gameMode == GameMode::MISSION && SpawnLevel && row) index = row->backgroundID;
  backgroundController->ActiveOneBackground(gameMode == GameMode::ENDLESS ? 0 : index);
  if (gameMode == GameMode::MISSION && SpawnLevel && row) backgroundController->TintForZone(row->zoneIndex);
}

void GameplayController::OnFirstFrame() {
  Ref ship = playerContainer->GetCurrentMainCharacter();
  if (!ship) return;
  // At least one lane is assumed, so the division below can't be by zero. A damage of 12 over 3
  // lanes shows 4 per bullet.
  int lanes = std::max(ship->GetCurrentLaneBulletShooting(), 1);
  float damage = ship->MainDamage();
  DebugDamage(static_cast<float>(ship->Data->Base().Base_DMG), ship->Data->CurrentDamage(), lanes, damage,
              damage / static_cast<float>(lanes));
}

void GameplayController::DebugDamage(float damageBase, float damageLevelShip, int numLane, float currentDamage,
                                     float currentDamagePerBullet) {
  if (!GameController::instance->isTestLevel) return;
  view->debugDamage->text = fmt::format(
      "Damage Base: {:.3f}\nDamage Level Ship: {:.3f}\nNum Lane: {}\ncurrentDamage: {:.3f}\n"
      "currentDamagePerBullet: {:.3f}\n",
      damageBase, damageLevelShip, numLane, currentDamage, currentDamagePerBullet);
}

// The endless run is stored while the scene's state can still be read, and the pool is emptied
// last. `LevelChoose` gets the level back in the two modes that play a chosen one; an endless run
// leaves it as it was.
void GameplayController::OnDestroy() {
  if (gameMode == GameMode::ENDLESS) StoreEndlessRun();
  if (gameMode == GameMode::MISSION || gameMode == GameMode::BOSS_MODE)
    GameController::instance->userProfile->LevelChoose = levelIndex;
  DataManager::preSceneName = gameMode == GameMode::ENDLESS ? "MainHome" : "Level";
  SimplePool::ClearPool();
}

// With no life left the stored run is wiped, so a lost run can't be continued.
void GameplayController::StoreEndlessRun() const {
  if (life <= 0) return ForgetEndlessRun();
  Data::endless_lastPlay_wave.Set(endlessTotalWave_);
  Data::endless_lastPlay_level.Set(endlessTotalLevel_);
  Data::endless_lastPower.Set(weaponLevel);
  Data::endless_lastScore.Set(gameScene->score);
  // The sum is made in double, which keeps large coin counts exact where float would round them,
  // and is then capped to the int range.
  Data::endless_lastCoin.Set(SaturatedInt(static_cast<double>(coin) + bonusCoin));
  // A run that ends within its first wave stores no deaths, so it is taken up again with the full
  // number of respawns.
  Data::endless_deadTime.Set(endlessTotalWave_ > 1 ? DeadTime : 0);
}
