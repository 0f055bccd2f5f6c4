#pragma once

#include "level/pickups/wingman_drops.h"
#include "player/wingmen/base_mini_ship.h"

/// Keeps a level's wingmen: plans when their pickups drop, and brings them in, two at most.
class MiniShipContainer : public WingmanDrops {
 public:
  std::vector<Ref<Node>> posSpawnItemMS;  // where pickups may drop
  Ref<SkillMSInPlayerController> skillMSController, skillMSControllerClone;

  std::vector<Ref<BaseMiniShip>> lstMiniShipObj;   // the player's, out or not
  std::vector<Ref<BaseMiniShip>> miniShipsActive;  // those that are out, oldest first

  void Init();
  int GetNumMiniShipUnlock() const { return static_cast<int>(MS_User.size()); }
  int SpawnIndexOf(int id) const override;

  void InitDropItemMS() override;
  void EnemySpawnCheckDropItemMS() override;
  void SpawnItemMSLevelBoss() override;
  void OnPlayerEatItemChangeShip(int indexSpawn) override;

  // The partner's wingmen, which are only for show. IDs come from the other player, so unknown ones are ignored.
  void InitClone(Ref<BaseShipContainer> partner, const std::vector<int>& listMiniShip);
  void SpawnMiniShipClone(int id, SidePosPlayer side);
  void DespawnMiniShipClone(SidePosPlayer side);

 private:
  void Validate(Validator& validator) const override;
  Ref<BaseMiniShip> TakeFromPool(Ref<MiniShipModelData> data);
  void SpawnMiniShip(int IDIndexSpawn, SidePosPlayer side);
  Ref<BaseMiniShip> PopQueueMS();
  bool HasSlotLeft() const { return currentIndexSlotDropItemMS < std::ssize(slotsDropItemMS); }
  void DropNext();
  Ref<BaseMiniShip>& CloneAt(SidePosPlayer side) { return side == SidePosPlayer::Left ? cloneLeft : cloneRight; }

  std::vector<int> slotsDropItemMS;  // counts of enemies, ascending
  int currentIndexSlotDropItemMS = 0;

  bool isInitClone = false;
  std::vector<Ref<BaseMiniShip>> lstMiniShipObjClone;
  Ref<BaseMiniShip> cloneLeft, cloneRight;
};
