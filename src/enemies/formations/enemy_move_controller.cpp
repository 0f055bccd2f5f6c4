/*
 * Flies a group of enemies from spawn to its end and counts them out. One routine spawns and
 * launches them in turn, while a second lets random members shoot. The end of a start path and a
 * death both update `enemyPass` and `enemyDead`, then go through `CheckProgress`, which decides
 * whether the grid hears that the group is in or the whole group is over. A group with a grid has
 * to be bound before its first launch, because seating, shields and paths all depend on
 * `myEnemyHouse`.
 */
#include "enemies/formations/enemy_move_controller.h"

#include "core/patterns/simple_pool.h"
#include "core/root/game_utils.h"
#include "core/root/root_parts.h"
#include "data/enemy_database.h"
#include "data/user_profile.h"
#include "enemies/base_enemy.h"
#include "enemies/formations/enemy_house_controller.h"
#include "level/flow/gameplay_controller.h"
#include "level/waves/enemies_contain.h"
#include "level/waves/wave_contain_manager.h"
#include "player/wingmen/mini_ship_container.h"

FIELDS(DropItemInfo, enemyIndex, itemDropConfig);
COMPONENT(EnemyMoveController, Component, enemieIdsOnWave, enemiesSameForWave, overrideHP, HPMultiValue,
          BulletSpeedMultiValue, startMoveNodesData, endMoveNodesData, speedMove, rotationSpeed, moveOffset,
          moveSameTime, numOfTurnaway, houseAssetPosition, maxBulletCanShoot, shootStartDelay, shootUpdateTime,
          shootPercent, dropChangeShipItem, dropMaxPowerItem, dropChangeMiniShipItem, dropItemInfo);
COMPONENT(EnemyMoveWaveController, Component, speedMove);

using enum EnemyMoveController::EnemyMovePhase;

namespace {

constexpr int kRandomId = -1;
constexpr float kWarningTime = 1;  // seconds from the warning sign to the first enemy

// Ids 0 and 1 both give kind 0, and id 3 gives kind 2. The result is capped at the last kind, so
// an id that is too large still spawns something.
int KindOf(int id) {
  int kind = id == kRandomId ? Random::Range(6, 20) : std::max(0, id - 1);
  return std::min(kind, GameplayController::EnemyNumber - 1);
}

void GiveDrops(Ref<BaseEnemy> enemy, const ItemDropConfig& drops) {
  enemy->itemDropConfig = drops;
  enemy->itemDropConfig.isActive = true;
}

}  // namespace

void EnemyMoveController::OnCreate() {
  if (startMoveNodesData.pathArray.empty() || enemieIdsOnWave.empty()) Destroy();
}

void EnemyMoveController::Bind(Ref<EnemyHouseController> house, int place, int total) {
  myEnemyHouse = house;
  _spawnIndex = place;
  _spawnIndexTotal = total;
}

Routine EnemyMoveController::SpawnEnemies() {
  // Both carriers are drawn before anything spawns. The -1 matches no index, so without the flag
  // nobody carries the item.
  int shipCarrier = dropChangeShipItem ? Random::Range(0, EnemyCount()) : -1;
  int wingmanCarrier = dropChangeMiniShipItem ? Random::Range(0, EnemyCount()) : -1;

  // The delay is spent once for the whole group and zeroed, because the same path data goes to
  // `MoveByPath` for each enemy and again for a leader that turns round.
  co_await Seconds(std::exchange(startMoveNodesData.delay, 0));
  GameplayController::Instance->OnWaveSpawnEvent(Position());
  co_await Seconds(kWarningTime);
  if (maxBulletCanShoot != 0) Start(ShootBullet());

  for (int index = 0; index < EnemyCount(); ++index) {
    Ref enemy = SpawnEnemy(index);
    enemy->isDropChangeShipItem = index == shipCarrier;
    enemy->isDropChangeMiniShipItem = index == wingmanCarrier;
    for (const DropItemInfo& drop : dropItemInfo) {
      if (drop.enemyIndex == index) GiveDrops(enemy, drop.itemDropConfig);
    }
    Launch(enemy, index);
    co_await Seconds(SpawnGap());
  }
}

