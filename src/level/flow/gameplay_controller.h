#pragma once

#include "core/kinds.h"
#include "level/flow/endless_levels.h"
#include "core/events/game_event.h"

class MiniShipModelData;
class BackgroundContainer;
class BaseCharacter;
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
/// The bodies are in gameplay_setup.cpp, gameplay_flow.cpp and gameplay_powers.cpp.
class GameplayController : public Component {
 public:
  enum class GamePhase { PLAY, END };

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
  GamePhase GameplayPhase = GamePhase::PLAY;
  int levelIndex = 0;  // from 0
  Vec2 sceneSize{0};   // of the view, in units
  int life = 1;
  int DeadTime = 0;       // deaths that count against the respawn limit
  int replayTime = 1;     // the number of the next paid respawn
  int hearth2replay = 1;  // its price in crystals
  bool isPlayerDead = false;
  bool isActiveDeadAll = false;  // the co-op end has been settled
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

  /// What enemies and bosses multiply their hit points by.
  float GetPercentRestLevel() const;
  /// How many counted deaths still offer a respawn.
  int TIME_SHOW_POPUP_RESPAWN() const;
  /// Deaths are free on the first few levels.
  bool DeathsCount() const;
  int NumBombUse() const { return numBombDefaut + numBombEquip; }
  float PercentIncreeASSquad() const { return percentIncreeASSquad_; }
  void SetPercentIncreeASSquad(float percent);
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
  void IncreaseReplayTime() { ++replayTime; }
  /// The last wave or the boss is gone.
  void CallEndLevel();
  void WinGameHandle();
  void LoseGame();
  bool HasWon() const { return ending_ == Ending::Won; }
  // For the defeat view's hints.
  bool IsNewShipUnlockBuyLevel() const;
  /// The wingman that this level's win unlocks, if any.
  Ref<MiniShipModelData> WingmanEarned() const;
  bool CheckHasUpgradeShip() const;

  void OnClickBombActive();
  // In co-op.
  /// At the start time that both phones share: the ship rises and the boss comes.
  void StartCoopFight();
  /// The partner respawned.
  void OnCloneRetry();
  /// The partner set off a bomb: the same blast, none spent here.
  void ActiveBoomClone();
  /// Gives whether a bomb can be used.
  bool ActiveBombButton(bool active);
  void KillAllEnemyBullet();
  void ActiveMaxPower(bool isActive);
  void PlayerActiveMaxPowerBuff() { ActiveMaxPower(true); }
  void OnClickSlowMotionActive();
  /// A marked enemy has died.
  void CompleteSlowMotion(Ref<BaseCharacter> target);
  /// Shows or hides the button; hiding it also ends slow motion.
  void ActiveSlowMotion(bool isActive);

 private:
  enum class Ending { None, Won, Lost };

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
  void InitEndlessRun();
  void StoreEndlessRun() const;
  void LaunchShip();
  void SpawnWaves();
  void FlyShipIn();
  void GiveControl();
  void DoSpawnLevel();
  Routine DoSpawnLevelEndless();
  void LoadBackground();

  void OnMainWaveHandle(const GameEvent::OnAMainWaveStart& message);
  void OnEnemyDead(const GameEvent::OnAEnemyDead& message);
  void OnItemEat(const GameEvent::OnItemEat& message);
  void OnPlayerDeadth();
  int RespawnPrice() const;
  void OfferRespawn();
  void OnRetry();
  Routine WinLevelMissionMode();
  Routine DoWinGame();
  void GrantMissionWin();
  void CheckUnLockShip();
  void CheckUnLockMiniShip();
  Routine DoLoseGame();

  void AddBoomWhenRespawn();
  void ShowWings();
  void ApplyFireRate() const;
  Routine RunMaxPower();
  void EndSlowMotion();

  Ending ending_ = Ending::None;  // the first one holds
  float percentIncreeASSquad_ = 0;
  Task maxPower_, slowMotion_;
  std::vector<Ref<BaseCharacter>> lstEnemyTarget_;  // marked by slow motion
  float timeSlowMotion_ = 0;                        // when it can be used again

  EndlessLevels endlessLevels_;
  int endlessTotalWave_ = 0, endlessTotalLevel_ = 0;
  int killEnemies_ = 0, timePlay_ = 0;
  float HP_Delta_ = 0.1f;  // added to `HP_Default` at each wave
};
