/*
 * Chooses one of three ways to paint the sprite: plain when neither `size` nor `offset` is set,
 * else nine-sliced if it has borders, else tiled.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/core.h"

COMPONENT(SpriteRenderer, Drawable, sprite, additive, flipX, flipY, flash, cut, size, offset);

Affine SpriteRenderer::Place(const Node& node) const {
  Affine place = Affine::Of(node);
  if (flipX) place.x = -place.x;
  if (flipY) place.y = -place.y;
  return place;
}

void SpriteRenderer::Draw(Painter& painter) {
  if (!sprite) return;
  Paint paint{color, additive, flash};
  Bounds area = LocalBounds(), shown = area.Part(cut);
  if (size == Vec2(0) && offset == Vec2(0)) {
    painter.DrawSprite(*sprite, Place(*GetNodePointer()), shown, paint, cut);
  } else if (sprite->IsSliced()) {
    painter.DrawSliced(*sprite, Place(*GetNodePointer()), area, paint, 1 / kPixelsPerUnit, shown);
  } else {
    Vec2 tiles = area.Size() / sprite->Area().Size();
    // With 4 tiles across and a cut from 0.25 to 0.75, 2 tiles are drawn, starting 1 tile in.
    painter.DrawTiled(*sprite, Place(*GetNodePointer()), shown, paint, tiles * cut.Size(), offset + tiles * cut.min);
  }
}
