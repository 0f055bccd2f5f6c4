/*
 * Keeps the partner's ships as copies for show: `Init` makes them half transparent, with colliders
 * off, and later calls swap, hide or arm the current one. `isInitDone`, which `OnRisen` sets,
 * holds back changes of ship, power and shield until then. `shipPower` is the level that the ship
 * goes back to after a spell of full power.
 */
#include "player/ship/player_clone_container.h"

#include "data/pellwick_data_manager.h"
#include "level/flow/db_controller.h"
#include "player/ship/main_character_controller.h"

COMPONENT(PlayerCloneContainer, BaseShipContainer, wingAnim);

void PlayerCloneContainer::Init(bool isRoomMember) {
  if (Instance) return;
  Instance = this;
  Partner = this;
  startPoint = isRoomMember ? posPlayerLeft : posPlayerRight;
  // `Park` reads `startPoint`, so the side is chosen first.
  Park();
  for (Ref data : DBController::Instance->ShipUnlocked()) {
    Ref ship = AddShip(data);
    ship->isClone = true;
    ship->canTakeDamage = false;
    ship->boxEatItem->SetEnabled(false);
    ship->Get<Collider>()->SetEnabled(false);
    ship->skeAnimation->SetAlpha(0.5f);
    if (ship->indexIDShip == PellwickDataManager::idShipStart_ModeBoss) CurrentPlayerIndex = ship->indexIDShip;
  }
}

void PlayerCloneContainer::RestartGame() {
  setShot(false);
  // `SwitchShip` leaves a ship hidden if it was chosen while the partner was down, so it is shown
  // again here.
  GetCurrentMainCharacter()->SetActive(true);
  BaseShipContainer::RestartGame();
}

Routine PlayerCloneContainer::ProtectSpawn() {
  Effect->SetActive(true);
  co_await Seconds(4);
  // A shield raised during these four seconds keeps the effect lit.
  Effect->SetActive(isShielded);
}

void PlayerCloneContainer::OnPlayerDead() {
  // The partner may leave in the middle of a fly-in.
  StopRoutines();
  KillTweens(GetNode());
  StopActiveShield();
  wingAnim->SetActive(false);
  Ref ship = GetCurrentMainCharacter();
  ship->StopCurrentWeapon();
  if (ship->IsActive()) ship->OnDeadClone();
  BaseShipContainer::OnPlayerDead();
}

int PlayerCloneContainer::SwitchShip(int index, bool isUseMaxPower) {
  if (!isInitDone) return 0;
  // Read before the change, so that a new ship shows only if the partner was flying.
  bool wasFlying = isPlayerLive();
  int power = BaseShipContainer::SwitchShip(index, isUseMaxPower);
  GetCurrentMainCharacter()->SetActive(wasFlying);
  return power;
}

void PlayerCloneContainer::ActiveShield() {
  if (isInitDone) Effect->SetActive(isShielded = true);
}

void PlayerCloneContainer::StopActiveShield() { Effect->SetActive(isShielded = false); }

void PlayerCloneContainer::ActivePow() {
  if (!isInitDone) return;
  wingAnim->SetActive(true);
  wingAnim->speed = 0.5f;
  Ref ship = GetCurrentMainCharacter();
  // `shipPower` stays as it was, which lets `StopActivePow` restore the old level through
  // `OnUpdatePower`.
  ship->Upgrade(ship->MaxPower, true, false);
}

void PlayerCloneContainer::StopActivePow() {
  wingAnim->SetActive(false);
  OnUpdatePower();
}

void PlayerCloneContainer::OnUpdatePower() {
  if (isInitDone) GetCurrentMainCharacter()->Upgrade(shipPower, false, false);
}
