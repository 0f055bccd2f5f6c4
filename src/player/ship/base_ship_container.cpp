#include "player/ship/base_ship_container.h"

#include "data/ships/shop_data.h"
#include "player/ship/main_character_controller.h"

COMPONENT(BaseShipContainer, Component);

Ref<MainCharacterController> BaseShipContainer::GetCurrentMainCharacter() const {
  return _shipsInUsed.empty() ? nullptr : _shipsInUsed.at(CurrentPlayerIndex);
}

bool BaseShipContainer::isPlayerLive() const {
  Ref ship = GetCurrentMainCharacter();
  return ship && ship->IsActive();
}

Ref<Sprite> BaseShipContainer::GetCurrentWingSprite() const { return GetCurrentMainCharacter()->Data->wingSprite; }

void BaseShipContainer::setShot(bool canShot) {
  for (Ref ship : _shipsInUsed) ship->canShoot = ship->canShootWeaponMain = canShot;
}

// Not from the pool: two entries with one template must not end up as one ship.
Ref<MainCharacterController> BaseShipContainer::AddShip(Ref<InfinityItemData> data) {
  Ref ship = Instantiate(data->inGameplayPrefab, {.parent = GetNode(), .inactive = true});
  ship->container = this;
  ship->Data = data;
  ship->ID = ship->ID_DataBase = data->ID;
  ship->MaxPower = data->MaxPower();
  ship->indexIDShip = GetNumOfPlayer();
  _shipsInUsed.push_back(ship);
  return ship;
}
