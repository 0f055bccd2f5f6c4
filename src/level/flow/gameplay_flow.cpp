// What happens while a level runs: kills, pickups, deaths, and how it ends.
#include "coop/coop_data.h"
#include "coop/coop_ingame_controller.h"
#include "coop/coop_rpc.h"
#include "core/audio/music_manager.h"
#include "core/developer/developer_tools.h"
#include "core/events/home_messages.h"
#include "core/helpers/helper.h"
#include "core/patterns/simple_pool.h"
#include "core/popups/base_scenes.h"
#include "core/popups/confirm_box.h"
#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "enemies/base_enemy.h"
#include "level/effects/effect_container.h"
#include "level/flow/db_controller.h"
#include "level/flow/gameplay_controller.h"
#include "level/hud/game_play_view.h"
#include "level/hud/game_scene.h"
#include "level/pickups/drop_chest_in_game_controller.h"
#include "level/pickups/item_game_interface.h"
#include "level/pickups/item_game_manager.h"
#include "menus/home/tut_controller.h"
#include "menus/quests/quest.h"
#include "player/control/input_manager.h"
#include "player/ship/main_character_controller.h"
#include "player/ship/player_clone_container.h"
#include "player/ship/player_container.h"
#include "player/wingmen/mini_ship_container.h"
#include "rewards/vip/vip_controller.h"
#include "services/ads_controller.h"
#include "services/analytics.h"
#include "shop/offers/sale_manager_controller.h"
#include "shop/offers/segment_user_controller.h"
#include "shop/offers/slot_sale_scene_controller.h"

namespace {

namespace Data = PellwickDataManager;

constexpr int kRespawns = 3;
constexpr int kRespawnPriceStep = 20;  // crystals
constexpr int kAllModesPassed = 4;

void PlayEffect(Ref<AudioClip> clip) { MusicManager::Instance()->PlayOneShot(clip); }

/// The coins a level pays for what it earned, raised by the VIP bonus, halves up.
int WithVipBonus(float earned) {
  return MathUtils::DecimalRoundingToInt(earned * (1 + VipController::PercentCoinEarnLevel.Get() / 100.f));
}

void PayCoins(int amount, const std::string& action) {
  Wallet().AddValueItem(ItemType::Coin, amount, action);
  GameUtils::RaiseQuestProgress(Quest::QuestEnum::Coiner, amount);
}

}  // namespace

float GameplayController::GetPercentRestLevel() const {
  if (gameMode != GameMode::MISSION) return 1;
  float percent =
      GameController::instance->segmentUserController->GetReduceLevelUser(levelIndex, gameMode, Wallet().Difficulty());
  return 1 - percent / 100;
}

int GameplayController::TIME_SHOW_POPUP_RESPAWN() const {
  if (gameMode == GameMode::ONLINE) return 1;
  return kRespawns + (gameMode == GameMode::MISSION ? VipController::IncreeNumRespawn.Get() : 0);
}

bool GameplayController::DeathsCount() const {
  int levelRespawnFree = GameController::instance->tutController->levelRespawnFree;
  return gameMode != GameMode::MISSION || Data::GetLevelUnlocked(Data::HardValue) > levelRespawnFree;
}

void GameplayController::OnPlayerEatMiniShip(int indexSpawn) {
  miniShipContainer->OnPlayerEatItemChangeShip(indexSpawn);
}

void GameplayController::OnUpdate() {
  // The developer's key.
  if (isDeveloperTool && Input::KeyWentDown("Space")) {
    OnPlayerEatMiniShip(miniShipContainer->SpawnIndexOf(2));
    PlayerUpgrade();
  }
}

void GameplayController::OnApplicationPause(bool paused) {
  // A co-op fight cannot wait for one of its players.
  if (Data::isDualPlayer) {
    if (!paused || !Rooms::IsConnected()) return;
    COOPIngameController::EndCoop();
    ConfirmBox::Setup()->AddMessageYes(Localization::Get("s_Error"), Localization::Get("s_OutDual"),
                                       {WholeRun(), [] { Context::LoadLevelAsyn("Choose"); }}, "Yes");
    return;
  }
  gameScene->PauseGame(true, true);
  Context::showPause = true;
}

void GameplayController::OnMainWaveHandle(const GameEvent::OnAMainWaveStart& message) {
  constexpr float kBannerSeconds = 2.5f;
  if (gameMode == GameMode::MISSION) {
    gameScene->ShowMainText(fmt::format("{}/{}", message.currentWave, message.totalWave), kBannerSeconds);
    if (message.currentWave == waveSpawnChestVideo && !isLevelBoss) dropChestInGameController->DropChestVideo();
  } else if (gameMode == GameMode::ENDLESS) {
    view->UI_text_WaveInfor->text = std::to_string(++endlessTotalWave_);
    gameScene->ShowMainText(view->UI_text_WaveInfor->text, kBannerSeconds);
    HP_Default += HP_Delta_;
  }
}

