/*
 * Carries a captured ship from its making to its leaving. `Capture` holds it harmless and
 * unhittable; `OnHit` starts `Escape`, which spins the holder away, flies the ship to the player,
 * lets it fight for a while and sends it off. The ship changes parents on the way, so `Despawn`
 * has to destroy it separately before the holder goes back to the pool.
 */
#include "player/ship/second_ship_controller.h"

#include "core/patterns/simple_pool.h"
#include "player/ship/main_character_controller.h"
#include "player/ship/player_container.h"

COMPONENT(SecondShipController, Component);

namespace {

bool PlayerHasShips() { return PlayerContainer::Instance && PlayerContainer::Instance->GetNumOfPlayer() > 0; }

}  // namespace

void SecondShipController::Capture(Ref<InfinityItemData> kind) {
  SetRotation(kNoRotation);
  SetShip(BaseShipContainer::MakeShip(kind, GetNode()));
  ship->container = PlayerContainer::Instance;
  ship->isGuest = true;
  ship->boxEatItem->SetEnabled(false);
  SetFighting(false);
  ship->SetActive(true);
  ship->SetWeapon(0);
}

void SecondShipController::SetShip(Ref<MainCharacterController> captive) {
  if (ship) ship->Destroy();  // left from its last use
  ship = captive;
}

void SecondShipController::SetFighting(bool fighting) {
  ship->canShoot = ship->canShootWeaponMain = ship->canTakeDamage = fighting;
  ship->Get<Collider>()->SetEnabled(fighting);
}

void SecondShipController::OnHit(float timeFlyOut) {
  SetParent(nullptr);
  Start(Escape(timeFlyOut));
}

Routine SecondShipController::Escape(float timeFlyOut) {
  co_await FlyOut();
  co_await FlyToMainPlayer();
  // The player may have no ship left by now; then the freed one leaves without fighting.
  if (PlayerHasShips()) {
    ship->SetParent(PlayerContainer::Instance);
    ship->SetStageChangeShip();
    SetFighting(true);
    co_await Seconds(timeFlyOut);
  }
  // It can be shot down while it fights, and then there is nothing left to fly off.
  if (ship && ship->IsActive()) co_await FlyOutFlyAway();
  Despawn();
}

Routine SecondShipController::FlyOut() {
  // Three full turns of 0.2 s, so 0.6 s of spinning.
  co_await TweenPose(Pose::Euler, {0, 0, -360}, 0.2f).Relative().SetEase(Ease::Linear).Loops(3).Finished();
  TweenTurn({0, 0, 90}, 0.1f);
  co_await TweenMove({-4, 4, 0}, 1).Finished();
}

Routine SecondShipController::FlyToMainPlayer() {
  // The holder jumps below the centre and takes the ship, still its child, with it.
  SetPosition(Vec3(0, -6, 0));
  ship->SetRotation(kNoRotation);
  while (PlayerHasShips()) {
    Vec3 player = PlayerContainer::Instance->Position();
    // A player at rest 6 units away is reached in 29 frames, as 6 × 0.9^29 is about 0.28. Nothing
    // moves while time stands still.
    if (Time::Delta() > 0) ship->SetPosition(Lerp(ship->Position(), player, 0.1f));  // a tenth of the way each frame
    if (glm::distance(ship->Position(), player) < 0.3f) break;
    co_await NextFrame();
  }
}

Routine SecondShipController::FlyOutFlyAway() {
  SetFighting(false);
  ship->StopCurrentWeapon();
  // Let go first, so that the player's movement does not drag it along as it climbs.
  ship->SetParent(nullptr);
  co_await ship->TweenAxis(Pose::Position, Axis::Y, 10, 1).Finished();
}

void SecondShipController::Despawn() {
  SetShip(nullptr);
  SimplePool::Despawn(GetNode());
}
