// The rules that the modes share, the row of facts that each mode is chosen with, and boss mode's and co-op's rules.
#include "level/flow/mode_rules.h"

#include "core/audio/music_manager.h"
#include "core/events/home_messages.h"
#include "core/popups/confirm_box.h"
#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "data/data_manager.h"
#include "data/pellwick_data_manager.h"
#include "data/ships/shop_data.h"
#include "data/user_profile.h"
#include "level/backdrop/background_container.h"
#include "level/characters/player_ships.h"
#include "level/effects/effect_container.h"
#include "level/flow/db_controller.h"
#include "level/flow/gameplay_controller.h"
#include "level/flow/level_powers.h"
#include "level/hud/game_scene.h"
#include "level/partner/coop_data.h"
#include "level/pickups/item_game_manager.h"
#include "menus/quests/quest.h"
#include "services/ads_controller.h"
#include "services/analytics.h"

namespace {

namespace Data = PellwickDataManager;

constexpr int kAllModesPassed = 4;

void PlayEffect(Ref<AudioClip> clip) { MusicManager::Instance()->PlayOneShot(clip); }

// The row of each mode. Co-op is boss mode for two phones, and has boss mode's row.
constexpr ModeFacts kCampaign{.dressedByItsRow = true,
                              .spreadsUpgradesOverEnemies = true,
                              .dropsUpgrades = true,
                              .bossLevelDropsChest = true,
                              .bossDropsWhatItsCallGives = true,
                              .defeatOffersShipTrial = true,
                              .showsWinReward = true,
                              .offersBonusCoins = true};
constexpr ModeFacts kEndless{.showsWaveCount = true,
                             .playsChosenLevel = false,
                             .wavesSetUpgradeDrops = false,
                             .dropsUpgrades = true,
                             .shufflesWaves = true,
                             .upgradesNeverRunOut = true};
// `GamePlayView::ShowWeaponLevel` prints one more than it is given, so the offset of -1 cancels
// that out: a weapon level of 10 goes in as 9 and reads 10.
constexpr ModeFacts kBossMode{.takesUpgradeItem = false,
                              .shownWeaponLevelOffset = -1,
                              .startsInBossModeShip = true,
                              .dropsUpgrades = true,
                              .dropsItemsByTime = false,
                              .defeatShowsBossDamage = true,
                              .defeatShowsCoins = false,
                              .showsWinReward = true,
                              .rewardsBossTreasure = true};

}  // namespace

// `coop` matters in boss mode alone. A mode without a case of its own gets the base rules with the
// default facts, so the caller never receives null. The rules keep a reference to `level`, which
// has to outlive them.
std::unique_ptr<ModeRules> ModeRules::For(GameMode mode, bool coop, GameplayController& level) {
  switch (mode) {
    case GameMode::MISSION:
      return std::make_unique<CampaignRules>(level, kCampaign);
    case GameMode::ENDLESS:
      return std::make_unique<EndlessRules>(level, kEndless);
    case GameMode::BOSS_MODE:
      return coop ? std::make_unique<CoopRules>(level, kBossMode) : std::make_unique<BossModeRules>(level, kBossMode);
    default:
      return std::make_unique<ModeRules>(level);
  }
}

void ModeRules::LaunchAlone() {
  GameUtils::currentZone = level_.zoneIndexDebug;
  level_.LoadBackground();
  level_.gameScene->ShowShadown(kClear, 1.5f);
  LaunchShip();
  FlyShipIn();
  GiveControl();
}

// A missing ship counts as away too. The test on `ship` comes first, so that nothing is asked of a
// null one.
bool ModeRules::ShipIsAway() const {
  Ref ship = PlayerShips::Player->CurrentShip();
  return !(ship && ship->IsActive());
}

