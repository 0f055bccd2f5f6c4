/*
 * Turns sprites into coloured, textured quads in pixel space, gathered as vertices and batches.
 * Begin sets the view and empties both lists, so it comes before any drawing. Sliced and tiled
 * drawing cut an area into pieces for DrawSprite, which goes through DrawArea to DrawQuad, where
 * the vertices are written. Batches keep the order of the calls.
 */
#include "platform/render/painter.h"

#include "platform/core.h"
#include "platform/render/texture_internal.h"

ASSET(Sprite, Asset, texture, uv, silhouette, size, pivot, border);

void Sprite::OnLoad() { texture_ = Texture::OfFile(texture); }

Affine Affine::Of(const SceneObject& object) {
  Node& node = *object.GetNodePointer();
  if (node.IsUpright()) return {{1, 0}, {0, 1}, Vec2(object.Position())};
  auto [x, y] = node.FlatAxes();
  return {x, y, Vec2(object.Position())};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  Vec2 right = Rotated({1, 0}, degrees);
  // The up axis is the right one turned by a quarter: at 90 degrees and scale 1, right is (0, 1)
  // and up is (-1, 0).
  return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
}

void Painter::Begin(Bounds view, Vec2 pixels, bool premultiplied) {
  topLeft_ = {view.min.x, view.max.y};
  scale_ = pixels / view.Size() * Vec2(1, -1);
  pixels_ = pixels;
  premultiplied_ = premultiplied;
  vertices_.clear();
  batches_.clear();
  // Has to come last, as SetClip cuts to the pixel size set above.
  SetClip(kEverywhere);
}

void Painter::SetClip(Bounds clip) {
  // The scale flips y, so the top left corner in the world becomes the smallest corner in pixels.
  clip_ = Bounds{ToPixel({clip.min.x, clip.max.y}), ToPixel({clip.max.x, clip.min.y})}.Within({{0, 0}, pixels_});
}

void Painter::DrawQuad(Texture* texture, const std::array<Corner, 4>& corners, bool additive) {
  // Only the last batch can grow; joining an older one would change the drawing order.
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip_) {
    batches_.push_back({texture, clip_, vertices_.size(), 0});
  }
  batches_.back().count += 4;
  for (const auto& [position, uv, color] : corners) {
    auto byte = [](float value) { return static_cast<uint8_t>(value > 0 ? std::min(value, 1.f) * 255 + 0.5f : 0); };
    float weight = premultiplied_ ? Clamp01(color.a) : 1;
    // When premultiplied, an additive quad keeps its weighted colour but writes alpha 0, so it can
    // share a batch with ordinary ones.
    float alpha = additive && premultiplied_ ? 0 : color.a;
    vertices_.push_back(
        {ToPixel(position), {byte(color.r * weight), byte(color.g * weight), byte(color.b * weight), byte(alpha)}, uv});
  }
}

void Painter::DrawArea(Texture* texture, const Affine& place, Bounds area, Bounds uv, Color color, bool additive) {
  DrawQuad(texture,
           {{{place * area.min, uv.min, color},
             {place * Vec2(area.max.x, area.min.y), {uv.max.x, uv.min.y}, color},
             {place * area.max, uv.max, color},
             {place * Vec2(area.min.x, area.max.y), {uv.min.x, uv.max.y}, color}}},
           additive);
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& place, Bounds area, const Paint& paint, Bounds part) {
  if (paint.color.a <= 0) return;
  DrawArea(sprite.GetTexture(), place, area, sprite.uv.Part(part), paint.color, paint.additive);
  if (paint.flash <= 0) return;
  // Without a silhouette, the picture added to itself is the nearest thing.
  bool hasSilhouette = sprite.silhouette != Bounds();
  DrawArea(sprite.GetTexture(), place, area, (hasSilhouette ? sprite.silhouette : sprite.uv).Part(part),
           kWhite.WithAlpha(paint.color.a * paint.flash), paint.additive || !hasSilhouette);
}

void Painter::DrawSliced(const Sprite& sprite, const Affine& place, Bounds area, const Paint& paint, float unit,
                         Bounds shown) {
  // Borders shrink when there is no room for them.
  Vec2 room = glm::min(area.Size() / glm::max((sprite.border.min + sprite.border.max) * unit, 1e-6f), 1.f) * unit;
  // With borders of 2 and 2 at unit 1 in a width of 3, room is 0.75: each border takes 1.5 and the
  // middle column vanishes.
  const Vec2 edges[] = {area.min, area.min + sprite.border.min * room, area.max - sprite.border.max * room, area.max};
  const Vec2 parts[] = {Vec2(0), sprite.border.min / sprite.size, 1.f - sprite.border.max / sprite.size, Vec2(1)};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      auto cell = [&](const Vec2* lines) {
        return Bounds{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      };
      Bounds whole = cell(edges), visible = whole.Within(shown);
      // Also keeps a cell without width or height from dividing by zero below.
      if (visible.IsEmpty()) continue;
      Bounds fraction{(visible.min - whole.min) / whole.Size(), (visible.max - whole.min) / whole.Size()};
      DrawSprite(sprite, place, visible, paint, cell(parts).Part(fraction));
    }
  }
}

void Painter::DrawTiled(const Sprite& sprite, const Affine& place, Bounds area, const Paint& paint, Vec2 tiles,
                        Vec2 offset) {
  // In tile coordinates, where each whole-numbered square is one copy.
  Vec2 start{Repeat(offset.x, 1), Repeat(offset.y, 1)};
  // The lower limit keeps the span's size above zero for the divisions, and the upper one bounds
  // the loops. Offset 0.25 with 2 tiles spans 0.25 to 2.25: the last three quarters of one copy, a
  // whole one, then the first quarter of a third.
  Bounds span{start, start + glm::clamp(tiles, 1e-4f, 256.f)};
  for (Vec2 tile{0}; tile.y < span.max.y; ++tile.y) {
    for (tile.x = 0; tile.x < span.max.x; ++tile.x) {
      Bounds piece = span.Within({tile, tile + 1.f});
      Bounds fraction{(piece.min - span.min) / span.Size(), (piece.max - span.min) / span.Size()};
      DrawSprite(sprite, place, area.Part(fraction), paint, {piece.min - tile, piece.max - tile});
    }
  }
}
