#pragma once

#include <memory>
#include <optional>

#include "core/events/game_event.h"
#include "core/kinds.h"
#include "level/flow/life_counter.h"

class GameplayController;

/// What a mode says about its level where the modes differ only by a constant: one row for each mode, written where
/// the mode is chosen. A field left out has the answer of a mode with no flow of its own.
struct ModeFacts {
  // Building the level.
  /// The HUD shows the number of the wave, and the run's clock and kills, in place of the score.
  bool showsWaveCount = false;
  /// The upgrade brought into the level raises the weapon level.
  bool takesUpgradeItem = true;
  /// The level played is the one chosen, which `GameUtils::currentLevel` names.
  bool playsChosenLevel = true;
  /// The level's row of the level database gives it the music, background and tint of its zone.
  bool dressedByItsRow = false;
  /// Added to the weapon level where the HUD shows it.
  int shownWeaponLevelOffset = 0;
  /// The ship starts as the one chosen for boss mode, and not as a rented one.
  bool startsInBossModeShip = false;
  /// The level's waves set when its upgrades drop; the mode does not set them itself.
  bool wavesSetUpgradeDrops = true;
  /// The upgrades drop at random intervals spread over the level's enemies.
  bool spreadsUpgradesOverEnemies = false;
  /// Upgrades drop at all.
  bool dropsUpgrades = false;
  /// The waves play shuffled, of the events only the rock showers, and whatever the difficulty.
  bool shufflesWaves = false;
  /// A boss level drops a chest to open with a video, a while after it starts.
  bool bossLevelDropsChest = false;

  // While it runs.
  /// A boss drops items as time goes by, and not only the one brought into the level.
  bool dropsItemsByTime = true;
  /// A boss that a wave calls in drops what the call gives it.
  bool bossDropsWhatItsCallGives = false;
  /// Once the intervals of the upgrades are used up, one drops after each last interval again.
  bool upgradesNeverRunOut = false;

  // How it ends.
  /// The defeat view measures the progress by the boss's health, and not by the waves.
  bool defeatShowsBossDamage = false;
  bool defeatShowsCoins = true;
  /// A ship to try may be offered after the defeat.
  bool defeatOffersShipTrial = false;
  /// The victory view shows the level's reward.
  bool showsWinReward = false;
  /// The reward is one of the boss's treasures, drawn at random, and it is paid on every win, not only the first.
  bool rewardsBossTreasure = false;
  /// The victory view offers coins for a video.
  bool offersBonusCoins = false;
};

/// The rules of a game mode: what the level's flow asks wherever the mode decides, its facts and what it does in a way
/// of its own. One is chosen as the level is built and lives as long as the level. The base is a mode with no flow
/// of its own: it spawns nothing and never ends by itself.
class ModeRules {
 public:
  static std::unique_ptr<ModeRules> For(GameMode mode, bool coop, GameplayController& level);

  explicit ModeRules(GameplayController& level, const ModeFacts& facts = {}) : level_(level), facts_(facts) {}
  virtual ~ModeRules() = default;
  ModeRules(const ModeRules&) = delete;
  ModeRules& operator=(const ModeRules&) = delete;

  const ModeFacts& Facts() const { return facts_; }

  // Building the level.
  /// Before the ship and the pickups: what the mode carries into the level.
  virtual void Prepare() {}
  /// The waves of the level with this number; none where the mode has no such level.
  virtual Template LevelWaves(int /*index*/) const { return nullptr; }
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
  /// Coins that the level will pay: those picked up, and whatever else the mode pays.
  virtual double CoinsOwed() const;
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

 private:
  const ModeFacts facts_;
};

/// A mode that plays one level, chosen before, and ends with the ship flying away.
class OneLevelRules : public ModeRules {
 public:
  using ModeRules::ModeRules;
  Template LevelWaves(int index) const override;
  void Launch() override;
  void Leave() override;
  DeathRules Deaths() const override;
  void OnLevelCleared() override;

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
  void Launch() override;
  void LoadBackground() override;
  float HitPointShare() const override;
  DeathRules Deaths() const override;
  void OnMainWave(const GameEvent::OnAMainWaveStart& message) override;
  void GrantWin() override;
  Routine ShowNews() override;
  void AfterEndView() const override;
  void RecordLoss() override;
  void CountDefeatCoins() override;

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
  Template LevelWaves(int index) const override;
  void GrantWin() override;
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
  void Launch() override;
  void LoadBackground() override;
  void Leave() override;
  DeathRules Deaths() const override;
  void OnMainWave(const GameEvent::OnAMainWaveStart& message) override;
  std::optional<float> EnemyHitPoints() const override;
  float EnemyBulletSpeed(float speed) const override;
  void OnKill() override;
  void BeforeRespawnChoice() override;
  void OnLevelCleared() override;
  void GrantWin() override;
  void RecordLoss() override;
  void CountDefeatCoins() override;
  void ShowDefeat() override;
  void OnVideoRespawn() const override;
  bool RestartInPlace() override;
  /// The coins that the run carried over, those picked up and, at its end, one for each kill.
  double CoinsOwed() const override;

 private:
  void ContinueRun();
  void StoreRun() const;
  Routine NextLevel();

  int totalWave_ = 0, totalLevel_ = 0;
  int kills_ = 0, secondsPlayed_ = 0;
  float hitPointStep_ = 0.1f;  // added to the level's `HP_Default` at each wave
};
