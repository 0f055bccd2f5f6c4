/*
 * Controls a player's ship: it fires, pulls in coins, works out damage from the power level, and
 * handles death. Upgrade is the centre: it sums the bonuses, updates the container's lane count
 * and installs a matching weapon set. Hits and touches both end in OnDeath, which treats guests,
 * clones and shielded ships differently. The container shares the lane count among its ships, and
 * isDead keeps one death from being handled twice.
 */
#include "player/ship/main_character_controller.h"

#include "core/constants/value_manager.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"
#include "data/ships/canon_upgrade_data.h"
#include "level/effects/effect_controller.h"
#include "level/flow/gameplay_controller.h"
#include "level/partner/partner_link.h"
#include "level/pickups/coin_controller.h"
#include "player/ship/player_container.h"

COMPONENT(MainCharacterController, BaseCharacter, skeAnimation, boxEatItem, WeaponDatabase, _currentSubWeapon,
          muzzleParticle, layerMaskItem);

namespace {

using namespace ValueManager;

constexpr float kMagnetRadius = 1.5f;

const DataBaseShip& BaseRecord(int id) { return Tables().dataShipsBase->lstBaseShipData.at(id); }

}  // namespace

void MainCharacterController::Validate(Validator& validator) const {
  BaseCharacter::Validate(validator);
  validator.Require(HP <= 10, "a hit deals 10 and a ship's hit points never refill, so HP is at most 10");
  // A ship without a database passes this check, as if it had the right number of sets.
  size_t sets = WeaponDatabase ? WeaponDatabase->arsenalArray.size() : kTopLevel + 1;
  validator.Require(sets == kTopLevel + 1 || sets == kTopLevel + 2,
                    "a ship needs 20 weapon sets, one for each power level, and may add one for max power");
  Ref trigger = Get<Collider>();
  validator.Require(trigger && glm::length(trigger->WorldBounds().Size()) < 0.6f,
                    "a ship needs a trigger that is much smaller than its picture");
  if (!skeAnimation || !skeAnimation->data) return;
  for (CharacterState state : ValuesOf<CharacterState>()) {
    validator.Require(skeAnimation->data->HasAnimation(NameOf(state)), "its skeleton lacks " + NameOf(state));
  }
}

void MainCharacterController::OnFirstFrame() {
  // Goes through all sets, not just the current one, so the weapons of later power levels are
  // preloaded too.
  for (const WeaponsInstance& set : WeaponDatabase->arsenalArray) {
    for (const auto& weapon : set.weaponArray) weapon->PreloadObject();
  }
  BaseCharacter::OnFirstFrame();
}

void MainCharacterController::OnUpdate() {
  if (boxEatItem->IsEnabled()) AttractCoin();
  BaseCharacter::OnUpdate();
  if (canShoot) Fire();
  if (!muzzleParticle) return;
  if (!canShoot) return muzzleParticle->Stop();
  // Play is called only once the particles have run out, so a running effect is not restarted each
  // frame.
  if (!muzzleParticle->IsAlive()) muzzleParticle->Play();
}

// One a frame, so that a shower of coins streams in.
void MainCharacterController::AttractCoin() {
  std::vector near = Physics::OverlapCircle(Position(), kMagnetRadius, layerMaskItem);
  Ref coin = near.empty() ? nullptr : near.front()->Get<CoinController>();
  if (coin) coin->MoveToPlayer(GetNode());
}

void MainCharacterController::Fire() {
  // canShoot gates both weapons, while canShootWeaponMain holds back the main one alone and leaves
  // the sub weapon firing.
  if (canShootWeaponMain) _currentWeapon.Shoot(ShootPoint(), isClone);
  _currentSubWeapon.Shoot(ShootPoint(), isClone);
}

int MainCharacterController::Upgrade(int index, bool isUseMaxPower, bool isTestShip) {
  Ref level = GameplayController::Instance;
  // With a MaxPower of 12, an index of 15 becomes 11; a test ship may go up to kTopLevel. MaxPower
  // must be at least 1, or the clamp's bounds cross.
  int power = std::clamp(index, 0, isTestShip ? kTopLevel : MaxPower - 1);
  currentLevel = isUseMaxPower ? kTopLevel : power;
  if (isUseMaxPower) {
    // Every row of the table counts, and then the main damage doubles.
    SumBonuses(kTopLevel + 1);
    // With a current damage of 100 and bonuses of 40, this gives 180, so MainDamage returns 280,
    // twice the 140 it would be otherwise.
    bonnusDamage = 2 * bonnusDamage + Data->CurrentDamage();
    // Must follow the line above, because the sub weapon also gains the main bonus after its
    // doubling: 180 in that example.
    bonnusSubDamage += bonnusDamage + Data->SubDamage();
    if (isClone) bonnusDamage = bonnusSubDamage = 0;
    container->numLaneBulletCurrent = GetCurrentLaneMaxBulletShooting();
    // The last set is the extra one for max power if the ship has it, else the set of the top
    // level.
    SetWeapon(static_cast<int>(WeaponDatabase->arsenalArray.size()) - 1);
  } else {
    SumBonuses(power);
    // While isPowing holds, the container keeps the lane count it already has.
    if (!level->isPowing) container->numLaneBulletCurrent = GetCurrentLaneBulletShooting();
    SetWeapon(power);
  }
  if (isClone) return power;
  int lanes = container->numLaneBulletCurrent;
  level->DebugDamage(BaseRecord(ID_DataBase).Base_DMG, Data->CurrentDamage(), lanes, MainDamage(),
                     MainDamage() / lanes);
  // This is the ordinary level even under max power, when currentLevel reads kTopLevel instead.
  return power;
}

