#pragma once

#include "core/events/game_event.h"
#include "core/kinds.h"
#include "level/flow/endless_levels.h"
#include "level/flow/level_phase.h"
#include "level/flow/level_powers.h"
#include "level/flow/life_counter.h"
#include "level/flow/mode_rules.h"

class MiniShipModelData;
class BackgroundContainer;
class BaseCharacter;
class BaseEnemy;
class BossContainer;
class DBController;
class DropChestInGameController;
class EnemiesContain;
class EnemyDatabase;
class GamePlayView;
class GameScene;
class GiftAttackController;
class InputManager;
class ItemGameManager;
class MiniShipContainer;
class PlayerCloneContainer;
class PlayerContainer;
class RockAttackController;

/// Runs a level: builds it, counts deaths, owns the bomb, max power and slow motion, and ends it in a win or a loss.
/// It holds the level's state; what depends on the game mode it asks of the mode's rules, the counting of deaths is
/// a `LifeCounter`'s, where the level stands is its `LevelPhase`, and the powers are `LevelPowers`. The bodies are in
/// gameplay_setup.cpp and gameplay_flow.cpp.
class GameplayController : public Component {
  LevelPhase phase_;  // before the readers of it below

 public:
  using GamePhase = LevelPhase::GamePhase;

  /// None outside a level.
  inline static Ref<GameplayController> Instance;
  /// How many kinds of ordinary enemy there are.
  inline static int EnemyNumber = 0;

  // The rest of the scene.
  Ref<GameScene> gameScene;
  Ref<GamePlayView> view;
  Ref<DBController> dbController;
  Ref<BackgroundContainer> backgroundController;
  Ref<PlayerContainer> playerContainer;
  Ref<PlayerCloneContainer> cloneContainer;  // the co-op partner
  Ref<MiniShipContainer> miniShipContainer;
  Ref<InputManager> inputManager;
  Ref<EnemiesContain> enemiesContain;
  Ref<BossContainer> bossContainer;
  Ref<ItemGameManager> itemGameManager;
  Ref<DropChestInGameController> dropChestInGameController;
  Ref<RockAttackController> rockAttackController;
  Ref<GiftAttackController> giftAttackController;
  Ref<Node> mapRoot;  // what formation grids are measured from
  Ref<Node> parentPoolBulletNotTrel;

  // By enemy kind.
  std::vector<TemplateOf<BaseEnemy>> enemys;
  std::vector<Ref<EnemyDatabase>> enemiesNormalDB;

  std::vector<Template> preloads;  // pooled before the first wave, so that it does not stutter
  Optional<Template> warningSignPrefab;
  LayerMask layerEnemyBullet;
  Ref<Node> bombObject, slowMotionObject;
  Ref<Animator> wingAnim;
  Ref<SpriteRenderer> wingAnim_sr;
  Ref<Sprite> wingAnim_default;
  Ref<AudioClip> slowMotionSound;
  bool SpawnLevel = true;  // false leaves the ship alone in the sky, for trying things out
  int zoneIndexDebug = 1;  // the zone then, and the background of boss mode

  // The state of the run.
  GameMode gameMode{};
  const GamePhase& GameplayPhase = phase_.Shown();  // moved by the phase's operations only
  int levelIndex = 0;                               // from 0
  Vec2 sceneSize{0};                                // of the view, in units
  const bool& isPlayerDead = phase_.ShipDown();     // the ship is down, as the phase counts it
  bool isActiveDeadAll = false;                     // the co-op end has been settled
  int weaponLevel = 0;
  bool isPowing = false;     // max power is running
  bool isHasPow = false;     // the equipped max-power item is still to be dropped
  bool isHasShield = false;  // the equipped shield has yet to save the ship
  int numBombDefaut = 0, numBombEquip = 0;
  int coin = 0;              // paid at the end
  float bonusCoin = 0;       // picked up
  bool isAgianTime = false;  // the difficulty just won had been cleared before

  // Kept by the waves.
  int totalWaveInLevel = 0, numWaveDone = 0;
  int totalEnemyInLevel = 0, numEnemySpawned = 0, numMiniShipDrop = 0;
  int waveSpawnChestVideo = 0;  // the main wave at whose start the chest drops
  bool isLevelBoss = false;

  // Bonuses of wingman skills.
  float percentIncreeScore = 0, percentIncreeCoin = 0;

  // Endless mode.
  float HP_Default = 1;  // every enemy's hit points
  float addBulletSpeed = 0;
  EndlessLevels endlessLevels;  // made, and its first zone drawn, with a level of any mode

