// Arms thrown from a boss's sides: a steered tip that flies at where the ship was, with a chain of segments behind it.
// Each arm reaches out for two seconds, stops, pulls home and is gone two seconds later.
#pragma once

#include "enemies/guns/boss_custom_shoot.h"

class TrelBaseShot;
class HandTargetMovement;

/// A boss gun that fires its pattern with each of three arms, thrown from the left and the right in turn.
class HandShootingManager : public BossCustomShoot {
 public:
  Ref<TrelBaseShot> baseShot;
  Template cangRigh, cangLeft;  // the arms of the right and of the left
  Ref<Node> pos1, pos2;         // where right and left arms appear
  Optional<AudioClip> audioHand;
  bool isLeft = false;  // the side of the arm just thrown

  void Shoot() override;
  /// Throws no more arms; those that are out go on.
  void StopShoot() override;

 private:
  /// A hidden gun throws nothing more.
  void OnDisable() override { StopShoot(); }
  void Spawn();

  Task disposable;
};

/// The chain of an arm: each segment follows the one before it.
class HandMovement : public Component {
 public:
  std::vector<Ref<Node>> bodyParts;  // the tip first
  float minDistance = 0.25f;         // the distance at which a segment follows at full speed
  float speed = 1;
  Template bodyPrefab;
  int beginSize = 0;  // the tip and its segments
  Ref<HandTargetMovement> targetMovement;
  Optional<Skeleton> handAnim;
  std::string handAnimAttack, normal;  // animations while it reaches out, and at rest

  bool SetRun = false;

  void Shoot(bool run);

 private:
  void OnFirstFrame() override;
  void OnFixedUpdate() override;
  void Validate(Validator& validator) const override;
  void AddBodyPart(int layer);
  void MoveBack();
  void Move();
  Routine Reach();

  float tempSpeed = 1;
};

/// The tip of an arm: it flies forward and turns towards where the ship was when the arm appeared.
class HandTargetMovement : public Component {
 public:
  Ref<Node> targetOrigin;   // the arm's home
  float speed = 5;          // units a second
  float rotateSpeed = 200;  // degrees a second for each unit of turn
  Ref<Body> rb;

  bool SetRun = false;
  Vec3 targetPos{0};

 private:
  void OnUpdate() override;  // follows the frame: it waits for a ship to aim at
  void OnFixedUpdate() override;

  Ref<SceneObject> target;
};