void GameplayController::OnEnemyDead(const GameEvent::OnAEnemyDead& message) {
  if (message.ID < -1) return;
  if (gameMode == GameMode::ENDLESS) view->ShowEndlessRun(timePlay_, ++killEnemies_);

  int score = MathUtils::DecimalRoundingToInt(message.score * (1 + VipController::PercentScoreEnemy.Get() / 100.f));
  int bonus = SaturatedInt(percentIncreeScore * score / 100);
  GameUtils::RaiseMessage(HomeMessages::ScoreMessage{score + bonus, message.pos});
  Data::AddMissionProgress(std::to_string(message.ID));

  Ref enemy = message.enemy;
  if (message.ID < 0 || !enemy) return;
  if (enemy->isDropChangeShipItem && itemGameManager->canSpawnChangeWeapon) {
    enemy->isDropChangeShipItem = false;
    itemGameManager->DropChangeShipItem(message.pos, -1);
  } else if (enemy->isDropMaxPowerItem()) {
    itemGameManager->DropMaxPowerItem(message.pos);
    enemy->SetDropMaxPowerItem(false);
  } else {
    itemGameManager->SpawnItemUpgrde(message.pos);
  }
}

void GameplayController::OnItemEat(const GameEvent::OnItemEat& message) {
  if (message.item->itemType == ItemGameInterface::ItemType::UPGRADE) PlayerUpgrade();
}

void GameplayController::PlayerUpgrade() {
  ++weaponLevel;
  COOPData::SetShipPower(weaponLevel);
  Ref ship = playerContainer->GetCurrentMainCharacter();
  if (ship && !isPowing) view->ShowWeaponLevel(ship->Upgrade(weaponLevel, false, false));
}

void GameplayController::PlayerChangeWeapon(int nextShip) {
  view->ShowWeaponLevel(playerContainer->SwitchShip(nextShip, isPowing));
  ShowWings();
}

void GameplayController::OnWaveSpawnEvent(Vec2 posSpawnWave) {
  if (posSpawnWave.y <= -1.5f) SpawnAlert(posSpawnWave);
}

void GameplayController::SpawnAlert(Vec2 spawnPos) {
  if (!warningSignPrefab) return;
  Vec2 edge = sceneSize / 2.f;
  bool fromBelow = std::abs(spawnPos.x) <= edge.x && spawnPos.y <= -edge.y;
  Vec2 at = fromBelow ? Vec2(spawnPos.x, -edge.y) : Vec2(spawnPos.x > 0 ? edge.x : -edge.x, spawnPos.y);
  Ref sign = SimplePool::Spawn(warningSignPrefab, ToVec3(at), RotationZ(fromBelow ? 90 : 0));
  // Its picture stays upright and whole on screen, whichever edge the sign stands on.
  constexpr float kSignRadius = 0.4f;
  for (Ref art : sign->Children()) {
    art->SetPosition(glm::clamp(at, kSignRadius - edge, edge - kSignRadius));
    art->SetAngle(0);
  }
}

void GameplayController::OnPlayerDeadth() {
  isPlayerDead = true;
  if (isPowing) ActiveMaxPower(false);
  bool isFirstLevel = Data::GetLevelUnlocked(Data::HardValue) == 0;
  if (!isFirstLevel) ActiveBombButton(false);

  if (--life <= 0) playerContainer->OnPlayerDead();
  if (ending_ != Ending::None) return;
  if (life > 0 || (gameMode == GameMode::MISSION && isFirstLevel)) {
    life = std::max(life, 1);
    isPlayerDead = false;
    return playerContainer->RestartGame();
  }

  if (DeathsCount() && gameMode != GameMode::ONLINE) ++DeadTime;
  if (DeadTime > TIME_SHOW_POPUP_RESPAWN()) {
    // A co-op player who is out of respawns waits for the partner, who may still win for both.
    if (Data::isDualPlayer && gameMode == GameMode::BOSS_MODE)
      return COOPData::ChangeStatusConnect(StatusConnect::DEAD);
    return LoseGame();
  }

  hearth2replay = RespawnPrice();
  if (gameMode == GameMode::ENDLESS) gameScene->score = endlessTotalWave_;
  playerContainer->SetActive(false);
  After(Seconds(2), {this, &GameplayController::OfferRespawn});
}

int GameplayController::RespawnPrice() const {
  if (!DeathsCount()) return 0;
  if (gameMode == GameMode::ENDLESS) return std::min(DeadTime * kRespawnPriceStep, 100);
  int price = replayTime * kRespawnPriceStep;
  return Data::HasPrenium() ? price * 3 / 4 : price;
}

