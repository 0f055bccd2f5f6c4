#pragma once

#include "platform/render/drawable.h"
#include "platform/text/text_layout.h"

/// Text among the sprites, such as a score rising from a wreck.
class WorldText : public Drawable {
 public:
  std::string text;
  TextStyle style;

  Bounds WorldBounds() const override;
  void Draw(Painter& painter) override;

 private:
  Affine Place() const { return Affine::Of(*this) * Affine::From({}, 0, Vec2(1 / kPixelsPerUnit)); }
  mutable TextLayout layout_;
};
