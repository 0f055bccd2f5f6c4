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

inline Bounds SpriteRenderer::BoundsOn(const Node& node) const {
  if (!node.GetNodePointer()->IsUpright()) return Place(node) * LocalBounds();
  // The same sums as the axes' of an upright node, which spares making them.
  Bounds area = LocalBounds();
  Vec2 center = area.Center(), half = glm::abs(area.Size()) / 2.f;
  center = Vec2(node.Position()) + Vec2(flipX ? -center.x : center.x, flipY ? -center.y : center.y);
  return {center - half, center + half};
}