void GameplayController::OfferRespawn() {
  if (ending_ != Ending::None) return;  // its last shots won the level
  GameplayPhase = GamePhase::END;
  EndSlowMotion();
  gameScene->ActiveChoiceRespawnPanel(true);
}

void GameplayController::OnRetry() {
  life = 1;
  GameplayPhase = GamePhase::PLAY;
  isPlayerDead = false;
  ActiveBombButton(true);
  AddBoomWhenRespawn();
  playerContainer->SetActive(true);
  EffectContainer::Instance->DespawnAll();
  playerContainer->RestartGame();
  if (Ref rpc = COOPRPC::Instance; rpc && Data::isDualPlayer) rpc->OnPlayerRespawn();
}

void GameplayController::OnCloneRetry() {
  if (!cloneContainer || !PlayerCloneContainer::Instance) return;
  cloneContainer->SetActive(true);
  EffectContainer::Instance->DespawnAll();
  cloneContainer->RestartGame();
}

void GameplayController::CallEndLevel() {
  if (ending_ != Ending::None || gameMode == GameMode::ONLINE) return;
  Start(gameMode == GameMode::ENDLESS ? DoSpawnLevelEndless() : WinLevelMissionMode());
}

Routine GameplayController::WinLevelMissionMode() {
  ending_ = Ending::Won;
  if (levelIndex == Data::GetLevelUnlocked(Data::HardValue))
    Analytics::LogCurrentLevel(Data::HardValue, levelIndex, true);
  co_await Seconds(2);

  ActiveSlowMotion(false);
  inputManager->CanControlPermission = false;
  ItemContain::Instance->DespawnAll();
  EffectContainer::Instance->DespawnAll();
  if (Ref ship = playerContainer->GetCurrentMainCharacter()) {
    ship->StopCurrentWeapon();
    ship->canShoot = ship->canTakeDamage = false;
  }
  if (Ref partner = PlayerCloneContainer::Instance) {
    if (Ref ship = partner->GetCurrentMainCharacter()) ship->StopCurrentWeapon();
    partner->setShot(false);
  }
  co_await Seconds(1);

  playerContainer->TweenAxis(Pose::Position, Axis::Y, 10, 1).SetEase(Ease::InBack);
  PlayEffect(MusicDatabase::Instance()->Player_flyAway);
  playerContainer->setShot(false);
  Context::showPause = false;
  gameScene->ShowShadown(kBlack, 3);
  co_await Seconds(2);

  Wallet().SetLevelUnlocked(levelIndex + 1, Data::HardValue);
  WinGameHandle();
  Data::CountTillShowRate.Add(1);
}

void GameplayController::WinGameHandle() {
  if (ending_ == Ending::Lost) return;
  ending_ = Ending::Won;
  GameplayPhase = GamePhase::END;
  if (Wallet().Difficulty() == ModePlay::Easy) Analytics::LogEndGameWin(Wallet().LevelChoose);
  if (gameMode == GameMode::MISSION)
    GameController::instance->segmentUserController->SetAmountLoseUser(levelIndex, gameMode, Wallet().Difficulty(),
                                                                       /*isWin=*/true);
  Start(DoWinGame());
}

Routine GameplayController::DoWinGame() {
  if (gameMode == GameMode::MISSION) {
    GrantMissionWin();
  } else if (gameMode == GameMode::BOSS_MODE) {
    Wallet().SetModeClear_ModeGame(Wallet().LevelChoose, kAllModesPassed);
    Wallet().SetModeUnlock_ModeGame(Wallet().LevelChoose, kAllModesPassed, GameMode::BOSS_MODE);
  } else if (gameMode == GameMode::ENDLESS) {
    PayCoins(coin, "");
  }
  co_await Seconds(1);

  GameUtils::RaiseMessage(HomeMessages::GoldMessage{});
  MusicManager::Instance()->StopMusic();
  PlayEffect(MusicDatabase::Instance()->Au_ShipEndGameVictory());
  PlayEffect(MusicDatabase::Instance()->Au_finalWin);
  if (gameMode == GameMode::MISSION) {
    // One popup at a time: the news of a new ship, then of a new wingman, and the victory view once both are read.
    CheckUnLockShip();
    co_await Until([] { return !BaseScenes::IsShowingPopup(); });
    CheckUnLockMiniShip();
    co_await Until([] { return !BaseScenes::IsShowingPopup(); });
  }
  gameScene->ActiveWinPanel();
  if (gameMode == GameMode::MISSION) GameController::instance->saleManagerController->ShowPopupEndGame();
  GameController::instance->adsController->ShowInterstitialEndGame(StringHelper::INTERSTITIAL_END_GAME);
}

