/*
 * Draws a sprite along a line of points as a chain of quads, and keeps the points of a trail.
 * `Ribbon` does the geometry for both components, which hand it their points on each draw. The
 * trail's points and their birth times are parallel lists, newest first, and must change together.
 */
#include "platform/effects/line_renderer.h"

#include "platform/core.h"

FIELDS(Ribbon, sprite, width, taper, colors, tile, offset, additive);
COMPONENT(LineRenderer, Drawable, line, points, local);
COMPONENT(TrailRenderer, Drawable, line, time, emitting);

Bounds Ribbon::Around(std::span<const Vec2> points) const {
  if (points.empty()) return {kEverywhere.max, kEverywhere.max};
  Bounds bounds{points[0], points[0]};
  for (Vec2 point : points) bounds = bounds.Joined({point, point});
  return bounds.Grown(Vec2(std::abs(width)));
}

void Ribbon::Draw(Painter& painter, const Affine& place, std::span<const Vec2> points, Color tint) const {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  // Written as `!(length > 0)` so that NaN is turned away too, before `length` is divided by.
  if (!sprite || !(length > 0) || !std::isfinite(length)) return;
  // Caps the line at about 500 copies: a length of 100 with a tile of 0.1 uses 0.2.
  float copyLength = tile > 0 ? std::max(tile, length / 500) : length;
  // Half the width, at right angles to the mean direction of the pieces meeting at point `i`. Both
  // pieces get the same vector there, so their quads join.
  auto across = [&](size_t i) {
    Vec2 along = Normalized(Normalized(points[std::min(i + 1, points.size() - 1)] - points[i]) +
                            Normalized(points[i] - points[i > 0 ? i - 1 : 0]));
    return Vec2(along.y, -along.x) * width / 2.f;
  };

  // Each piece between two points is cut again wherever one copy of the sprite ends. Distances are in copies.
  float shift = Repeat(offset, 1), start = shift;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    float end = start + glm::distance(points[i], points[i + 1]) / copyLength;
    for (float from = start, to; from < end; from = to) {
      float copy = std::floor(from);
      to = std::min(end, copy + 1);
      auto corner = [&](float at, float side) {
        // `t` runs along this piece, `overall` along the whole line; taking `shift` off keeps
        // taper and colours still while the sprite slides.
        float t = InverseLerp(start, end, at), overall = (at - shift) * copyLength / length;
        Vec2 half = Lerp(across(i), across(i + 1), t) * (taper.keys.empty() ? 1 : taper.Evaluate(overall));
        return Painter::Corner{place * (Lerp(points[i], points[i + 1], t) + half * (2 * side - 1)),
                               sprite->uv.At({side, at - copy}), colors.Evaluate(overall) * tint};
      };
      painter.DrawQuad(sprite->GetTexture(), {corner(from, 0), corner(from, 1), corner(to, 1), corner(to, 0)},
                       additive);
    }
    start = end;
  }
}

void TrailRenderer::Clear() {
  points_.clear();
  births_.clear();
}

void TrailRenderer::OnDisable() {
  Drawable::OnDisable();
  Clear();
}

void TrailRenderer::OnLateUpdate() {
  double now = Time::Precise(false);
  // The oldest point is at the back. Points expire even when not emitting, so the trail runs out.
  while (!births_.empty() && now - births_.back() > time) {
    births_.pop_back();
    points_.pop_back();
  }
  // A resting node adds no points.
  if (!emitting || (!points_.empty() && glm::distance(points_.front(), Vec2(Position())) < 0.01f)) return;
  points_.insert(points_.begin(), Position());
  births_.insert(births_.begin(), now);
}
