// The wingmen's volleys that are shots of the pattern engine.
#pragma once

#include "level/patterns/trel_base_shot.h"
#include "player/bullets/bullet_controller.h"

class ElectronPiercedBullet;
class LaserDPS;

/// A beam that is on from `Shot` until `StopShoot`.
class BeamWave : public TrelBaseShot {
 public:
  float timeDamagePerSeconds = 0.5f;  // seconds between ticks

  void Init(Ref<SceneObject>, bool) override { InitCustom(_Damage, timeDamagePerSeconds); }
  /// Arms it, switched off.
  void InitCustom(float damage, float tick);
  void Shot() override { Beam()->SetActive(true); }
  void StopShoot() override { Beam()->SetActive(false); }

 private:
  virtual Ref<SceneObject> Beam() const = 0;
  virtual void Arm(float damage, float tick) = 0;
};

class LaserWave : public BeamWave {
 public:
  Ref<LaserDPS> LaserObjet;

 private:
  Ref<SceneObject> Beam() const override;
  void Arm(float damage, float tick) override;
};

class ElectronPiercedWave : public BeamWave {
 public:
  Ref<ElectronPiercedBullet> ElectronPiercedObjet;

 private:
  Ref<SceneObject> Beam() const override;
  void Arm(float damage, float tick) override;
};

/// A burst along one line.
class MachineWave : public TrelTimedShot {
 public:
  float m_angle = 180;        // degrees; 0 is up
  bool isFollowShip = false;  // at the player's ship instead

 private:
  const char* Problem() const override { return BulletProblem(); }
  Routine Pattern() override;
};

/// Three lasers that flash in turn: the first, the other two, then all.
class FallenController : public BaseBulletController {
 public:
  std::vector<Ref<LaserWave>> listWave;

  void InitBullet(Ref<SceneObject> character, bool isLobby) override;
  void InitBulletInitCustom(float damage, float timeDamagePerSeconds);
  void Shoot() override;
  void Shoot(int index) override { listWave.at(index)->Shot(); }
  void StopShoot();

 private:
  void Validate(Validator& validator) const override;

  int count = 0;
};
