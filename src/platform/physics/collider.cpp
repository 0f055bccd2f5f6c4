/*
 * Turns colliders into world-space bounds and shapes. Physics compares the bounds first and asks
 * for the exact shape only where they meet, so bounds have to stay cheap. Boxes and polygons share
 * PolygonOf, while a circle derives its shape from its own bounds.
 */
#include "platform/physics/collider.h"

#include "platform/core.h"

// A friend of the collider classes, as the fields it names are not public; inside the unnamed
// namespace it would no longer match that friend declaration.
bool RegisterColliders() {
  COMPONENT(Collider, Component, offset);
  COMPONENT(CircleCollider, Collider, radius);
  COMPONENT(BoxCollider, Collider, size);
  COMPONENT(PolygonCollider, Collider, points);
  return true;
}
[[maybe_unused]] static const bool registered = RegisterColliders();

namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Counter-clockwise, even when the node is mirrored. With no area it is a point, which touches nothing.
Shape PolygonOf(const Collider& collider, std::span<const Vec2> points) {
  Shape shape{.corners = std::min<int>(points.size(), Shape::kMostCorners)};
  for (int i = 0; i < shape.corners; ++i) shape.points[i] = collider.ToWorld(ToVec3(points[i] + collider.Offset()));
  // The first turn speaks for the whole outline, as Validate demands a convex one without straight
  // corners.
  float turn = Cross(shape.points[1] - shape.points[0], shape.points[2] - shape.points[1]);
  if (shape.corners < 3 || std::abs(turn) < 1e-9f) return {};
  // Physics takes outward normals from the counter-clockwise order; a clockwise outline would
  // point them inwards.
  if (turn < 0) std::reverse(shape.points, shape.points + shape.corners);
  return shape;
}

}  // namespace

Bounds Collider::WorldBounds() const {
  Shape shape = WorldShape();
  Bounds bounds{shape.points[0], shape.points[0]};
  for (int i = 1; i < shape.corners; ++i) bounds = bounds.Joined({shape.points[i], shape.points[i]});
  return bounds;
}

void BoxCollider::SetSize(Vec2 to) { size = to; }

void PolygonCollider::SetPoints(std::vector<Vec2> to) { points = std::move(to); }

Bounds CircleCollider::WorldBounds() const { return BoundsOn(*GetNodePointer(), offset, radius); }

Shape CircleCollider::WorldShape() const {
  Bounds bounds = WorldBounds();
  return {.radius = bounds.Size().x / 2, .points = {bounds.Center()}};
}

Bounds BoxCollider::WorldBounds() const {
  // An upright box needs neither the node's axes nor its corners: the same sums as theirs, from its first cache line.
  if (!GetNodePointer()->IsUpright() || size.x == 0 || size.y == 0) return Collider::WorldBounds();
  Vec2 at = Position(), half = glm::abs(size) / 2.f;
  return {at + (offset - half), at + (offset + half)};
}

Shape BoxCollider::WorldShape() const {
  // Keeps its sign: a size of (-2, 2) lists the corners clockwise, which PolygonOf then reverses.
  Vec2 half = size / 2.f;
  const Vec2 corners[] = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
  return PolygonOf(*this, corners);
}

Shape PolygonCollider::WorldShape() const { return PolygonOf(*this, points); }

void PolygonCollider::Validate(Validator& validator) const {
  size_t count = points.size(), lefts = 0, rights = 0;
  for (size_t i = 0; i < count; ++i) {
    // Each corner must turn the same way. A square gives 4 lefts or 4 rights; one straight or
    // inward corner leaves both counts below the total.
    float turn = Cross(points[(i + 1) % count] - points[i], points[(i + 2) % count] - points[(i + 1) % count]);
    lefts += turn > 0;
    rights += turn < 0;
  }
  validator.Require(count >= 3 && count <= Shape::kMostCorners && std::max(lefts, rights) == count,
                    "needs 3 to 8 points that make a convex outline");
}
