#pragma once

#include <span>

#include "platform/content/values.h"
#include "platform/render/drawable.h"

/// A sprite laid along a list of points: its height runs along the line, its width across.
struct Ribbon {
  Ref<Sprite> sprite;
  float width = 0.1f;
  Curve taper;       // multiplies the width, from the first point to the last
  Gradient colors;   // the same for the colour
  float tile = 0;    // the length of one copy of the sprite; 0 stretches one over the whole
  float offset = 0;  // slides the sprite along, in copies
  bool additive = false;

  void Draw(Painter& painter, const Affine& place, std::span<const Vec2> points, Color tint) const;
  Bounds Around(std::span<const Vec2> points) const;
};

class LineRenderer : public Drawable {
 public:
  Ribbon line;
  std::vector<Vec2> points;
  bool local = false;  // whether the points move with the node

  Bounds WorldBounds() const override { return Place() * line.Around(points); }
  void Draw(Painter& painter) override { line.Draw(painter, Place(), points, color); }

 private:
  Affine Place() const { return local ? Affine::Of(*this) : Affine(); }
};

/// A line through where its node has lately been, newest point first. It starts afresh at each activation.
class TrailRenderer : public Drawable {
 public:
  Ribbon line;
  float time = 0.3f;  // seconds that a point lasts
  bool emitting = true;

  void Clear();
  Bounds WorldBounds() const override { return line.Around(points_); }
  void Draw(Painter& painter) override { line.Draw(painter, {}, points_, color); }

 private:
  void OnDisable() override;
  void OnLateUpdate() override;

  std::vector<Vec2> points_;
  std::vector<double> births_;
};
