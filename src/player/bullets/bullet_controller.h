#pragma once

#include "platform/engine.h"

class TrelBaseShot;

/// What a wingman fires with.
class BaseBulletController : public Component {
 public:
  /// `isLobby` is for the hangar's preview.
  virtual void InitBullet(Ref<SceneObject> character, bool isLobby) = 0;
  virtual void Shoot() = 0;
  virtual void Shoot(int index) = 0;
};

/// A set of shots that fire together.
class BulletController : public BaseBulletController {
 public:
  std::vector<Ref<TrelBaseShot>> listWave;

  /// Puts the shots that it has by now in use.
  void InitBullet(Ref<SceneObject> character, bool isLobby) override;
  void InitLate(float damage, float speedBullet, float speedAttack);
  void Shoot() override;
  void Shoot(int index) override;

 private:
  int countWave = 0;
};