// Control stays off from here until `GiveControl`. The ship is put at y -10, and `FlyShipIn`
// raises it to -3 in one second, so it has to be called after this.
void ModeRules::LaunchShip() {
  PlayerShips::Player->AllowControl(false);
  PlayerShips::Player->StartGame();
  PlayerShips::Player->SetPosition(Vec3(0, -10, 0));
}

// Starts the move without waiting for it, so a caller that goes straight on to `GiveControl` hands
// over a ship that is still rising.
void ModeRules::FlyShipIn() { PlayerShips::Player->TweenAxis(Pose::Position, Axis::Y, -3, 1); }

void ModeRules::GiveControl() {
  level_.Powers().ApplyFireRate();
  PlayerShips::Player->AllowControl(true);
  PlayEffect(MusicDatabase::Instance()->Au_ShipStartGameReady());
}

// With no waves it returns before the analytics, so a level that does not exist is not logged as
// played.
void ModeRules::SpawnWaves() {
  Template waves = LevelWaves(level_.levelIndex);
  if (!waves) return;
  Instantiate(waves, {.position = Vec3(0, Root().disZoom, 0)});

  if (Wallet().Difficulty() == ModePlay::Easy) {
    Analytics::LogGamePlay(std::to_string(level_.levelIndex));
    Analytics::SetUserProperty("current_level", std::to_string(Data::GetLevelUnlocked(Data::HardValue)));
  }
  Analytics::LogPlayLevel(Wallet().Difficulty());
}

// Zones count from 1 and backgrounds from 0: zone 3 shows background 2.
void ModeRules::LoadBackground() { level_.backgroundController->ActiveOneBackground(level_.zoneIndexDebug - 1); }

// Coming back does not resume the game: the panel opens whichever value the flag has, and the
// player resumes from there. The second `true` marks a pause by the system, which leaves the
// stored time scale alone.
void ModeRules::OnPause(bool /*paused*/) {
  level_.gameScene->PauseGame(true, true);
  Context::showPause = true;
}

void ModeRules::Leave() { DataManager::preSceneName = "Level"; }

DeathRules ModeRules::Deaths() const {
  return {.respawnOffers = 1, .tallied = false, .discounted = Data::HasPrenium()};
}

void ModeRules::OutOfRespawns() { level_.LoseGame(); }

void ModeRules::PayCoins(int amount, const std::string& action) {
  Wallet().AddValueItem(ItemType::Coin, amount, action);
  GameUtils::RaiseQuestProgress(Quest::QuestEnum::Coiner, amount);
}

// `currentLevel` counts from 0 and every sixth level has boss music: 5, 11 and 17 do, 6 does not.
// The zone is 0 without a row, or in a mode that its row does not dress. The last row's zone is
// passed as the number of zones, so the list has to end with the highest zone.
void ModeRules::PlayMusic() const {
  bool hasBoss = (GameUtils::currentLevel + 1) % 6 == 0;
  Ref<DBController> levels = level_.dbController;
  const Level* row = Facts().dressedByItsRow ? levels->GetLevelData(level_.levelIndex) : nullptr;
  const std::vector<Level>& all = levels->LevelDB->listLevel;
  int zone = row ? row->zoneIndex : 0, zones = all.empty() ? 0 : all.back().zoneIndex;
  hasBoss ? level_.gameScene->PlayBackMusic_Boss(zone, zones) : level_.gameScene->PlayBackMusic_Normal(zone, zones);
}

// `GrantWin` comes before the first wait, so the progress is stored even if the level is left
// while the views are playing. The ad comes last, when the popups of the win have closed.
Routine ModeRules::Victory() {
  GrantWin();
  co_await Seconds(1);

  GameUtils::RaiseMessage(HomeMessages::GoldMessage{});
  MusicManager::Instance()->StopMusic();
  PlayEffect(MusicDatabase::Instance()->Au_ShipEndGameVictory());
  PlayEffect(MusicDatabase::Instance()->Au_finalWin);
  co_await ShowNews();
  level_.gameScene->ActiveWinPanel();
  // What the win brings over the view comes one popup at a time, each once the one before has closed.
  co_await BaseScenes::PopupsClosed();
  level_.gameScene->OfferTriedShip();
  co_await BaseScenes::PopupsClosed();
  AfterEndView();
  co_await BaseScenes::PopupsClosed();
  OnRoot<AdsController>::Instance()->ShowInterstitialEndGame(StringHelper::INTERSTITIAL_END_GAME);
}