// Starts from zero each time, so repeated upgrades do not pile up. The row at index rows is left
// out: level 0 has no bonus, and level 3 adds rows 0 to 2. A Base_DMG of 50 with rows of 10 and 20
// percent gives 5 + 10 = 15.
void MainCharacterController::SumBonuses(int rows) {
  const DataBaseShip& base = BaseRecord(ID_DataBase);
  const auto& table = Tables().canonsUpgrade->canonsUpgrade;
  bonnusDamage = bonnusSubDamage = 0;
  ++bonusEpoch;
  for (int i = 0; i < rows; ++i) {
    bonnusDamage += static_cast<float>(base.Base_DMG * table.at(i).percentDamageBonnus / 100);
    bonnusSubDamage += static_cast<float>(base.BaseSub_DMG * table.at(i).percentDamageBonnus / 100);
  }
}

float MainCharacterController::MainDamage() const { return Data->CurrentDamage() + bonnusDamage; }

float MainCharacterController::SubDamage() const { return Data->SubDamage() + bonnusSubDamage; }

int MainCharacterController::LanesOf(int set) const { return WeaponDatabase->arsenalArray.at(set).GetNumLanesBullet(); }

void MainCharacterController::SetWeapon(int index) {
  StopCurrentWeapon();
  // The ship fires a clone, so the entry in the database stays as the template for later switches.
  _currentWeapon = WeaponDatabase->arsenalArray.at(index).Clone();
  _currentWeapon.InitWeapon(GetNode(), isClone);
  // The exchange returns false only the first time, so the sub weapon is set up once and carries
  // on through later changes of the main one.
  if (!std::exchange(isSub, true)) _currentSubWeapon.InitWeapon(GetNode(), isClone);
}

void MainCharacterController::SwitchWeapon(int toWeaponIndex) {
  // An index outside the arsenal falls back to the first set.
  SetWeapon(toWeaponIndex >= 0 && toWeaponIndex < std::ssize(WeaponDatabase->arsenalArray) ? toWeaponIndex : 0);
}

void MainCharacterController::SetStage(CharacterState state, bool loop) {
  // Track 1 may still hold the looping attack from SetStageChangeShip, which would play over the
  // new state.
  skeAnimation->ClearTrack(1);
  skeAnimation->SetAnimation(0, NameOf(state), loop);
}

void MainCharacterController::SetStageChangeShip() {
  // Idle plays once on track 0, and the attack loops above it on track 1 after a quarter of a
  // second.
  SetStage(CharacterState::idle, false);
  skeAnimation->AddAnimation(1, NameOf(CharacterState::attack), true, 0.25f);
}

// Bodies kill at a touch, whatever the hit points.
void MainCharacterController::OnTriggerEnterAction(Ref<Collider> other) {
  using namespace TagManager;
  const std::string& tag = other->Tag();
  // An enemy needs both the layer and one of the tags, while TAG_DEAD kills from any layer.
  bool isEnemy = other->GetLayer() == LayerManger::LAYER_ENEMY &&
                 (tag == TAG_ENEMY || tag == TAG_ENEMYBOSS || tag == TAG_ENEMY_BONUS);
  if (canTakeDamage && (isEnemy || tag == TAG_DEAD)) OnDeath();
}

bool MainCharacterController::CheckColliderEnemy() {
  // Ships that wait their turn ride at the container's place too, so only the one that flies is
  // tested.
  if (container->GetCurrentMainCharacter() != this ||
      Physics::OverlapCircle(Position(), 0.3f, LayerManger::LAYER_ENEMY).empty())
    return false;
  OnDeath();
  return true;
}

// The caller's flag is dropped and false passed on, so a ship takes a bomb's damage like any other
// hit.
void MainCharacterController::TakeDamage(float dame, bool) { BaseCharacter::TakeDamage(dame, false); }

void MainCharacterController::OnDeath() {
  // Several hits in one frame cost a single death.
  if (isDead) return;
  // A guest's death ends here: it leaves the container's other ships alone, uses no shield and
  // sends no message.
  if (isGuest) {
    isDead = true;
    ShowDeath();
    StopCurrentWeapon();
    return SetActive(false);
  }
  // Marks the waiting ships as well, so switching after the hit does not bring in one that could
  // die again.
  for (Ref ship : container->GetShipInUsed()) ship->isDead = true;  // until the next protection ends
  // With a shield the ship stays active and keeps its weapon; the shield is raised in place of the
  // death.
  if (!isClone && GameplayController::Instance->isHasShield) {
    return PlayerContainer::Instance->ActiveShield(PellwickDataManager::TIME_ACTIVE_SHIELD, true, true);
  }
  ShowDeath();
  StopCurrentWeapon();
  // A clone stops firing but stays active here; OnDeadClone is what switches it off.
  if (isClone) return;
  // Comes before the message, so listeners already find this ship inactive.
  SetActive(false);
  GameUtils::RaiseMessage(GameEvent::OnPlayerDead{this});
  // The partner is told only in a dual game with a link present.
  if (Ref link = PartnerLink::current; link && PellwickDataManager::isDualPlayer) link->OnPlayerDead();
}

// Hides the clone without touching isDead, the container or any message.
void MainCharacterController::OnDeadClone() {
  SetActive(false);
  if (DeadEffect) EffectController::SpawnEffect(DeadEffect, Position());
}