Ref<BaseEnemy> EnemyMoveController::SpawnEnemy(int index) {
  Ref level = GameplayController::Instance;
  // With a shared id of -1 the kind is still drawn for each enemy, so such a group can be mixed.
  int kind = KindOf(enemieIdsOnWave[enemiesSameForWave ? 0 : index]);
  Ref enemy = SimplePool::Spawn(level->enemys.at(kind));
  // The enemy comes from a pool and may have flown before, so its data, parent, state and hit
  // points are set again at each spawn.
  enemy->LoadData(level->enemiesNormalDB.at(kind), BulletSpeedMultiValue);
  enemy->myMoveParent = this;
  enemy->OnFirstFrame();
  enemy->ResetEnemy();
  enemy->MultiHP(overrideHP, HPMultiValue);
  enemy->SetPosition(ManualStartPos ? ManualStartPos->Position() : Position());
  EnemiesContain::Instance->AddActive(enemy);
  if (Ref level = GameplayController::Instance) level->miniShipContainer->EnemySpawnCheckDropItemMS();
  enemies.push_back(enemy);
  return enemy;
}

void EnemyMoveController::Launch(Ref<BaseEnemy> enemy, int index) {
  enemy->currentMovePhase = StartPhase;
  enemy->speedMove = speedMove;
  enemy->rotationSpeed = rotationSpeed;
  enemy->haveHouse = bool(myEnemyHouse);
  // An enemy bound for the grid holds its fire until it is seated. One without a grid may shoot
  // from the start, provided the group shoots at all.
  enemy->canShoot = !myEnemyHouse && maxBulletCanShoot != 0;
  enemy->canTakeDamage = !myEnemyHouse || myEnemyHouse->canTakeDamOnFlyIn;
  enemy->ShieldObject(!enemy->canTakeDamage);
  // Seating comes before the flight because `FlyStartPath` reads `housePosition`.
  if (myEnemyHouse && index < std::ssize(houseAssetPosition)) myEnemyHouse->Seat(enemy, houseAssetPosition[index]);
  FlyStartPath(enemy, false);
}

void EnemyMoveController::FlyStartPath(Ref<BaseEnemy> enemy, bool flipX) {
  BaseEnemy::OnArrive done{this, &EnemyMoveController::OnEnemyMoveStartPathDone};
  if (myEnemyHouse) {
    enemy->MoveByPath(startMoveNodesData, enemy->housePosition, done, flipX);
  } else {
    enemy->MoveByPath(startMoveNodesData, done, flipX);
  }
}

float EnemyMoveController::SpawnGap() const {
  float gap = std::max(moveOffset, myEnemyHouse ? 0.01f : 0.2f);
  if (!myEnemyHouse || moveSameTime) return gap;
  return 2 * gap + 5 * Time::Delta() * _spawnIndexTotal / _spawnIndex;  // so that the groups fall out of step
}

Routine EnemyMoveController::ShootBullet() {
  int percent = shootPercent + Root().configHP->ShootPercent(Wallet().LevelChoose);
  co_await Seconds(shootStartDelay);
  // Only shots fired are counted. A chance lost to the draw, or to a picked enemy that may not
  // shoot, costs time but none of the allowance.
  for (int shots = 0; maxBulletCanShoot == -1 || shots < maxBulletCanShoot;) {
    co_await Seconds(shootUpdateTime);
    // A draw equal to `percent` still fires, so 0 does not silence the group; `maxBulletCanShoot`
    // does that.
    if (Random::Range(0, 100) > percent || enemies.empty()) continue;
    Ref enemy = Random::Pick(enemies);
    if (!enemy || !enemy->IsActive() || !enemy->canShoot) continue;
    enemy->ShootWithEffect();
    ++shots;
  }
}

// The grid wins over an end path: a group that has both seats its enemies and leaves the end path
// unflown.
EnemyMoveController::EnemyMovePhase EnemyMoveController::nextMoveState() const {
  return myEnemyHouse ? HousePhase : endMoveNodesData.pathArray.empty() ? StartPhase : EndPhase;
}

