/*
 * Keeps a set of pooled beams on the ship between `InitWeapon` and `StopShoot`. Damage and tick
 * rate are handed over once, at arming, and the beams then work without further calls. `lazers`
 * holds the beams in use, and its being empty is what marks the weapon as not armed.
 */
#include "player/weapons/beams/base_lazer_weapon.h"

#include "core/audio/music_manager.h"
#include "core/patterns/simple_pool.h"
#include "player/ship/main_character_controller.h"
#include "player/ship/player_container.h"

FIELDS(FlickLazerProperties, size);
RECORD(BaseLazerWeapon, IWeapon, lazerPrefab, tickRate, totalTime, lazerSound);

void BaseLazerWeapon::Validate(Validator& validator) const {
  validator.Require(GetNumLanesBullet() > 0, "lazerProps is empty");
  validator.Require(tickRate >= 0, "tickRate is negative");
}

std::string BaseLazerWeapon::WeaponId() const { return "LAZER_WEAPON_ID_" + ClassName(); }

float BaseLazerWeapon::BeamDamage(const MainCharacterController& ship) const {
  return ship.MainDamage() / std::max(1, ship.container->numLaneBulletCurrent);
}

void BaseLazerWeapon::PreloadObject() {
  if (SimplePool::GetStackCount(lazerPrefab) < BeamCount()) SimplePool::Preload(lazerPrefab, BeamCount());
}

void BaseLazerWeapon::InitWeapon(Ref<Node> ship, bool isClone) {
  // Arming twice adds no second set, and the beams keep the damage they have.
  if (!lazers.empty()) return;
  if (lazerSound) MusicManager::Instance()->PlayLoopOnShotSource(lazerSound, 0);
  Ref player = PlayerContainer::Instance ? PlayerContainer::Instance->GetCurrentMainCharacter() : nullptr;
  for (int i = 0; i < BeamCount(); ++i) {
    Ref beam = SimplePool::Spawn(lazerPrefab);
    beam->SetLocalScale(1);
    // The parent comes before `SetUpBeam`, whose local places and angles are meant relative to the
    // ship.
    beam->SetParent(ship, Keep::Local);
    beam->damage = player && !isClone ? BeamDamage(*player) : 0;
    beam->tickRate = tickRate;
    SetUpBeam(*beam, i);
    lazers.push_back(beam);
  }
}

void BaseLazerWeapon::StopShoot(bool) {
  if (lazerSound) MusicManager::Instance()->StopLoopOnShotSource(0);
  // Emptying the list first lets the weapon be armed again.
  for (Ref beam : std::exchange(lazers, {})) {
    if (!beam) continue;
    beam->SetParent(nullptr);  // the pool would not take it from a ship that is already switched off
    SimplePool::Despawn(beam);
  }
}
