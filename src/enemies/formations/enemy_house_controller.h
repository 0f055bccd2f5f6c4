#pragma once

#include "level/waves/path_data.h"

class BaseEnemy;

// Slots are numbered from 0, in the order written and without the holes.

/// Enemies that circle through each other's slots.
struct EnemyMoveInHouse {
  std::vector<int> enemies;  // slots, in the order flown
  float timeDelay = 0;       // seconds between two laps
  float speedMove = 5;       // seconds a lap
  bool rotate = false;       // they change direction every `numberLoop` laps
  int numberLoop = 1;
};

struct FlyoutInfor {
  std::vector<int> startPosID;  // slots
  float speedMove = 2;          // units a second
  float delayPerEnemy = 0;      // seconds
  PathData pathData;
};

/// The arguments of `BaseEnemy::ChasePlayer`, for the enemy in a slot.
struct ChaseInfor {
  int EnemyIndex = 0;
  float StartTime = 0, DelayTime = 0, TimeMove = 1;
  bool jumpOnStartMov = true;
};

/// The same for `BaseEnemy::FollowPlayer`.
struct FollowInfor {
  int enemyIndex = 0;
  float delayPerLoopTime = 0, followTime = 1, speedMove = 1;
};

/// A formation grid. Its children are the flight groups that fill it; once they all have, it starts its holding pattern
/// and sends enemies out. A `WaveContainManager` on the same node ends it.
class EnemyHouseController : public Component {
 public:
  NESTED_ENUM(MoveOnHouseRule, NOTMOVE, STAYANDJUMP, TWOPARTX, TWOPARTY, WAVEJUMP, RANDOM, SWITCH, RANDOMSWITCH, AROUND,
              MOVEX, MOVEXY);
  /// How `flyOuts` are flown: out and back to the slot, not at all, or round and round.
  NESTED_ENUM(FallOutMode, ByPath, ChasePlayer, FollowPlayer, ByPathLoop);

  Optional<Node> mapRoot;  // the middle of the grid; the level's unless given
  /// "." ends a row and "," a cell; "0" or nothing is a hole. Rows are centred, and their first cell is on the right.
  std::string StandData;
  bool canTakeDamOnFlyIn = false;

  MoveOnHouseRule _MoveOnHouseRule = MoveOnHouseRule::STAYANDJUMP;
  float timeMove = 2.5f;  // seconds
  Ease _MoveOnHouseEase = Ease::Linear;
  Vec3 MoveOn_StartOffset{0}, MoveOn_EndOffset{0};
  std::vector<EnemyMoveInHouse> listEnemyMoveInHouse;

  FallOutMode _FallOutMode = FallOutMode::ByPath;
  std::vector<FlyoutInfor> flyOuts;
  std::vector<ChaseInfor> flyOutsChase;
  Ease chaseEase = Ease::Linear;
  std::vector<FollowInfor> flyOutsFollow;
  std::vector<int> listEnemyChaseByHP;  // slots whose enemies jump at the ship when down to `hpChase`
  float hpChase = 0.2f;                 // of their hit points

  /// The slots of a `StandData` text, round a point.
  static std::vector<Vec3> ReadSlots(std::string text, Vec3 middle);

  /// Gives an enemy its slot, which it has yet to fly to.
  void Seat(Ref<BaseEnemy> enemy, int slot);
  void Unseat(Ref<BaseEnemy> enemy);
  /// All the enemies of one group are seated or dead.
  void OnEnemyMoveCtrlEnd();

 private:
  void OnFirstFrame() override;
  void Validate(Validator& validator) const override;

  /// None for an empty slot, and for one that the grid lacks.
  Ref<BaseEnemy> At(int slot) const { return slot >= 0 && slot < std::ssize(enemies) ? enemies[slot] : nullptr; }
  Routine FlyOut();
  void StartHolding();
  void Hold(Ref<BaseEnemy> enemy, int slot, Vec3 swapPlace);
  Routine FlyPaths();
  Routine CircleSlots(EnemyMoveInHouse loop, size_t place);

  std::vector<Vec3> slots;
  std::vector<Ref<BaseEnemy>> enemies;  // by slot
  int groupsToCome = 0;
};
