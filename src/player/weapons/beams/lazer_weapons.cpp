/*
 * Places the beams of the straight-beam weapons and sets their share of the damage.
 * `BaseLazerWeapon::InitWeapon` calls `SetUpBeam` for each beam after giving it damage and parent.
 * The fan's layout is reused by the sub weapons, which change only what differs.
 */
#include "player/weapons/beams/lazer_weapons.h"

#include "core/patterns/simple_pool.h"
#include "player/ship/main_character_controller.h"
#include "player/weapons/beams/rays/sub_beams.h"

RECORD(FlickLazer, BaseLazerWeapon, angle, offset, lazerProps);
FIELDS(TwinLazerProperties, offset, size, isPiercing);
RECORD(TwinLazerRay, BaseLazerWeapon, lazerProps);
RECORD(SubLightingCannon, FlickLazer);
RECORD(SubLazeCannon, SubLightingCannon, timeShoot, timeLife);

void FlickLazer::SetUpBeam(BaseLazerBehaviour& beam, int index) const {
  // Three beams get -1, 0 and 1, two get -0.5 and 0.5. The first thus lands on the right, turned
  // clockwise, when `offset` and `angle` are positive.
  float fromMiddle = index - (BeamCount() - 1) / 2.f;
  beam.SetLocalPosition(Vec2(-fromMiddle * offset, 0));
  beam.SetAngle(fromMiddle * angle);
  beam.Resize(lazerProps[index].size);
}

void TwinLazerRay::PreloadObject() {
  constexpr int kSparks = 20;
  Template spark = lazerPrefab->hitParticle;
  if (spark && SimplePool::GetStackCount(spark) < kSparks) SimplePool::Preload(spark, kSparks);
  BaseLazerWeapon::PreloadObject();
}

void TwinLazerRay::SetUpBeam(BaseLazerBehaviour& beam, int index) const {
  const TwinLazerProperties& lane = lazerProps[index];
  beam.SetLocalPosition(lane.offset);
  beam.isPiercing = lane.isPiercing;
  beam.Resize(lane.size);
}

float SubLightingCannon::BeamDamage(const MainCharacterController& ship) const {
  // Split among its own beams, not the ship's lanes: 20 sub damage over 4 beams is 5 a tick each.
  return ship.SubDamage() / BeamCount();
}

void SubLazeCannon::Validate(Validator& validator) const {
  SubLightingCannon::Validate(validator);
  validator.Require(!lazerPrefab || lazerPrefab.Root()->Get<LazerLightningSub>(),
                    "its beam must be a LazerLightningSub");
}

void SubLazeCannon::SetUpBeam(BaseLazerBehaviour& beam, int index) const {
  SubLightingCannon::SetUpBeam(beam, index);
  // Has to follow the base call, which turns the beam by `angle`.
  beam.SetLocalRotation(RotationZ(0));  // its beams all point the ship's way, whatever `angle` holds
  Ref laser = beam.Get<LazerLightningSub>();
  laser->isPiercing = true;
  laser->timeShoot = timeShoot;
  laser->timeLife = timeLife;
}
