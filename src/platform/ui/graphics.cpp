/*
 * Sizes and draws the graphics that a canvas visits. Where no size is set, it comes from the
 * content: the sprite or the measured text. The canvas asks for the area before it draws, and for
 * a text that also refreshes `layout_`, on which its drawing and measuring rely.
 */
#include "platform/ui/graphics.h"

#include "platform/core.h"
#include "platform/tween/tween.h"

COMPONENT(Image, Graphic, sprite, keepAspect, additive, fill, fillFrom, offset);
COMPONENT(Text, Graphic, text, style);
COMPONENT(Polyline, Graphic, line, points);
COMPONENT(SkeletonImage, Graphic, skeleton);

Vec2 Image::SizeIn(Bounds parentArea) const {
  return HasOwnSize() || !sprite ? Rect::SizeIn(parentArea) : sprite->size;
}

Tween Image::TweenFill(float to, float seconds) { return TweenField(this, fill, to, seconds); }

void Image::Draw(Painter& painter, const Affine& place, Bounds area, Color tint) const {
  if (!sprite || fill <= 0 || area.IsEmpty()) return;
  if (keepAspect) {
    // Shrinks the place about its middle: a 50x50 sprite in 200x100 has room (4, 2), takes 2, and
    // loses 50 at the left and at the right.
    Vec2 room = area.Size() / sprite->size;
    area = area.Grown((sprite->size * std::min(room.x, room.y) - area.Size()) / 2.f);
  }
  Paint paint{color * tint, additive};
  // An offset takes precedence over a partial fill, which is then ignored.
  if (offset != Vec2(0)) return painter.DrawTiled(*sprite, place, area, paint, Vec2(1), offset);
  if (fillFrom == FillFrom::Clockwise) return DrawSector(painter, place, area, paint.color);

  float amount = std::min(fill, 1.f);
  // In the order of `FillFrom`; `Clockwise` has no entry here and must be dealt with before.
  const Bounds kShown[] = {
      {{0, 0}, {amount, 1}}, {{1 - amount, 0}, {1, 1}}, {{0, 0}, {1, amount}}, {{0, 1 - amount}, {1, 1}}};
  painter.DrawSliced(*sprite, place, area, paint, 1, area.Part(kShown[static_cast<int>(fillFrom)]));
}

/// A fan of triangles, an eighth of a turn each, whose outer edges lie on the rectangle's.
void Image::DrawSector(Painter& painter, const Affine& place, Bounds area, Color tint) const {
  auto corner = [&](Vec2 at) { return Painter::Corner{place * area.At(at), sprite->uv.At(at), tint}; };
  auto edge = [&](float turns) {
    Vec2 way = Rotated({0, 1}, -360 * turns);
    // Pushes the direction out to the square: an eighth of a turn, (0.71, 0.71), becomes (1, 1),
    // so the corners fall on the joints between triangles.
    return corner(0.5f + way * 0.5f / std::max(std::abs(way.x), std::abs(way.y)));
  };
  for (float from = 0; from < std::min(fill, 1.f); from += 0.125f) {
    Painter::Corner middle = corner(Vec2(0.5f));
    painter.DrawQuad(sprite->GetTexture(), {middle, edge(from), edge(std::min(from + 0.125f, fill)), middle}, additive);
  }
}

Vec2 Text::SizeIn(Bounds parentArea) const {
  Vec2 box = Rect::SizeIn(parentArea);
  layout_.Set(text, style, box);
  return {box.x > 0 ? box.x : layout_.Size().x, box.y > 0 ? box.y : layout_.Size().y};
}

bool Text::Fits() const {
  // `Size()` has to come first, as it lays the text out anew. The extra pixel is slack.
  Vec2 room = Size() + 1.f;
  return layout_.Size().x <= room.x && layout_.Size().y <= room.y;
}

void Text::Draw(Painter& painter, const Affine& place, Bounds area, Color tint) const {
  layout_.Draw(painter, place, area, color, tint);
}

void SkeletonImage::OnCreate() {
  Graphic::OnCreate();
  skeleton->drawsItself = false;
}
