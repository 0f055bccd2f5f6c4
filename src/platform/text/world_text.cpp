/*
 * Shows text as a drawable; bounds and drawing each set the layout first, since `text` and `style`
 * can change at any time.
 */
#include "platform/text/world_text.h"

#include "platform/core.h"

COMPONENT(WorldText, Drawable, text, style);

Bounds WorldText::WorldBounds() const {
  layout_.Set(text, style, {});
  Vec2 point = PointOf(style.align);
  // Centred text 100 wide spans -50 to 50 before placing.
  return Place() * Bounds{-point * layout_.Size(), (1.f - point) * layout_.Size()};
}

void WorldText::Draw(Painter& painter) {
  layout_.Set(text, style, {});
  layout_.Draw(painter, Place(), {}, color, kWhite);
}
