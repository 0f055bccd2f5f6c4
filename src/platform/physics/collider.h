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

/// A trigger. It follows its node, and its shape may change at any time, through the setters. Which layers touch is up
/// to content/data/layers.json; the trigger hooks run on the components of both nodes.
class Collider : public Component {
 public:
  Vec2 Offset() const { return offset; }
  void SetOffset(Vec2 to);

  /// Empty when it is scaled to nothing.
  virtual Bounds WorldBounds() const;
  virtual Shape WorldShape() const = 0;

 protected:
  Vec2 offset{0};

 private:
  friend struct Contacts;
  friend class CircleCollider;
  friend bool RegisterColliders();
  void OnEnable() override;
  void OnDisable() override;

  uint32_t place_ = kNoPlace;
  bool isCircle_ = false;  // which spares the pass over all a call for its bounds
};

class CircleCollider : public Collider {
 public:
  CircleCollider() { isCircle_ = true; }
  /// Grows with the larger of the node's scales.
  float Radius() const { return radius; }
  void SetRadius(float to);

  Bounds WorldBounds() const override;
  Shape WorldShape() const override;
  /// The bounds of such a circle on that node.
  static Bounds BoundsOn(Node& node, Vec2 offset, float radius);

 private:
  friend bool RegisterColliders();
  float radius = 0.5f;
};

class BoxCollider : public Collider {
 public:
  Vec2 Size() const { return size; }
  void SetSize(Vec2 to);

  Bounds WorldBounds() const override;
  Shape WorldShape() const override;

 private:
  friend bool RegisterColliders();
  Vec2 size{1};
};

class PolygonCollider : public Collider {
 public:
  const std::vector<Vec2>& Points() const { return points; }
  void SetPoints(std::vector<Vec2> to);

  Shape WorldShape() const override;

 private:
  friend bool RegisterColliders();
  void Validate(Validator& validator) const override;

  std::vector<Vec2> points;
};

[[gnu::always_inline]] inline Bounds CircleCollider::BoundsOn(Node& node, Vec2 offset, float radius) {
  Vec2 center = node.Position();
  float reach = radius;
  if (node.IsUpright()) {
    center += offset;
  } else if (offset != Vec2(0) || !node.IsUnscaled()) {  // a turn alone moves and stretches nothing: spare the axes
    const Mat3& basis = node.Basis();
    center += Vec2(basis * ToVec3(offset));
    reach *= std::sqrt(std::max(glm::dot(basis[0], basis[0]), glm::dot(basis[1], basis[1])));
  }
  return {center - reach, center + reach};
}
