/*
 * Runs the player's own ships: `Init` makes them and picks the one to start with, and the move
 * calls keep the container inside the camera's view. Three separate flags, for spawn, shield and
 * guard, meet in `ApplyProtection`, which sets from them whether the ships can be hurt. Code that
 * changes one of these flags has to call it afterwards. Changes of ship and shield are also passed
 * on to `COOPData`.
 */
#include "player/ship/player_container.h"

#include "core/audio/music_manager.h"
#include "core/developer/developer_mode.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "level/flow/db_controller.h"
#include "level/flow/gameplay_controller.h"
#include "level/flow/level_test_controller.h"
#include "level/flow/mode_rules.h"
#include "level/hud/game_scene.h"
#include "level/partner/coop_data.h"
#include "level/pickups/item_game_manager.h"
#include "player/control/input_manager.h"
#include "player/ship/main_character_controller.h"

COMPONENT(PlayerContainer, BaseShipContainer, speed, EffectChangeShip);

namespace {

constexpr Vec3 kParkingPlace{0, -10, 0};

}  // namespace

void PlayerContainer::Init() {
  Instance = this;
  Player = this;
  // The view's corners are turned into world positions once, here, and `MoveQuickTo` clamps to
  // them from then on.
  reach = {Camera::ViewportToWorld(GameUtils::VIEW_PORT_LEFT_BOTTOM),
           Camera::ViewportToWorld(GameUtils::VIEW_PORT_RIGHT_TOP)};
  GameUtils::AddHandler<GameEvent::OnItemEat>({this, [this] {
                                                 EffectChangeShip->SetActive(false);
                                                 EffectChangeShip->SetActive(true);
                                               }});
  Park();

  int first = StartingShipId();
  for (Ref data : DBController::Instance->ShipUnlocked()) {
    Ref ship = AddShip(data);
    if (data->ID == first) CurrentPlayerIndex = ship->indexIDShip;
  }
  groups.Init(_shipsInUsed);
}

// The first case that applies wins: a level under test, a ship on trial, the boss mode's ship,
// then the rented or chosen one. `GetIdRentShip` comes last because calling it spends a ticket,
// which the other cases must not do.
int PlayerContainer::StartingShipId() {
  if (LevelTestController::Instance) return LevelTestController::Instance->IdShip;
  if (Ref lent = DBController::Instance->shipOnTrial) return lent->ID;
  return GameplayController::Instance->Rules().Facts().startsInBossModeShip ? PellwickDataManager::idShipStart_ModeBoss
                                                                            : GetIdRentShip();
}

// A rented ship flies for as long as it has tickets, one a level.
int PlayerContainer::GetIdRentShip() {
  // An ID of -1 means that nothing is rented. With 1 ticket left the rented ship flies and the
  // count drops to 0; the next call finds 0, clears the rental and goes back to `CurrentShip`.
  Ref profile = OnRoot<UserProfile>::Instance();
  int rented = PellwickDataManager::IdShipRent.Get();
  int tickets = rented == -1 ? 0 : profile->GetMumShipRent(rented);
  if (tickets > 0) {
    profile->SetMumShipRent(rented, tickets - 1);
    return profile->idShipRent = rented;
  }
  PellwickDataManager::IdShipRent.Set(-1);
  return profile->idShipRent = PellwickDataManager::CurrentShip.Get();
}

void PlayerContainer::Park() {
  namespace Data = PellwickDataManager;
  SetPosition(!Data::isDualPlayer ? kParkingPlace : Data::isRoomMember ? posPlayerLeft : posPlayerRight);
}

void PlayerContainer::AllowControl(bool allowed) {
  GameplayController::Instance->inputManager->CanControlPermission = allowed;
}

int PlayerContainer::PowerLevel() const { return GameplayController::Instance->weaponLevel; }

