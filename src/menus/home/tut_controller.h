#pragma once

#include "core/constants/string_helper.h"
#include "core/store/stored.h"

/// How far a new player has followed the arrows: to the hangar, to an upgrade, and back into play.
class TutController : public Component {
 public:
  bool isActiveTut = false;
  int LevelTut = 3;  // until so many levels are won, the home screen passes the player on to the map
  int levelRespawnFree = 1;

  static constexpr StoredFlag IsCameToUpgrade{StringHelper::IS_CAME_TO_UPGRADE};
  static constexpr StoredFlag IsUpgradeShip{StringHelper::IS_UPGRADED_SHIP_TUT};
  static constexpr StoredFlag IsClickedPlay{StringHelper::IS_CLICKED_PLAY_TUT};

  bool IsPastFirstLevels() const;
};
