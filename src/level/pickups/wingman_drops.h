#pragma once

#include "platform/engine.h"

class MiniShipModelData;

/// What the pickups and the waves ask of a level's wingmen: which the player brought, and when their pickups drop.
/// The wingmen's floor fills it. `Squad` is the level's, none until it is set up.
class WingmanDrops : public Component {
 public:
  inline static Ref<WingmanDrops> Squad;

  std::vector<Ref<MiniShipModelData>> MS_User;  // shuffled; a pickup carries a place in this list

  /// A wingman's place in `MS_User`; 0 when the player has not brought it.
  virtual int SpawnIndexOf(int id) const = 0;
  /// Spreads the level's pickups over its enemies, one for each wingman at most.
  virtual void InitDropItemMS() = 0;
  /// Told of every enemy, rock and gift that enters.
  virtual void EnemySpawnCheckDropItemMS() = 0;
  /// On a boss level the boss asks for each pickup.
  virtual void SpawnItemMSLevelBoss() = 0;
  /// Its pickup was taken: the wingman takes a free side, or else that of the oldest.
  virtual void OnPlayerEatItemChangeShip(int indexSpawn) = 0;
};