void EnemyMoveController::OnEnemyMoveStartPathDone(Ref<BaseEnemy> enemy) {
  enemy->ShieldObject(false);
  enemy->currentMovePhase = nextMoveState();
  enemy->canShoot = nextMoveState() != StartPhase;
  switch (nextMoveState()) {
    case EndPhase:
      // No callback is passed, so the end of this path changes no count. From here the enemy
      // leaves the group by being killed.
      enemy->MoveByPath(endMoveNodesData, nullptr, false);
      break;
    case HousePhase:
      enemy->canTakeDamage = true;
      ++enemyPass;
      break;
    case StartPhase:
      // An enemy that flies off counts as dead, or the group could never end. Adding the number
      // erased keeps one that is no longer listed from being counted.
      enemyDead += std::erase(enemies, enemy);
      EnemiesContain::Instance->Retire(enemy);
      break;
  }
  CheckProgress();
}

void EnemyMoveController::OnEnemyDead(Ref<BaseEnemy> enemy) {
  if (!std::erase(enemies, enemy)) return;  // it has been through the pool since it flew with this group
  _vector3_lastEKill = enemy->Position();
  ++enemyDead;
  // A seated enemy moves from one count to the other, leaving their sum as it was. With 3 seated
  // and 1 dead of 5, killing a seated one gives 2 + 2, still 4, so the group goes on waiting for
  // its last flier.
  if (enemy->currentMovePhase == HousePhase) --enemyPass;
  if (myEnemyHouse) {
    // The leader is the earliest spawned enemy still listed. Each kill uses up one turn, and only
    // groups without a grid do this.
    myEnemyHouse->Unseat(enemy);
  } else if (numOfTurnaway > 0 && !enemies.empty() && enemies.front()->IsAlive()) {
    --numOfTurnaway;
    FlyStartPath(enemies.front(), true);
  }
  CheckProgress();
}

void EnemyMoveController::CheckProgress() {
  // `EnemyCount` is the planned number, so enemies yet to spawn keep the group open. Total loss is
  // tested first, since a wiped-out group also satisfies the second sum.
  if (enemyDead == EnemyCount()) {
    ClearThisMove();
  } else if (myEnemyHouse && enemyPass + enemyDead == EnemyCount()) {
    // If 4 are seated and 1 is dead, the sum drops from 5 to 1. Each later kill lowers `enemyPass`
    // below zero as it raises `enemyDead`, so the sum stays at 1.
    enemyPass = 0;  // so the sum never comes up again
    myEnemyHouse->OnEnemyMoveCtrlEnd();
  }
}

// The position is that of the last kill. If the last enemies flew off instead, it is an earlier
// kill's, or zero when there was none.
void EnemyMoveController::ClearThisMove() {
  if (myEnemyHouse) {
    myEnemyHouse->Get<WaveContainManager>()->OnChildClear(_vector3_lastEKill);
  } else {
    GameUtils::RaiseMessage(GameEvent::OnAWaveClear{.waveType = 1, .pos = _vector3_lastEKill, .enemyKillPercent = 1});
  }
  Destroy();
}

void EnemyMoveController::Validate(Validator& validator) const {
  if (!validator.Require(EnemyCount() > 0 && !startMoveNodesData.pathArray.empty(), "needs enemies and a start path"))
    return;
  validator.Require(speedMove > 0, "its enemies would never arrive");
  // The parent is asked because `myEnemyHouse` stays unset until `Bind`.
  if (Parent() && Parent()->Get<EnemyHouseController>()) {
    validator.Require(std::ssize(houseAssetPosition) == EnemyCount(), "needs a slot for every enemy");
  } else if (endMoveNodesData.pathArray.empty()) {
    validator.Require(!Camera::View().Contains(startMoveNodesData.pathArray.back()),
                      "its enemies would vanish on screen");
  } else {
    validator.Require(
        endMoveNodesData.loopValue == kForever || Camera::View().Contains(endMoveNodesData.pathArray.back()),
        "an end path must loop, or end on screen");
  }
}

// Launches copy the speed at least `kWarningTime` after a group starts, so it does not matter
// whether the groups or this parent run their first frame earlier.
void EnemyMoveWaveController::OnFirstFrame() {
  for (Ref child : Children()) {
    if (Ref group = child->Get<EnemyMoveController>()) group->speedMove = speedMove;
  }
}
