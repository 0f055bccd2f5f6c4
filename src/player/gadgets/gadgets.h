// The gadgets that are not shields.
#pragma once

#include "player/gadgets/base_gadget_behaviour.h"

/// The one gadget that hurts a boss by touch: the whole of `Damage`, at every report of the contact.
class FlameBehaviour : public BaseFollowerBehaviour {
 private:
  void CheckTrigger(Ref<Collider> other) override;
};

/// Draws in the pickups that its collider reaches.
class MagnetGadgetBehaviour : public BaseFollowerBehaviour {
 public:
  Ref<Node> body;

 private:
  void OnInit() override;
  void CheckTrigger(Ref<Collider> other) override;
};

/// Draws a line along where it has been. The line is only a picture: the collider does the damage.
class ElectroTrailBehaviour : public BaseFollowerBehaviour {
 public:
  Ref<LineRenderer> line;
  float segmentLength = 5;
  int maxNode = 10;

 private:
  void OnInit() override;
  void OnUpdateStep() override;

  std::vector<Vec2> positionList;  // oldest first
};

/// Goes off at a touch, or when its time is up.
class MinesBehaviour : public BaseGadgetBehaviour {
 public:
  Ref<Node> body;
  Ref<AudioClip> explosionSound;

  /// Of the explosion's picture.
  void Resize(float size) { _modifySize = size; }

 private:
  void Validate(Validator& validator) const override;
  void OnCreate() override { Spin(body, 360, 3 + Random::Range(0.f, 2.f)); }
  void OnInit() override { GrowIn(GetNode()); }
  void CheckTrigger(Ref<Collider>) override { Die(); }
  void SpawnKillEffect(Vec3 position) override;

  float _modifySize = 1;
};