// The `co_return` makes this a coroutine that ends at once, so `Victory` can wait on it in a mode
// without news.
Routine ModeRules::ShowNews() { co_return; }

// `CountDefeatCoins` sets `coin`, so it has to run before the payment. The wait goes by real time,
// so a stopped or slowed clock does not hold up the defeat view.
Routine ModeRules::Defeat() {
  CountDefeatCoins();
  if (level_.coin > 0) PayCoins(level_.coin, "");
  co_await RealSeconds(0.25f);

  MusicManager::Instance()->StopMusic();
  PlayEffect(MusicDatabase::Instance()->Au_endGameLose);
  ShowDefeat();
}

void ModeRules::ShowDefeat() { level_.gameScene->ActiveLoseGame(); }

double ModeRules::CoinsOwed() const { return std::round(level_.bonusCoin); }

// When `SetTheScene` returns false the win has already been handled, and the ship is left at its
// start point without control. The waves come last, when the player can already steer.
void OneLevelRules::Launch() {
  LaunchShip();
  if (!SetTheScene()) return;
  FlyShipIn();
  GiveControl();
  SpawnWaves();
}

Template OneLevelRules::LevelWaves(int index) const { return level_.dbController->GetLevelByIndex(index); }

// `LevelWaves` is virtual, so boss mode checks its own list of levels here.
bool OneLevelRules::SetTheScene() {
  if (!LevelWaves(level_.levelIndex)) {
    level_.WinGameHandle();
    return false;
  }
  // Zones start at 1, so a row with zone 0 is raised to 1. Without a row the current zone stays as
  // it was.
  if (const Level* row = level_.dbController->GetLevelData(level_.levelIndex))
    GameUtils::currentZone = std::max(row->zoneIndex, 1);
  level_.LoadBackground();
  level_.gameScene->ShowShadown(kClear, 1.5f);
  return true;
}

// Puts the wallet's choice on the level just played, so that what reads it after the scene is gone
// finds that level.
void OneLevelRules::Leave() {
  Wallet().LevelChoose = level_.levelIndex;
  ModeRules::Leave();
}

// The fields left out keep the defaults of `DeathRules`; the base mode sets its own offers and
// tally instead.
DeathRules OneLevelRules::Deaths() const { return {.discounted = Data::HasPrenium()}; }

// Returns at once. The routine runs on the level and reaches `WinGameHandle` after five seconds of
// game time.
void OneLevelRules::OnLevelCleared() { level_.Start(FlyAwayToVictory()); }

