#pragma once

#include "platform/physics/collider.h"
#include "platform/time/time.h"

struct RayHit {
  Ref<Collider> collider;
  Vec2 point{0}, normal{0};
  float distance = 0;

  explicit operator bool() const { return bool(collider); }
};

/// Queries see the nodes where they are now. A ray passes out of a collider that it starts in without hitting it.
namespace Physics {

/// Nearest first. A length of 0 or less hits nothing.
std::vector<RayHit> CastRayAll(Vec2 origin, Vec2 direction, float length, LayerMask layers);
RayHit CastRay(Vec2 origin, Vec2 direction, float length, LayerMask layers);
RayHit CastLine(Vec2 from, Vec2 to, LayerMask layers);
/// In the order enabled.
std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask layers);

/// Runs the trigger hooks, in an order that is the same in every run. The frame loop calls it while time runs.
void FindContacts();

}  // namespace Physics

/// Moves its node by itself. It passes through everything.
class Body : public Component {
 public:
  Vec2 velocity{0};        // units a second
  float spin = 0;          // degrees a second
  float gravityScale = 0;  // of 9.81 units a second squared, downwards
  float mass = 1;
  float drag = 0;

  /// For the next fixed step.
  void AddForce(Vec2 force) { AddImpulse(force * static_cast<float>(Time::kFixedStep)); }
  void AddImpulse(Vec2 impulse) { velocity += impulse / mass; }
  void AddTorque(float torque) { spin += torque * static_cast<float>(Time::kFixedStep) / mass * kRadToDeg; }

 private:
  /// Every frame, not every fixed step, so that it moves smoothly.
  void OnUpdate() override;
};
