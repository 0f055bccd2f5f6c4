/*
 * Runs the set of ships that ride on one container: makes them, picks the one that flies, and
 * brings it in from below the screen. StartGame and RestartGame both lead to FlyIn, which parks
 * the container, readies the current ship and gives back its guns at the end. CurrentPlayerIndex
 * selects from _shipsInUsed and has to stay within it once ships exist.
 */
#include "player/ship/base_ship_container.h"

#include "data/ships/shop_data.h"
#include "player/ship/main_character_controller.h"

COMPONENT(BaseShipContainer, Component, Effect, posLeftSide, posRightSide);

namespace {

constexpr float kStartY = -3;

}  // namespace

Ref<MainCharacterController> BaseShipContainer::GetCurrentMainCharacter() const {
  return _shipsInUsed.empty() ? nullptr : _shipsInUsed.at(CurrentPlayerIndex);
}

bool BaseShipContainer::isPlayerLive() const {
  Ref ship = GetCurrentMainCharacter();
  return ship && ship->IsActive();
}

Ref<PlayerShip> BaseShipContainer::CurrentShip() const { return GetCurrentMainCharacter(); }

std::vector<Ref<PlayerShip>> BaseShipContainer::ShipsInUse() const {
  return {_shipsInUsed.begin(), _shipsInUsed.end()};
}

Ref<Sprite> BaseShipContainer::GetCurrentWingSprite() const { return GetCurrentMainCharacter()->Data->wingSprite; }

void BaseShipContainer::setShot(bool canShot) {
  // Set on every ship, not just the one flying, so a switch in the middle of a fly-in does not
  // bring in a ship that can shoot.
  for (Ref ship : _shipsInUsed) ship->canShoot = ship->canShootWeaponMain = canShot;
}

// Not from the pool: two entries with one template must not end up as one ship.
Ref<MainCharacterController> BaseShipContainer::MakeShip(Ref<InfinityItemData> data, Ref<Node> parent) {
  // Made inactive so that its data, IDs and MaxPower are filled in before it is switched on.
  Ref ship = Instantiate(data->inGameplayPrefab, {.parent = parent, .inactive = true})->Get<MainCharacterController>();
  ship->Data = data;
  ship->ID = ship->ID_DataBase = data->ID;
  ship->MaxPower = data->MaxPower();
  return ship;
}

Ref<MainCharacterController> BaseShipContainer::AddShip(Ref<InfinityItemData> data) {
  Ref ship = MakeShip(data, GetNode());
  ship->container = this;
  // Read before the push, so the number equals the ship's slot: the first gets 0.
  ship->indexIDShip = GetNumOfPlayer();
  _shipsInUsed.push_back(ship);
  return ship;
}

void BaseShipContainer::StartGame() {
  // A fly-in still under way would otherwise run beside the new one and turn shooting on too
  // early.
  flyIn.Stop();
  flyIn = Start(FlyIn(false));
}

void BaseShipContainer::RestartGame() {
  flyIn.Stop();
  flyIn = Start(FlyIn(true));
}

Routine BaseShipContainer::FlyIn(bool afterPause) {
  if (afterPause) co_await Seconds(1);
  setShot(false);
  isPlayerDead = false;
  Park();
  Ref ship = GetCurrentMainCharacter();
  ship->SetActive(true);
  // The ship needs its weapon set first, since the lane count is read from it below.
  ship->Upgrade(PowerLevel(), false, false);
  ship->SetLocalRotation(kNoRotation);
  ship->SetStage(CharacterState::appear, true);
  numLaneBulletCurrent = ship->GetCurrentLaneBulletShooting();
  spawnProtection.Stop();
  spawnProtection = Start(ProtectSpawn());

  co_await Seconds(1);
  TweenAxis(Pose::Position, Axis::Y, kStartY, 1)
      .OnUpdate({this, [this] { isMiniShipCanFollow |= Position().y > Camera::View().min.y; }})
      .OnComplete({this, [this] {
                     GetCurrentMainCharacter()->SetStageChangeShip();
                     OnRisen();
                   }});
  // Shooting returns 2.35 seconds after the ship is readied, or 3.35 after a restart is asked for.
  co_await Seconds(1.35f);
  setShot(true);
}

void BaseShipContainer::OnPlayerDead() {
  Park();
  isPlayerDead = true;
  isMiniShipCanFollow = false;
}

int BaseShipContainer::SwitchShip(int index, bool isUseMaxPower) {
  // A bad index changes nothing, neither the ship nor its weapon.
  if (index < 0 || index >= GetNumOfPlayer()) return 0;
  Ref previous = GetCurrentMainCharacter();
  CurrentPlayerIndex = index;
  Ref ship = GetCurrentMainCharacter();
  ship->SetActive(true);
  // Choosing the ship that already flies skips the swap and only upgrades it.
  if (ship != previous) {
    previous->SetActive(false);
    previous->StopCurrentWeapon();
    ship->SetStageChangeShip();
  }
  return ship->Upgrade(PowerLevel(), isUseMaxPower, false);
}
