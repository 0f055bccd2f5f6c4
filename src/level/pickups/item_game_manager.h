#pragma once

#include "core/events/game_event.h"
#include "level/pickups/item_game_interface.h"

/// The parent of every pickup in a level.
class ItemContain : public Component {
 public:
  inline static Ref<ItemContain> Instance;

  void DespawnAll();

 private:
  void OnCreate() override { Instance = this; }
};

/// Decides when and where pickups drop. A request that finds its gate closed is lost, not queued.
class ItemGameManager : public Component {
 public:
  inline static Ref<ItemGameManager> Instance;

  TemplateOf<ItemGameInterface> ig_upgrade, ig_maxPow, ig_changeWeapon, ig_changeMiniShip, ig_chestVideo;
  bool luckyLevel = false;  // halves the intervals that `LoadData` draws

  bool canSpawnUpgrade = true, canSpawnChangeWeapon = true;

  void Init();
  /// In the campaign, spreads so many upgrades over the level's kills, each interval off by up to `RandomRange`.
  void LoadData(int EnemyNumber, int Item_Upgrade_Number, int RandomRange);
  /// The kills before each upgrade. In endless mode the last interval repeats for ever.
  void ManualLoadData(std::vector<int> rule);

  /// Counts a kill, and drops an upgrade if one is due.
  void SpawnItemUpgrde(Vec3 pos);
  void DropUpgradeItem(Vec3 pos);
  void DropMaxPowerItem(Vec3 pos);
  /// A negative id asks for any unlocked ship; such drops come at most one in 2 s.
  void DropChangeShipItem(Vec3 pos, int shipID2Change);
  /// Offers the wingman at that place in the level's list.
  void DropChangeMiniShip(Vec3 pos, int indexSpawn);
  void DropChangeChestVideo(Vec3 pos);

 private:
  void Validate(Validator& validator) const override;

  void StartSpawnItem();
  void OnSpawnItemEventHandler(const GameEvent::SpawnItem& message);
  Routine OfferRandomShip(Vec3 pos);
  void OfferShip(int id, Vec3 pos);

  std::vector<int> Item_Upgrade_Rule;
  int killsCounted_ = 0;  // towards the next upgrade
  size_t upgradesDropped_ = 0;
  int idShipBefore = -1;  // the last one offered at random
};