int PlayerContainer::SwitchShip(int index, bool isUseMaxPower) {
  int power = BaseShipContainer::SwitchShip(index, isUseMaxPower);
  // Sent after the base class has made the change, so that `CurrentPlayerIndex` is already the new
  // ship's.
  COOPData::SetShipSelect(CurrentPlayerIndex);
  return power;
}

Routine PlayerContainer::ProtectSpawn() {
  isSpawnProtected = true;
  ApplyProtection();
  co_await Seconds(4);
  isSpawnProtected = false;
  ApplyProtection();
  // The ship may have drifted into an enemy while protected. If a shield or a guard still holds,
  // `CanTakeDamage` is false and the check is left out.
  if (CanTakeDamage()) GetCurrentMainCharacter()->CheckColliderEnemy();
}

// It lasts until the shield, the spawn protection and a supporter's guard are all over.
void PlayerContainer::ApplyProtection() {
  bool isProtected = isSpawnProtected || isActivingShield || isGuarded;
  Effect->SetActive(isProtected);
  // The whole list gets the flag, not just the ship in flight, so a ship switched to in the middle
  // of a shield is protected as well.
  for (Ref ship : _shipsInUsed) {
    ship->canTakeDamage = !isProtected;
    if (!isProtected) ship->isDead = false;
  }
}

void PlayerContainer::ActiveShield(float timeActive, bool isPow, bool isActiveShieldItem) {
  // Just the first shield starts a countdown. With 2 s left, another of 5 s makes it 7 s under the
  // same task.
  if (!std::exchange(isActivingShield, true)) shielding_ = Start(Shield());
  timeActiveShield += timeActive;  // a second shield lengthens the first
  ApplyProtection();
  COOPData::SetActiveShield(true);
  if (isActiveShieldItem) UseShieldItem(timeActive);
  if (isPow) ActivePow(3);
}

void PlayerContainer::UseShieldItem(float timeActive) {
  GameplayController::Instance->isHasShield = false;
  Ref icon = GameplayController::Instance->gameScene->shieldIcon;
  // The pulse has 100 swings of half a second, 50 s in all, unless the icon is hidden sooner.
  icon->Child(0)->TweenScale(0.45f, 0.5f).Loops(100, Loop::Yoyo);
  After(Seconds(timeActive), {icon, [icon] { icon->SetActive(false); }});
}

Routine PlayerContainer::Shield() {
  co_await CountDown(timeActiveShield);
  StopActiveShield();
}

// Ends the shield when its time is up or when a caller wants it gone. The seconds left are cleared
// so that the next shield does not inherit them, and the ships stay protected if the spawn or a
// guard still covers them.
void PlayerContainer::StopActiveShield() {
  shielding_.Stop();
  isActivingShield = false;
  timeActiveShield = 0;
  ApplyProtection();
  COOPData::SetActiveShield(false);
}

void PlayerContainer::SetGuarded(bool guarded) {
  isGuarded = guarded;
  ApplyProtection();
}

void PlayerContainer::ActivePow(float timeActive) {
  GameplayController::Instance->ActiveMaxPower(true);
  MusicManager::Instance()->PlayOneShot(MusicDatabase::Instance()->Au_Item_POW);
  After(Seconds(timeActive), {this, [] { GameplayController::Instance->ActiveMaxPower(false); }});
}

bool PlayerContainer::CanTakeDamage() const { return GetCurrentMainCharacter()->canTakeDamage; }

void PlayerContainer::OnUpdate() {
  if (isDeveloperTool && Input::KeyWentDown("C")) ItemGameManager::Instance->DropChangeShipItem(Vec3(0), -1);
}

Vec3 PlayerContainer::MoveTo(Vec3 position) {
  // At a speed of 20 and 60 frames a second, this goes at most a third of a unit a frame.
  return MoveQuickTo(MoveTowards(Position(), position, speed * Time::Delta()));
}

Vec3 PlayerContainer::MoveQuickTo(Vec3 position) {
  SetPosition(glm::clamp(Vec2(position), reach.min, reach.max));
  // The place after clamping, which may differ from the one asked for.
  return Position();
}
