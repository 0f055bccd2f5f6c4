#pragma once

#include "platform/animation/skeleton.h"
#include "platform/effects/line_renderer.h"
#include "platform/ui/rect.h"

/// A sprite, nine-sliced if it has borders. With no sprite it draws nothing, and only catches the finger.
class Image : public Graphic {
 public:
  /// The side from which `fill` grows, or round the middle from the top.
  NESTED_ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise);

  Optional<Sprite> sprite;
  bool keepAspect = false;
  bool additive = false;
  float fill = 1;
  FillFrom fillFrom = FillFrom::Left;
  Vec2 offset{0};  // slides the picture within its place, wrapping round; 1 is a whole turn

  void SetNativeSize() { size = sprite->size; }
  Tween TweenFill(float to, float seconds);
  void Draw(Painter& painter, const Affine& place, Bounds area, Color tint) const override;

 private:
  Vec2 SizeIn(Bounds parentArea) const override;
  void DrawSector(Painter& painter, const Affine& place, Bounds area, Color tint) const;
};

/// A side of its size that is left at 0 follows the text.
class Text : public Graphic {
 public:
  std::string text;
  TextStyle style;

  /// Whether it stays within its rectangle.
  bool Fits() const;
  /// Where its letters fall in its rectangle `area`.
  Bounds Letters(Bounds area) const { return layout_.LettersIn(area); }
  void Draw(Painter& painter, const Affine& place, Bounds area, Color tint) const override;

 private:
  Vec2 SizeIn(Bounds parentArea) const override;
  mutable TextLayout layout_;
};

class Polyline : public Graphic {
 public:
  Ribbon line;
  std::vector<Vec2> points;

  void Draw(Painter& painter, const Affine& place, Bounds, Color tint) const override {
    line.Draw(painter, place, points, color * tint);
  }
};

/// Draws a skeleton among the graphics of a canvas, in place of the skeleton's own drawing.
/// The skeleton's node needs a scale of 128, as it counts in world units.
class SkeletonImage : public Graphic {
 public:
  Ref<Skeleton> skeleton;

  void Draw(Painter& painter, const Affine&, Bounds, Color tint) const override {
    if (skeleton->IsRunning()) skeleton->DrawTinted(painter, color * tint);
  }

 private:
  void OnCreate() override;
};