void GameplayController::GrantMissionWin() {
  if (UserProfile::IsLogFirst.Get() == 0) UserProfile::IsLogFirst.Set(-1);
  if (!GameController::instance->isTestLevel) dropChestInGameController->WinLevelResetChestVideo();

  ModePlay mode = Wallet().Difficulty();
  int level = Wallet().LevelChoose;
  isAgianTime = mode < Wallet().GetModeUnlock(level);
  coin = WithVipBonus(bonusCoin + static_cast<float>(isAgianTime ? 0 : coin));
  PayCoins(coin, mode == ModePlay::Hard     ? StringHelper::ACTION_EARN_MISSION_MODE_HARD
                 : mode == ModePlay::Normal ? StringHelper::ACTION_EARN_MISSION_MODE_NORMAL
                                            : StringHelper::ACTION_EARN_MISSION_MODE_EASY);
  if (isAgianTime) return;

  if (mode == ModePlay::Easy) {
    Analytics::SetUserProperty("current_level", std::to_string(levelIndex + 1));
    GameController::instance->slotSaleSceneController->CheckCanHasLimitedOffer(Wallet().LevelChoose + 1);
  }
  Wallet().SetModeUnlock(level, std::min(static_cast<int>(mode) + 1, kAllModesPassed));
}

bool GameplayController::IsNewShipUnlockBuyLevel() const {
  return Data::GetLevelUnlocked(Data::HardValue) >= Wallet().LevelChoose && dbController->GetUnlockShip(levelIndex);
}

void GameplayController::CheckUnLockShip() {
  if (!IsNewShipUnlockBuyLevel()) return;
  Ref ship = dbController->GetUnlockShip(levelIndex);
  ship->UnLockShip();
  gameScene->ActiveNewShipPanel(ship);
  Data::HasShipUnlocked.Set(true);
  Data::SetShipIsNew(ship->ID, true);
}

Ref<MiniShipModelData> GameplayController::WingmanEarned() const {
  if (Data::GetLevelUnlocked(Data::HardValue) < Wallet().LevelChoose) return nullptr;
  return GameController::instance->dataContants->dataMiniShips->GetMiniShipUnlockByLevel(levelIndex);
}

void GameplayController::CheckUnLockMiniShip() {
  Ref wingman = WingmanEarned();
  if (!wingman) return;
  wingman->UnLockShip();
  gameScene->ActiveNewMSPanel(wingman);
  Data::HasMiniShipUnlocked.Set(true);
  Data::SetMiniShipIsNew(wingman->ID, true);
}

bool GameplayController::CheckHasUpgradeShip() const {
  auto hasNews = [](auto plane) { return plane->IsHasNotifi(); };
  bool ship = std::ranges::any_of(dbController->ShipDB->itemDatas, hasNews) || Data::HasShipUnlocked.Get();
  bool wingman = std::ranges::any_of(GameController::instance->dataContants->dataMiniShips->miniShipData, hasNews);
  if (ship || wingman) Data::goToUpgarde = ship ? 0 : 1;
  return ship || wingman;
}

void GameplayController::LoseGame() {
  if (ending_ != Ending::None) return;
  ending_ = Ending::Lost;
  GameplayPhase = GamePhase::END;
  EndSlowMotion();
  if (Wallet().Difficulty() == ModePlay::Easy) Analytics::LogEndGameLose(Wallet().LevelChoose);
  Data::SetLevelPlayTime(levelIndex, Data::HardValue,
                         SaturatedInt(Data::GetLevelPlayTime(levelIndex, Data::HardValue) + 1.0));
  if (gameMode == GameMode::ENDLESS) Data::SaveDataEndless(timePlay_, killEnemies_, endlessTotalWave_, 0);
  if (gameMode == GameMode::MISSION)
    GameController::instance->segmentUserController->SetAmountLoseUser(levelIndex, gameMode, Wallet().Difficulty(),
                                                                       /*isWin=*/false);
  Start(DoLoseGame());
}

Routine GameplayController::DoLoseGame() {
  // A lost mission pays the coins that the HUD counted as picked up, so that the defeat view shows what was earned.
  if (gameMode == GameMode::MISSION) coin = WithVipBonus(bonusCoin);
  if (coin > 0) PayCoins(coin, "");
  co_await RealSeconds(0.25f);

  MusicManager::Instance()->StopMusic();
  PlayEffect(MusicDatabase::Instance()->Au_endGameLose);
  if (gameMode == GameMode::ENDLESS) {
    gameScene->ActiveLoseGameEndless(timePlay_, killEnemies_, endlessTotalWave_);
  } else {
    gameScene->ActiveLoseGame();
  }
}
