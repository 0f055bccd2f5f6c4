#pragma once

#include "platform/engine.h"

class MainCharacterController;
enum class GruopShip;

/// Deals out ships group by group: every change-ship drop moves some of the chance on to the next better group.
class ShipGroups {
 public:
  using Ships = std::vector<Ref<MainCharacterController>>;

  /// The group of the first unlocked ship in a better group; `group` itself when there is none.
  static GruopShip ChoiceNextGroupShip(GruopShip group);

  void Init(Ships all);
  /// Moves so many points of chance to the next group, which takes over when it has them all.
  void CheckChangeGroupShip(float percentChange);
  /// An index into the container's ships, or -1 when there is no other ship.
  int GetRandomNextShipIndex();
  GruopShip CurrentGroup() const { return current.group; }

 private:
  /// The ships of one group, shuffled anew each time round.
  struct Deck {
    GruopShip group{};
    Ships ships;
    size_t cursor = 0;

    int Draw();
  };

  void ChangeGruopShip();
  void Deal(GruopShip group, bool unlockedOnly);

  Ships ships;
  Deck current, next;
  float percentCurrentGruopShip = 100;
  size_t firstLevelCursor = 0;
};
