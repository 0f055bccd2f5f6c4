/*
 * Drives beams that are switched on and off, a timed burst of bullets, and a controller that
 * flashes three lasers in turn. BeamWave does the switching, while its subclasses say which object
 * is the beam and pass it the damage and tick. Each Shoot of FallenController lights the lasers
 * that count selects, then starts the timer that puts them out.
 */
#include "player/wingmen/volleys/pattern_waves.h"

#include "core/helpers/helper.h"
#include "player/ship/player_container.h"
#include "player/weapons/beams/laser_dps.h"
#include "player/wingmen/bullets/electron_pierced_bullet.h"

COMPONENT(BeamWave, TrelBaseShot, timeDamagePerSeconds);
COMPONENT(LaserWave, BeamWave, LaserObjet);
COMPONENT(ElectronPiercedWave, BeamWave, ElectronPiercedObjet);
COMPONENT(MachineWave, TrelTimedShot, m_angle, isFollowShip);
COMPONENT(FallenController, BaseBulletController, listWave);

void BeamWave::InitCustom(float damage, float tick) {
  Arm(damage, tick);
  StopShoot();
}

Ref<SceneObject> LaserWave::Beam() const { return LaserObjet; }

void LaserWave::Arm(float damage, float tick) {
  LaserObjet->damage = damage;
  LaserObjet->tickRate = tick;
}

Ref<SceneObject> ElectronPiercedWave::Beam() const { return ElectronPiercedObjet; }

void ElectronPiercedWave::Arm(float damage, float tick) {
  ElectronPiercedObjet->damage = damage;
  ElectronPiercedObjet->timeCountDown = tick;
}

Routine MachineWave::Pattern() {
  Ref player = PlayerContainer::Instance;
  // The angle is taken once, so the whole burst keeps to one line even if the ship moves. With no
  // ship, m_angle is used.
  float angle = isFollowShip && player ? Helper::AngleToPosition(player->Position(), this) : m_angle;
  for (int i = 0; i < _BulletNum; ++i) {
    // Three bullets have two waits between them. With no delay they all leave in one step, and
    // FiredShot is called just once, at the end.
    if (i > 0 && m_betweenDelay > 0) {
      FiredShot();
      co_await Seconds(m_betweenDelay);
    }
    ShotBullet(GetBullet(Position(), Rotation()), _BulletSpeed, angle, {}, isBulletPlayer);
  }
  FiredShot();
}

void FallenController::Validate(Validator& validator) const {
  validator.Require(listWave.size() == 3, "it has exactly three lasers");
}

void FallenController::InitBullet(Ref<SceneObject> character, bool isLobby) {
  for (Ref laser : listWave) laser->Init(character, isLobby);
}

void FallenController::InitBulletInitCustom(float damage, float timeDamagePerSeconds) {
  for (Ref laser : listWave) laser->InitCustom(damage, timeDamagePerSeconds);
}

void FallenController::Shoot() {
  constexpr float kFlash = 0.5f;  // seconds
  // This also stops the timer of the flash before, which would otherwise put out the new one
  // early.
  StopShoot();
  // A count of 0 lights the first laser, 1 the other two, and 2 all three.
  if (count != 1) Shoot(0);
  if (count != 0) {
    Shoot(1);
    Shoot(2);
  }
  count = (count + 1) % 3;
  Start(Helper::StartAction({this, &FallenController::StopShoot}, kFlash));
}

void FallenController::StopShoot() {
  StopRoutines();
  for (Ref laser : listWave) laser->StopShoot();
}
