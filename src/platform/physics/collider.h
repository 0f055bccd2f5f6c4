#pragma once

#include <vector>

#include "platform/base/gaps.h"
#include "platform/scene/component.h"

/// A circle, or a convex polygon, in the world.
struct Shape {
  static constexpr int kMostCorners = 8;
  int corners = 1;  // 1 for a circle
  float radius = 0;
  Vec2 points[kMostCorners];
};

/// A trigger. It follows its node, and its fields may change at any time. Which layers touch is up to
/// content/data/layers.json; the trigger hooks run on the components of both nodes.
class Collider : public Component {
 public:
  Vec2 offset{0};

  /// Empty when it is scaled to nothing.
  virtual Bounds WorldBounds() const;
  virtual Shape WorldShape() const = 0;

 private:
  friend struct Contacts;
  void OnEnable() override;
  void OnDisable() override;

  uint32_t place_ = kNoPlace;
};

class CircleCollider : public Collider {
 public:
  float radius = 0.5f;  // grows with the larger of the node's scales

  Bounds WorldBounds() const override;
  Shape WorldShape() const override;
};

class BoxCollider : public Collider {
 public:
  Vec2 size{1};

  Bounds WorldBounds() const override;
  Shape WorldShape() const override;
};

class PolygonCollider : public Collider {
 public:
  std::vector<Vec2> points;

  Shape WorldShape() const override;

 private:
  void Validate(Validator& validator) const override;
};
