#pragma once

#include "level/pickups/item_drop_config.h"
#include "level/waves/flight_group.h"
#include "level/waves/path_data.h"

class BaseEnemy;
class EnemyHouseController;

/// What one enemy of a group drops as it is hurt.
struct DropItemInfo {
  int enemyIndex = 0;  // its place in the group
  ItemDropConfig itemDropConfig;
};

/// A flight group: enemies that set out from this node one after another along the start path. At its end each takes
/// its seat in the grid, flies the end path or leaves play. The node is destroyed when they are all gone.
class EnemyMoveController : public Component, public FlightGroup {
 public:
  NESTED_ENUM(EnemyMovePhase, StartPhase, HousePhase, EndPhase);

  std::vector<int> enemieIdsOnWave;  // an id is a kind + 1; -1 is any late kind
  bool enemiesSameForWave = true;    // they all take the first id
  bool overrideHP = true;
  float HPMultiValue = 1;
  float BulletSpeedMultiValue = 1;

  PathData startMoveNodesData, endMoveNodesData;
  float speedMove = 10;  // units a second
  float rotationSpeed = 100;
  float moveOffset = 1;  // seconds between two enemies
  bool moveSameTime = false;
  int numOfTurnaway = 0;                // so many kills make the leader turn round and fly the mirrored path
  std::vector<int> houseAssetPosition;  // each enemy's slot in the grid

  int maxBulletCanShoot = 0;     // -1 for no limit
  float shootStartDelay = 0.5f;  // seconds
  float shootUpdateTime = 1;     // seconds between two chances of a shot
  int shootPercent = 50;

  bool dropChangeShipItem = false, dropMaxPowerItem = false, dropChangeMiniShipItem = false;
  std::vector<DropItemInfo> dropItemInfo;

  int EnemyCount() const override { return static_cast<int>(enemieIdsOnWave.size()); }
  /// Makes it the group at `place`, from 1, of the `total` that fill a grid.
  void Bind(Ref<EnemyHouseController> house, int place, int total);
  void OnEnemyDead(Ref<BaseEnemy> enemy);
  /// True once, for the first of its enemies that asks, when the group carries a max-power pickup.
  bool CheckDropMaxItem() { return std::exchange(dropMaxPowerItem, false); }

 private:
  void OnCreate() override;
  void OnFirstFrame() override { Start(SpawnEnemies()); }
  void Validate(Validator& validator) const override;

  Routine SpawnEnemies();
  Ref<BaseEnemy> SpawnEnemy(int index);
  void Launch(Ref<BaseEnemy> enemy, int index);
  float SpawnGap() const;
  Routine ShootBullet();
  /// What follows the start path; `StartPhase` means nothing.
  EnemyMovePhase nextMoveState() const;
  void FlyStartPath(Ref<BaseEnemy> enemy, bool flipX);
  void OnEnemyMoveStartPathDone(Ref<BaseEnemy> enemy);
  void CheckProgress();
  void ClearThisMove();

  Ref<EnemyHouseController> myEnemyHouse;
  int _spawnIndex = 1, _spawnIndexTotal = 10;
  std::vector<Ref<BaseEnemy>> enemies;  // in play
  int enemyPass = 0;                    // seated
  int enemyDead = 0;                    // killed or gone
  Vec3 _vector3_lastEKill{0};
};

/// A parent of flight groups that gives them one speed.
class EnemyMoveWaveController : public Component {
 public:
  float speedMove = 10;  // units a second

 private:
  void OnFirstFrame() override;
};
