// The campaign's rules: its levels' looks, free deaths, grants and unlocks.
#include "core/helpers/helper.h"
#include "core/popups/base_scenes.h"
#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/root/root_parts.h"
#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"
#include "data/ships/mini_ship_data.h"
#include "data/ships/shop_data.h"
#include "data/user_profile.h"
#include "level/backdrop/background_container.h"
#include "level/flow/db_controller.h"
#include "level/flow/gameplay_config.h"
#include "level/flow/gameplay_controller.h"
#include "level/flow/mode_rules.h"
#include "level/hud/game_scene.h"
#include "level/pickups/drop_chest_in_game_controller.h"
#include "level/pickups/item_game_manager.h"
#include "menus/home/tut_controller.h"
#include "rewards/vip/vip_controller.h"
#include "services/analytics.h"
#include "shop/offers/sale_manager_controller.h"
#include "shop/offers/segment_user_controller.h"
#include "shop/offers/slot_sale_scene_controller.h"

namespace {

namespace Data = PellwickDataManager;

// The highest progress a win can store for a level.
constexpr int kAllModesPassed = 4;

/// Now and then, a player who keeps losing the newest level gets better drops.
bool IsLuckyLevel(int levelIndex) {
  // All three conditions must hold: enough plays, the newest unlocked level, and the draw. The
  // draw stands last, so it is made only when the other two are met.
  return Data::GetLevelPlayTime(levelIndex, Data::HardValue) >= GameplayConfig::TIME_REPLAY_TO_LUCKY &&
         levelIndex == Data::GetLevelUnlocked(Data::HardValue) &&
         Random::Range(0, 100) <= GameplayConfig::LUCKY_PERCENT;
}

/// The coins a level pays for what it earned, raised by the VIP bonus, halves up.
int WithVipBonus(float earned) {
  // Dividing by 100.f keeps the fraction of a whole percentage. With a bonus of 50, 25 earned
  // coins become 37.5 and pay 38.
  return MathUtils::DecimalRoundingToInt(earned * (1 + VipController::PercentCoinEarnLevel.Get() / 100.f));
}

}  // namespace

void CampaignRules::Launch() {
  Context::CurrentSelectItem = ItemType::None;
  Ref sales = GameController::instance->saleManagerController;
  sales->SetNumTurnPlaySellShip(sales->NumTurnPlaySellShip() + 1);
  // Decided before the base launch, so that the flag is in place by the time the level gets going.
  level_.itemGameManager->luckyLevel = IsLuckyLevel(level_.levelIndex);
  OneLevelRules::Launch();
  // Replays of levels below the campaign's progress are left out of this log.
  if (level_.levelIndex >= Data::GetLevelUnlocked(Data::HardValue))
    Analytics::LogCurrentLevel(Data::HardValue, level_.levelIndex, false);
}

void CampaignRules::LoadBackground() {
  // There is no row when no level is to be spawned, or when the test scene plays an index outside
  // the table. The debug zone then picks the background, counted from 1, so zone 3 shows
  // background 2, and no tint is applied.
  const Level* row = level_.SpawnLevel ? level_.dbController->GetLevelData(level_.levelIndex) : nullptr;
  level_.backgroundController->ActiveOneBackground(row ? row->backgroundID : level_.zoneIndexDebug - 1);
  if (row) level_.backgroundController->TintForZone(row->zoneIndex);
}

// Turns the segment's reduction into a factor: 20 percent gives 0.8, and 0 leaves hit points
// whole.
float CampaignRules::HitPointShare() const {
  float percent = GameController::instance->segmentUserController->GetReduceLevelUser(
      level_.levelIndex, GameMode::MISSION, Wallet().Difficulty());
  return 1 - percent / 100;
}

// The VIP bonus adds to the base rules' offers. Respawns come at once only while progress is 0,
// and deaths count only once progress is past the free level: with `levelRespawnFree` at 2,
// progress 2 is still free and 3 counts.
DeathRules CampaignRules::Deaths() const {
  int unlocked = Data::GetLevelUnlocked(Data::HardValue);
  return {.respawnOffers = OneLevelRules::Deaths().respawnOffers + VipController::IncreeNumRespawn.Get(),
          .respawnsAtOnce = unlocked == 0,
          .deathsCount = unlocked > GameController::instance->tutController->levelRespawnFree,
          .discounted = Data::HasPrenium()};
}

