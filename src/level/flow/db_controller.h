#pragma once

#include "data/level_database.h"
#include "level/flow/level_data.h"

class InfinityItemData;
class ShopData;

/// Answers the level's questions about the campaign, the bosses and the ships.
class DBController : public Component {
 public:
  inline static Ref<DBController> Instance;

  Ref<LevelDatabase> LevelDB;
  Ref<ShopData> ShipDB;
  Ref<EndlessDatabase> EndlessDB;
  LevelFactor levelFactor;  // handed on when the level opens

  Ref<InfinityItemData> shipOnTrial;  // lent for this level, or none

  void Init();

  /// The campaign's row for an index, which is clamped into the list. Null only beyond the list on the test level.
  const Level* GetLevelData(int index) const;
  /// The waves of the campaign's level; none when there is no such template.
  Template GetLevelByIndex(int index) const;
  /// The waves of boss mode's level; none when there is no such template.
  Template GetBossModeLevel(int index) const;
  /// None when the zone has no such boss.
  static Template GetBossByZone(int zone, bool isMiniBoss);
  const std::vector<int>& GetEndlessItemRules() const { return EndlessDB->itemRules; }
  static int getHardLevelByLevelIndex(int index);

  /// Every ship, by id.
  const std::vector<Ref<InfinityItemData>>& ShipUnlocked();
  /// None for an unknown id.
  Ref<InfinityItemData> GetShipByID(int id) const;
  int GetShipNumber() const;
  Ref<InfinityItemData> GetRandomShip() const;
  /// The ship that the difficulty just cleared on this level has earned, or none.
  Ref<InfinityItemData> GetUnlockShip(int level) const;

 private:
  /// The index of the campaign's row that a level plays, where it has one.
  int RowIndex(int index) const;
};

/// The level templates of the scene, for tools. Nothing in play reads it.
class LevelDatabaseManager : public Component {
 public:
  inline static Ref<LevelDatabaseManager> Instance;

  std::vector<Template> levels;

 private:
  void OnCreate() override { Instance = this; }
};
