#pragma once

#include "platform/content/values.h"
#include "platform/render/drawable.h"

class SpriteRenderer final : public Drawable {
 public:
  // What its bounds need comes first, to share the object's second cache line with the visibility pass's own fields.
  Optional<Sprite> sprite;
  bool flipX = false, flipY = false;
  Vec2 size{0};  // units; when set, the sprite is nine-sliced or repeated to fill it
  bool additive = false;
  float flash = 0;      // how far it turns white
  Bounds cut = kWhole;  // the part that shows, in fractions from the bottom left
  Vec2 offset{0};       // slides the picture within its place, wrapping round; 1 is a whole turn

  /// What it covers round the node, before the node's scale.
  Bounds LocalBounds() const;
  Bounds WorldBounds() const override { return BoundsOn(*GetNodePointer()); }
  /// The same, for a pass that holds the node already: it reads only the object's second cache line.
  Bounds BoundsOn(const Node& node) const;
  void Draw(Painter& painter) override;

 private:
  Affine Place(const Node& node) const;
};

inline Bounds SpriteRenderer::LocalBounds() const {
  if (!sprite) return {};
  return size == Vec2(0) ? sprite->Area() : Bounds{-sprite->pivot * size, (1.f - sprite->pivot) * size};
}

// Inline, as the pass over every watched sprite asks it of each: the same sums as `Place(node) * LocalBounds()`.
[[gnu::always_inline]] inline Bounds SpriteRenderer::BoundsOn(const Node& node) const {
  Node& fresh = *node.GetNodePointer();
  Bounds area = LocalBounds();
  if (!fresh.IsUpright()) {
    auto [x, y] = fresh.FlatAxes();
    return Affine{flipX ? -x : x, flipY ? -y : y, Vec2(fresh.Position())} * area;
  }
  // An upright node's axes, which are 1 and 0, add nothing to the sums.
  Vec2 center = area.Center(), half = glm::abs(area.Size()) / 2.f;
  center = Vec2(fresh.Position()) + Vec2(flipX ? -center.x : center.x, flipY ? -center.y : center.y);
  return {center - half, center + half};
}