Routine OneLevelRules::FlyAwayToVictory() {
  level_.ClaimWin();
  // Has to be asked before `SetLevelUnlocked` below moves the mark. With 7 as the unlocked level,
  // a win of 7 is logged and a replay of 3 is not.
  if (level_.levelIndex == Data::GetLevelUnlocked(Data::HardValue))
    Analytics::LogCurrentLevel(Data::HardValue, level_.levelIndex, true);
  co_await Seconds(2);

  level_.ActiveSlowMotion(false);
  Ref<PlayerShips> ships = PlayerShips::Player;
  ships->AllowControl(false);
  ItemContain::Instance->DespawnAll();
  EffectContainer::Instance->DespawnAll();
  // Three more seconds pass before the win is handled. A ship that could still take damage might
  // die in them, after the win was claimed.
  if (Ref ship = ships->CurrentShip()) {
    ship->StopCurrentWeapon();
    ship->canShoot = ship->canTakeDamage = false;
  }
  if (Ref partner = PlayerShips::Partner) {
    if (Ref ship = partner->CurrentShip()) ship->StopCurrentWeapon();
    partner->setShot(false);
  }
  co_await Seconds(1);

  // `InBack` makes the ship dip a little before it shoots up.
  ships->TweenAxis(Pose::Position, Axis::Y, 10, 1).SetEase(Ease::InBack);
  PlayEffect(MusicDatabase::Instance()->Player_flyAway);
  ships->setShot(false);
  Context::showPause = false;
  level_.gameScene->ShowShadown(kBlack, 3);
  co_await Seconds(2);

  // Stored before `WinGameHandle`, so the victory flow finds the next level already unlocked.
  Wallet().SetLevelUnlocked(level_.levelIndex + 1, Data::HardValue);
  level_.WinGameHandle();
  Data::CountTillShowRate.Add(1);
}

Template BossModeRules::LevelWaves(int index) const { return level_.dbController->GetBossModeLevel(index); }

// Replaces the weapon level with the full power of the ship chosen for boss mode. The id has to
// name a ship that the database knows.
void BossModeRules::Prepare() {
  level_.weaponLevel = level_.dbController->GetShipByID(Data::idShipStart_ModeBoss)->MaxPower();
}

void BossModeRules::GrantWin() {
  Wallet().SetModeClear_ModeGame(Wallet().LevelChoose, kAllModesPassed);
  Wallet().SetModeUnlock_ModeGame(Wallet().LevelChoose, kAllModesPassed, GameMode::BOSS_MODE);
}

// A match that has ended plays on as boss mode.

void CoopRules::Launch() {
  // The ship waits at its start point, and the boss with it, for the start that both phones share.
  SetTheScene();
}

// Takes the place of the steps that `OneLevelRules::Launch` does after the scene is set. It does
// not use `LaunchShip`, which would move the ship to y -10.
void CoopRules::StartSharedFight() {
  // The ship rises from where it waited, and the boss comes.
  PlayerShips::Player->AllowControl(false);
  PlayerShips::Player->StartGame();
  SpawnWaves();
  // The callback holds `this`, which stays valid because the rules live as long as the level it is
  // tied to.
  After(Seconds(2), {&level_, [this] { GiveControl(); }});
}

// The power is set first, so the WAITING status comes with this level's power already in place.
void CoopRules::ShipReady() {
  COOPData::SetShipPower(level_.weaponLevel);
  COOPData::ChangeStatusConnect(StatusConnect::WAITING);
}

// The partner may be gone by the time the message arrives, and then there is nothing to bring
// back. The node is switched on before `RestartGame` uses it.
void CoopRules::OnPartnerRespawned() {
  Ref partner = PlayerShips::Partner;
  if (!partner) return;
  partner->SetActive(true);
  EffectContainer::Instance->DespawnAll();
  partner->RestartGame();
}

// Once the match is over, this pauses like boss mode. During a match, a return or a lost
// connection does nothing, while a pause ends the match and leaves a box whose one answer leads to
// the map.
void CoopRules::OnPause(bool paused) {
  // A co-op fight cannot wait for one of its players.
  if (!Data::isDualPlayer) return BossModeRules::OnPause(paused);
  if (!paused || !Rooms::IsConnected()) return;
  COOPData::EndCoop();
  ConfirmBox::Setup()->AddMessageYes(Localization::Get("s_Error"), Localization::Get("s_OutDual"),
                                     {WholeRun(), [] { Context::LoadLevelAsyn("Choose"); }}, "Yes");
}

void CoopRules::OutOfRespawns() {
  // A player who is out of respawns waits for the partner, who may still win for both.
  if (!Data::isDualPlayer) return BossModeRules::OutOfRespawns();
  COOPData::ChangeStatusConnect(StatusConnect::DEAD);
}
