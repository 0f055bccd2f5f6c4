// The endless run: its levels, its clock and kills, and the run that is stored to be continued.
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "data/data_manager.h"
#include "data/pellwick_data_manager.h"
#include "level/backdrop/background_container.h"
#include "level/flow/db_controller.h"
#include "level/flow/gameplay_controller.h"
#include "level/flow/mode_rules.h"
#include "level/hud/game_play_view.h"
#include "level/hud/game_scene.h"
#include "level/pickups/item_game_manager.h"

namespace {

namespace Data = PellwickDataManager;

constexpr int kWavesInEndlessLevel = 8;

// Both a fresh start and a lost run end here, so that the next run finds zeros and has nothing to
// continue. The two purchase values are not in the list; `Prepare` resets those itself.
void ForgetRun() {
  for (const StoredInt* stored : {&Data::endless_lastPlay_wave, &Data::endless_lastPlay_level, &Data::endless_lastPower,
                                  &Data::endless_lastScore, &Data::endless_lastCoin, &Data::endless_deadTime}) {
    stored->Set(0);
  }
}

}  // namespace

// The step is a tenth of the starting hit points, so they grow in a straight line and don't
// compound. `DifficultyEndless` 2 starts enemies at 3 with a step of 0.3, which makes 4.5 after
// five main waves.
void EndlessRules::Prepare() {
  level_.HP_Default = static_cast<float>(GameUtils::DifficultyEndless + 1);
  hitPointStep_ = 0.1f * level_.HP_Default;
  GameUtils::currentLevel = GameUtils::currentZone = -1;

  if (Data::Endless_reset) {
    ForgetRun();
    Data::endless_buyTime.Set(0);
    Data::endless_lastBuy.Set(-1);
  } else {
    ContinueRun();
  }

  level_.view->ShowEndlessRun(0, 0);
  // The clock advances only while the phase is PLAY, so time spent in other phases is not counted
  // as played.
  Every(Seconds(1), {&level_, [this] {
                       if (level_.GameplayPhase == GameplayController::GamePhase::PLAY)
                         level_.view->ShowEndlessRun(++secondsPlayed_, kills_);
                     }});
}

// Both totals are set one below the stored values, because `OnMainWave` and `NextLevel` count up
// before they use them. A stored wave of 17 needs ceil(17 / 8) = 3 levels, so a stored level of 2
// is raised to 3. The run then resumes with 16 waves and 2 levels behind it, and the next wave is
// announced as 17 again. The division is done in double, since whole numbers would drop the
// remainder before `ceil` sees it.
void EndlessRules::ContinueRun() {
  int lastWave = std::max(Data::endless_lastPlay_wave.Get(), 0);
  int levelsNeeded = SaturatedInt(std::ceil(static_cast<double>(lastWave) / kWavesInEndlessLevel));
  Data::endless_lastPlay_level.Set(std::max(Data::endless_lastPlay_level.Get(), levelsNeeded));
  totalWave_ = std::max(lastWave - 1, 0);
  totalLevel_ = Data::endless_lastPlay_level.Get() - 1;
  level_.gameScene->score = Data::endless_lastScore.Get();
  level_.weaponLevel = Data::endless_lastPower.Get();
  level_.coin = Data::endless_lastCoin.Get();
  level_.Lives().CarryDeaths(Data::endless_deadTime.Get());
}

void EndlessRules::Launch() {
  level_.itemGameManager->ManualLoadData(level_.dbController->GetEndlessItemRules());
  level_.Start(NextLevel());
}

// Runs for the first level and again after each cleared one. A ship still in the sky keeps flying,
// and only the waves and the background change around it.
Routine EndlessRules::NextLevel() {
  co_await Seconds(0.5f);
  // A ship that is down comes back by the respawn choice only.
  bool fliesIn = !level_.isPlayerDead && ShipIsAway();
  if (fliesIn) LaunchShip();

  ++totalLevel_;
  level_.addBulletSpeed += 0.15f;
  // A run that outlasts the campaign goes round it again.
  Ref<DBController> levels = level_.dbController;
  // The dealer gives indexes from 0 to 119 whatever the campaign's length. With 100 rows, 105
  // wraps to 5.
  GameUtils::currentLevel = level_.endlessLevels.Next() % static_cast<int>(levels->LevelDB->listLevel.size());
  Template waves = levels->GetLevelByIndex(GameUtils::currentLevel);
  // A level without waves could never be cleared, so the run ends here as a win.
  if (!waves) co_return level_.WinGameHandle();

  if (const Level* row = levels->GetLevelData(GameUtils::currentLevel)) GameUtils::currentZone = row->zoneIndex;
  Instantiate(waves);
  level_.LoadBackground();
  level_.gameScene->ShowShadown(kClear, 3);
  if (!fliesIn) co_return;

  co_await Seconds(1);
  FlyShipIn();
  co_await Seconds(1);
  GiveControl();
}

