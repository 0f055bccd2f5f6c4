#pragma once

#include <random>

#include "player/weapons/beams/rays/ray_beams.h"

ENUM(LightningBoltAnimationMode, None, Random, Loop, PingPong);

/// A jagged bolt between two objects, in a new shape every frame. It strikes once, as it appears: along a ray from its
/// start, which hurts whatever it meets first.
class AutoFlickLightning : public RayBeam {
 public:
  int Generations = 6;        // how often its pieces are halved
  float ChaosFactor = 0.15f;  // how far its middle may stray, as a share of its length
  std::vector<Ref<Sprite>> cells;
  LightningBoltAnimationMode AnimationMode = LightningBoltAnimationMode::PingPong;  // through `cells`

  /// It shows between the two game times. `offset` is added to its start.
  void Shoot(Ref<Node> start, Ref<Node> end, Vec2 offset, float timeToShoot, float timeToDisappear);
  /// A harmless bolt straight up.
  void FakeShoot(Ref<Node> start, float timeToShoot, float timeToDisappear);
  /// Draws one shape between two points of the world.
  void Trigger(Vec2 start, Vec2 end);

 private:
  void Validate(Validator& validator) const override;
  void OnEnable() override;
  void OnUpdate() override;
  int NextCell();

  Ref<Node> startTransform, endTransform;
  Vec2 offsetShip{0};
  float shootingTime = 0, disappearTime = 0;
  bool isShooting = false;  // it has yet to strike
  bool isFakeShoot = false;
  int drawings = 0;
  std::minstd_rand RandomGenerator;  // its own, so that how it looks never changes how the game goes
};
