#pragma once

#include <memory>
#include <optional>

#include "core/events/game_event.h"
#include "core/kinds.h"
#include "level/flow/life_counter.h"

class GameplayController;

/// The rules of a game mode: what the level's flow asks wherever the mode decides. One is chosen as the level is
/// built and lives as long as the level. The base is a mode with no flow of its own: it spawns nothing and never
/// ends by itself.
class ModeRules {
 public:
  static std::unique_ptr<ModeRules> For(GameMode mode, bool coop, GameplayController& level);

  explicit ModeRules(GameplayController& level) : level_(level) {}
  virtual ~ModeRules() = default;
  ModeRules(const ModeRules&) = delete;
  ModeRules& operator=(const ModeRules&) = delete;

  // Building the level.
  /// Before the ship and the pickups: what the mode carries into the level.
  virtual void Prepare() {}
  virtual bool ShowsWaveCount() const { return false; }
  virtual bool TakesUpgradeItem() const { return true; }
  /// The level played is the one chosen, which `GameUtils::currentLevel` names.
  virtual bool PlaysChosenLevel() const { return true; }
  /// The level's row of the level database gives it the music, background and tint of its zone.
  virtual bool DressedByItsRow() const { return false; }
  virtual int ShownWeaponLevel(int weaponLevel) const { return weaponLevel; }
  /// The waves of the level with this number; none where the mode has no such level.
  virtual Template LevelWaves(int /*index*/) const { return nullptr; }
  /// The ship starts as the one chosen for boss mode, and not as a rented one.
  virtual bool StartsInBossModeShip() const { return false; }
  /// The level's waves set when its upgrades drop; the mode does not set them itself.
  virtual bool WavesSetUpgradeDrops() const { return true; }
  /// The upgrades drop at random intervals spread over the level's enemies.
  virtual bool SpreadsUpgradesOverEnemies() const { return false; }
  /// Upgrades drop at all.
  virtual bool DropsUpgrades() const { return false; }
  /// The waves play shuffled, of the events only the rock showers, and whatever the difficulty.
  virtual bool ShufflesWaves() const { return false; }
  /// A boss level drops a chest to open with a video, a while after it starts.
  virtual bool BossLevelDropsChest() const { return false; }
  /// The ship is made.
  virtual void ShipReady() {}
  void PlayMusic() const;
  /// Brings in the ship and the waves.
  virtual void Launch() {}
  /// Only the ship, in the sky of the debug zone, for trying things out.
  void LaunchAlone();
  virtual void LoadBackground();
  /// In co-op, at the start time that both phones share.
  virtual void StartSharedFight() {}
  /// As the level is torn down.
  virtual void Leave();

  // While it runs.
  virtual void OnPause(bool paused);
  /// What enemies and bosses multiply their hit points by.
  virtual float HitPointShare() const { return 1; }
  /// A boss drops items as time goes by, and not only the one brought into the level.
  virtual bool DropsItemsByTime() const { return true; }
  /// A boss that a wave calls in drops what the call gives it.
  virtual bool BossDropsWhatItsCallGives() const { return false; }
  /// Once the intervals of the upgrades are used up, one drops after each last interval again.
  virtual bool UpgradesNeverRunOut() const { return false; }
  /// The hit points of every enemy, whatever its kind; none where they go by its kind and the level.
  virtual std::optional<float> EnemyHitPoints() const { return std::nullopt; }
  /// The speed of an enemy's bullets, from the one that its kind gives.
  virtual float EnemyBulletSpeed(float speed) const { return speed; }
  virtual DeathRules Deaths() const;
  virtual void OnMainWave(const GameEvent::OnAMainWaveStart& /*message*/) {}
  virtual void OnKill() {}
  /// The ship is down and the respawn choice is about to open.
  virtual void BeforeRespawnChoice() {}
  /// A respawn was paid with a video.
  virtual void OnVideoRespawn() const {}
  /// Coins that the level will pay besides those picked up.
  virtual double CoinsOwed() const { return 0; }
  virtual void OnPartnerRespawned() {}
  /// A death past the last respawn offer.
  virtual void OutOfRespawns();
  /// The last wave or the boss is gone.
  virtual void OnLevelCleared() {}

  // How it ends.
  Routine Victory();
  Routine Defeat();
  /// At once on a win: grants and stored progress.
  virtual void GrantWin() {}
  /// The news that the victory view waits for.
  virtual Routine ShowNews();
  /// Once the victory or the defeat view is up.
  virtual void AfterEndView() const {}
  virtual void RecordLoss() {}
  /// Sets the coins that a defeat pays.
  virtual void CountDefeatCoins() {}
  virtual void ShowDefeat();
  /// The defeat view measures the progress by the boss's health, and not by the waves.
  virtual bool DefeatShowsBossDamage() const { return false; }
  virtual bool DefeatShowsCoins() const { return true; }
  /// A ship to try may be offered after the defeat.
  virtual bool DefeatOffersShipTrial() const { return false; }
  /// The victory view shows the level's reward.
  virtual bool ShowsWinReward() const { return false; }
  /// The reward is one of the boss's treasures, drawn at random, and it is paid on every win, not only the first.
  virtual bool RewardsBossTreasure() const { return false; }
  /// The victory view offers coins for a video.
  virtual bool OffersBonusCoins() const { return false; }
  /// Gets ready to play again in the level's own scene; false where a restart goes back by the map.
  virtual bool RestartInPlace() { return false; }

