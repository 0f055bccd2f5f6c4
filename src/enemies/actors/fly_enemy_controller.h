#pragma once

#include "level/characters/base_character.h"
#include "level/waves/path_data.h"

/// A flier with an entry path, a place to settle and a way out, that hurts the ship it touches.
/// Nothing sends it along its paths yet: placed in a level, it hovers where it is put.
class FlyEnemyController : public BaseCharacter {
 public:
  using OnHouse = Callback<Ref<FlyEnemyController>>;

  float speedMove = 10;       // units a second
  float rotationSpeed = 100;  // kept for its templates: it turns a fixed share of the way each frame
  bool haveHouse = false;
  Vec3 position_house{0};
  PathInfor startPath, endPath;
  LayerMask layerMaskPlayer;  // what it hurts
  float contactDamage = 100;

  OnHouse delegateOnHouse;
  Vec3 posTemp{0};  // where it was placed
  Quat targetRotation = kNoRotation;

  virtual void MoveStartPath(float delay);
  void MoveByPath(const PathInfor& movePath, float delay);
  virtual void MoveEndPath(float delay);
  virtual void MoveStartOnHouse();

  void OnTriggerEnterAction(Ref<Collider> other) override;
  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  Routine FlyAfter(PathInfor path, float delay, Action onComplete);
  void OnStartPathEnd();
  void LookAt(Vec3 target);

  Task flight_;
};