void EndlessRules::LoadBackground() { level_.backgroundController->ActiveOneBackground(0); }

void EndlessRules::Leave() {
  StoreRun();
  DataManager::preSceneName = "MainHome";
}

// A run without lives left is wiped, so only one left alive can be continued.
void EndlessRules::StoreRun() const {
  if (level_.life() <= 0) return ForgetRun();
  Data::endless_lastPlay_wave.Set(totalWave_);
  Data::endless_lastPlay_level.Set(totalLevel_);
  Data::endless_lastPower.Set(level_.weaponLevel);
  Data::endless_lastScore.Set(level_.gameScene->score);
  // Added in double because a float holds whole numbers exactly only up to 16,777,216, and a large
  // purse would lose coins.
  Data::endless_lastCoin.Set(SaturatedInt(static_cast<double>(level_.coin) + level_.bonusCoin));
  // Deaths are carried over only once a second main wave has begun.
  Data::endless_deadTime.Set(totalWave_ > 1 ? level_.DeadTime() : 0);
}

DeathRules EndlessRules::Deaths() const { return {.priceByDeaths = true}; }

// The count goes up before it is shown, so a fresh run opens with wave 1. The hit points rise on
// that first wave too.
void EndlessRules::OnMainWave(const GameEvent::OnAMainWaveStart& /*message*/) {
  Ref<Text> wave = level_.view->UI_text_WaveInfor;
  wave->text = std::to_string(++totalWave_);
  level_.gameScene->ShowMainText(wave->text, kBannerSeconds);
  level_.HP_Default += hitPointStep_;
}

void EndlessRules::OnKill() { level_.view->ShowEndlessRun(secondsPlayed_, ++kills_); }

void EndlessRules::BeforeRespawnChoice() { level_.gameScene->score = totalWave_; }

// Clearing a level doesn't end the run: the win comes only from `NextLevel`, when it finds no
// waves.
void EndlessRules::OnLevelCleared() { level_.Start(NextLevel()); }

void EndlessRules::GrantWin() { PayCoins(level_.coin, ""); }

void EndlessRules::RecordLoss() { Data::SaveDataEndless(secondsPlayed_, kills_, totalWave_, 0); }

void EndlessRules::OnVideoRespawn() const { Data::endless_lastBuy.Set(1); }

std::optional<float> EndlessRules::EnemyHitPoints() const { return level_.HP_Default; }

// The bonus grows by 0.15 a level. On the third level a speed of 2 becomes 2.45, while 4.8 would
// reach 5.25 and is held at 5.
float EndlessRules::EnemyBulletSpeed(float speed) const { return std::clamp(speed + level_.addBulletSpeed, 1.f, 5.f); }

// Clears the deaths both in the running level and in the store, and raises the flag that makes the
// next `Prepare` forget the run.
bool EndlessRules::RestartInPlace() {
  level_.Lives().CarryDeaths(0);
  Data::endless_deadTime.Set(0);
  Data::Endless_reset = true;
  return true;
}

// The coins picked up are paid as a run left alive carries them: whole coins, on top of those carried over. The kills
// are paid by the results.
void EndlessRules::CountDefeatCoins() {
  // A bonus of 7.9 adds 7. Call this once per defeat: `bonusCoin` is not cleared, so a second call
  // would add it again.
  level_.coin = SaturatedInt(static_cast<double>(level_.coin) + std::trunc(level_.bonusCoin));
}

double EndlessRules::CoinsOwed() const {
  return static_cast<double>(level_.coin) + std::trunc(level_.bonusCoin) + kills_;
}

void EndlessRules::ShowDefeat() { level_.gameScene->ActiveLoseGameEndless(secondsPlayed_, kills_, totalWave_); }