 protected:
  static constexpr float kBannerSeconds = 2.5f;  // of the number of a main wave

  static void PayCoins(int amount, const std::string& action);

  // The steps of bringing in a level, in their order.
  /// The ship is not in the sky: it flew off at the end of a level, or is down.
  bool ShipIsAway() const;
  void LaunchShip();
  void FlyShipIn();
  void GiveControl();
  void SpawnWaves();

  GameplayController& level_;
};

/// A mode that plays one level, chosen before, and ends with the ship flying away.
class OneLevelRules : public ModeRules {
 public:
  using ModeRules::ModeRules;
  Template LevelWaves(int index) const override;
  bool DropsUpgrades() const override { return true; }
  void Launch() override;
  void Leave() override;
  DeathRules Deaths() const override;
  void OnLevelCleared() override;
  bool ShowsWinReward() const override { return true; }

 protected:
  /// Loads the level's look; false when its waves are missing, and the level was won at once.
  bool SetTheScene();

 private:
  Routine FlyAwayToVictory();
};

/// The campaign.
class CampaignRules final : public OneLevelRules {
 public:
  using OneLevelRules::OneLevelRules;
  bool DressedByItsRow() const override { return true; }
  bool SpreadsUpgradesOverEnemies() const override { return true; }
  bool BossLevelDropsChest() const override { return true; }
  void Launch() override;
  void LoadBackground() override;
  float HitPointShare() const override;
  bool BossDropsWhatItsCallGives() const override { return true; }
  DeathRules Deaths() const override;
  void OnMainWave(const GameEvent::OnAMainWaveStart& message) override;
  void GrantWin() override;
  Routine ShowNews() override;
  void AfterEndView() const override;
  void RecordLoss() override;
  void CountDefeatCoins() override;
  bool DefeatOffersShipTrial() const override { return true; }
  bool OffersBonusCoins() const override { return true; }

 private:
  void RecordPlay(bool isWin) const;
  void CheckUnLockShip() const;
  void CheckUnLockMiniShip() const;
};

/// A boss level on its own, flown at the ship's full power.
class BossModeRules : public OneLevelRules {
 public:
  using OneLevelRules::OneLevelRules;
  void Prepare() override;
  bool TakesUpgradeItem() const override { return false; }
  int ShownWeaponLevel(int weaponLevel) const override { return weaponLevel - 1; }
  Template LevelWaves(int index) const override;
  bool StartsInBossModeShip() const override { return true; }
  bool DropsItemsByTime() const override { return false; }
  void GrantWin() override;
  bool DefeatShowsBossDamage() const override { return true; }
  bool DefeatShowsCoins() const override { return false; }
  bool RewardsBossTreasure() const override { return true; }
};

/// Boss mode for two phones.
class CoopRules final : public BossModeRules {
 public:
  using BossModeRules::BossModeRules;
  void ShipReady() override;
  void Launch() override;
  void StartSharedFight() override;
  void OnPartnerRespawned() override;
  void OnPause(bool paused) override;
  void OutOfRespawns() override;
};

/// A run of levels drawn zone by zone, harder at every wave, until the ship is out of respawns.
class EndlessRules final : public ModeRules {
 public:
  using ModeRules::ModeRules;
  void Prepare() override;
  bool ShowsWaveCount() const override { return true; }
  bool PlaysChosenLevel() const override { return false; }
  bool WavesSetUpgradeDrops() const override { return false; }
  bool DropsUpgrades() const override { return true; }
  bool ShufflesWaves() const override { return true; }
  void Launch() override;
  void LoadBackground() override;
  void Leave() override;
  DeathRules Deaths() const override;
  void OnMainWave(const GameEvent::OnAMainWaveStart& message) override;
  bool UpgradesNeverRunOut() const override { return true; }
  std::optional<float> EnemyHitPoints() const override;
  float EnemyBulletSpeed(float speed) const override;
  void OnKill() override;
  void BeforeRespawnChoice() override;
  void OnLevelCleared() override;
  void GrantWin() override;
  void RecordLoss() override;
  void ShowDefeat() override;
  void OnVideoRespawn() const override;
  bool RestartInPlace() override;
  /// The coins that the run carried over and, at its end, one for each kill.
  double CoinsOwed() const override;

 private:
  void ContinueRun();
  void StoreRun() const;
  Routine NextLevel();

  int totalWave_ = 0, totalLevel_ = 0;
  int kills_ = 0, secondsPlayed_ = 0;
  float hitPointStep_ = 0.1f;  // added to the level's `HP_Default` at each wave
};