  /// The lives and deaths of the run, which change only by the counter's operations.
  LifeCounter& Lives() { return lives_; }
  int life() const { return lives_.Life(); }
  int DeadTime() const { return lives_.DeadTime(); }  // deaths that count against the respawn limit
  int replayTime() const { return lives_.ReplayTime(); }
  int hearth2replay() const { return lives_.Asked(); }  // the respawn's price in crystals

  /// What enemies and bosses multiply their hit points by.
  float GetPercentRestLevel() const { return rules_->HitPointShare(); }
  /// How many counted deaths still offer a respawn.
  int TIME_SHOW_POPUP_RESPAWN() const { return rules_->Deaths().respawnOffers; }
  /// Deaths are free on the first few levels.
  bool DeathsCount() const { return rules_->Deaths().deathsCount; }
  /// Counted deaths that may still come before the one that ends the run: the hearts on the HUD, and the count that
  /// the respawn offer shows.
  int RespawnsLeft() const { return std::max(0, TIME_SHOW_POPUP_RESPAWN() - DeadTime()); }
  int NumBombUse() const { return numBombDefaut + numBombEquip; }
  float PercentIncreeASSquad() const { return powers_.SquadFireRate(); }
  void SetPercentIncreeASSquad(float percent) { powers_.SetSquadFireRate(percent); }
  /// Shows on the test level only.
  void DebugDamage(float damageBase, float damageLevelShip, int numLane, float currentDamage,
                   float currentDamagePerBullet);

  void PlayerUpgrade();
  void PlayerChangeWeapon(int nextShip);
  void OnPlayerEatMiniShip(int indexSpawn);
  /// Warns of a wave that enters from below.
  void OnWaveSpawnEvent(Vec2 posSpawnWave);
  /// Shows a warning sign on the edge of the screen nearest to the point.
  void SpawnAlert(Vec2 spawnPos);
  void IncreaseReplayTime() { lives_.PaidRespawn(); }
  /// The last wave or the boss is gone.
  void CallEndLevel();
  void WinGameHandle();
  void LoseGame();
  bool HasWon() const { return phase_.HasWon(); }
  /// The win holds unless the level was lost first.
  bool ClaimWin() { return phase_.ClaimWin(); }
  /// A co-op player let the respawn choice go: the level plays on without the ship until it ends.
  void RespawnGivenUp() { phase_.RespawnGivenUp(); }
  // For the defeat view's hints.
  bool IsNewShipUnlockBuyLevel() const;
  /// The wingman that this level's win unlocks, if any.
  Ref<MiniShipModelData> WingmanEarned() const;
  bool CheckHasUpgradeShip() const;

  void OnClickBombActive() { powers_.SetOffBomb(); }
  // In co-op.
  /// At the start time that both phones share: the ship rises and the boss comes.
  void StartCoopFight() { rules_->StartSharedFight(); }
  /// The partner respawned.
  void OnCloneRetry() { rules_->OnPartnerRespawned(); }
  void ActiveBoomClone() { powers_.SetOffPartnerBomb(); }
  /// Gives whether a bomb can be used.
  bool ActiveBombButton(bool active) { return powers_.ArmBomb(active); }
  void KillAllEnemyBullet() { powers_.KillAllEnemyBullet(); }
  void ActiveMaxPower(bool isActive) { powers_.MaxPower(isActive); }
  void PlayerActiveMaxPowerBuff() { ActiveMaxPower(true); }
  void OnClickSlowMotionActive() { powers_.StartSlowMotion(); }
  /// A marked enemy has died.
  void CompleteSlowMotion(Ref<BaseCharacter> target) { powers_.CompleteSlowMotion(target); }
  /// Shows or hides the button; hiding it also ends slow motion.
  void ActiveSlowMotion(bool isActive) { powers_.ShowSlowMotion(isActive); }

  void LoadBackground() { rules_->LoadBackground(); }
  ModeRules& Rules() const { return *rules_; }
  /// The level plays by the rules of this mode from now on.
  void ChooseRules(GameMode mode, bool coop);
  LevelPowers& Powers() { return powers_; }

 private:
  void Validate(Validator& validator) const override;
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  void InitAwake();
  void InitStart();
  void InitItem();
  void InitLevel();

  void OnMainWaveHandle(const GameEvent::OnAMainWaveStart& message);
  void OnEnemyDead(const GameEvent::OnAEnemyDead& message);
  void OnItemEat(const GameEvent::OnItemEat& message);
  void OnPlayerDeadth();
  void OfferRespawn();
  void OnRetry();

  std::unique_ptr<ModeRules> rules_ = std::make_unique<ModeRules>(*this);  // no mode until the set-up chooses one
  LifeCounter lives_;
  LevelPowers powers_{*this};
};