void CampaignRules::OnMainWave(const GameEvent::OnAMainWaveStart& message) {
  level_.gameScene->ShowMainText(fmt::format("{}/{}", message.currentWave, message.totalWave), kBannerSeconds);
  if (message.currentWave == level_.waveSpawnChestVideo && !level_.isLevelBoss)
    level_.dropChestInGameController->DropChestVideo();
}

// Wins and losses are both recorded under the same level, mode and difficulty that `HitPointShare`
// asks about.
void CampaignRules::RecordPlay(bool isWin) const {
  GameController::instance->segmentUserController->SetAmountLoseUser(level_.levelIndex, GameMode::MISSION,
                                                                     Wallet().Difficulty(), isWin);
}

void CampaignRules::GrantWin() {
  RecordPlay(/*isWin=*/true);
  if (UserProfile::IsLogFirst.Get() == 0) UserProfile::IsLogFirst.Set(-1);
  if (!GameController::instance->isTestLevel) level_.dropChestInGameController->WinLevelResetChestVideo();

  ModePlay mode = Wallet().Difficulty();
  int chosen = Wallet().LevelChoose;
  // Must be read before the end of this method raises the stored progress, or a first win would
  // pass for a replay.
  bool isReplay = level_.isAgianTime = mode < Wallet().GetModeUnlock(chosen);
  // A replay earns only the bonus coins. With 30 bonus coins and a level reward of 100, a first
  // win earns 130 and a replay 30, before the VIP bonus.
  float earned = level_.bonusCoin + static_cast<float>(isReplay ? 0 : level_.coin);
  // Up to here `coin` is the level's reward, from here on the payout. A second run would take the
  // payout for the reward.
  level_.coin = WithVipBonus(earned);
  PayCoins(level_.coin, mode == ModePlay::Hard     ? StringHelper::ACTION_EARN_MISSION_MODE_HARD
                        : mode == ModePlay::Normal ? StringHelper::ACTION_EARN_MISSION_MODE_NORMAL
                                                   : StringHelper::ACTION_EARN_MISSION_MODE_EASY);
  // A replay has its coins by now and opens nothing.
  if (isReplay) return;

  if (mode == ModePlay::Easy) {
    Analytics::SetUserProperty("current_level", std::to_string(level_.levelIndex + 1));
    GameController::instance->slotSaleSceneController->CheckCanHasLimitedOffer(chosen + 1);
  }
  // Stores one step past the mode just won, up to the cap: mode value 1 stores 2, and value 3 or
  // above stores 4.
  Wallet().SetModeUnlock(chosen, std::min(static_cast<int>(mode) + 1, kAllModesPassed));
}

Routine CampaignRules::ShowNews() {
  // One popup at a time: the news of a new ship, then of a new wingman.
  CheckUnLockShip();
  co_await BaseScenes::PopupsClosed();
  CheckUnLockMiniShip();
  co_await BaseScenes::PopupsClosed();
}

// Relies on `GrantWin` having stored the difficulty just passed, because `GetUnlockShip` compares
// each ship with that stored progress.
void CampaignRules::CheckUnLockShip() const {
  // The lookup below gives none for a level that earns no ship, and its result is used at once, so
  // this test has to come first.
  if (!level_.IsNewShipUnlockBuyLevel()) return;
  Ref ship = level_.dbController->GetUnlockShip(level_.levelIndex);
  ship->UnLockShip();
  level_.gameScene->ActiveNewShipPanel(ship);
  Data::HasShipUnlocked.Set(true);
  Data::SetShipIsNew(ship->ID, true);
}

void CampaignRules::CheckUnLockMiniShip() const {
  Ref wingman = level_.WingmanEarned();
  if (!wingman) return;
  wingman->UnLockShip();
  level_.gameScene->ActiveNewMSPanel(wingman);
  Data::HasMiniShipUnlocked.Set(true);
  Data::SetMiniShipIsNew(wingman->ID, true);
}

void CampaignRules::AfterEndView() const {
  GameController::instance->saleManagerController->ShowPopupEndGame(level_.levelIndex);
}

void CampaignRules::RecordLoss() { RecordPlay(/*isWin=*/false); }

// A lost mission pays the coins that the HUD counted as picked up, so that the defeat view shows what was earned.
void CampaignRules::CountDefeatCoins() { level_.coin = WithVipBonus(level_.bonusCoin); }
