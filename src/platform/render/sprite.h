#pragma once

#include "platform/base/math.h"
#include "platform/content/asset.h"

struct Texture;

/// A picture, baked from an SVG.
class Sprite : public Asset {
 public:
  std::string texture;
  Bounds uv;          // from its bottom left to its top right
  Bounds silhouette;  // the same for its white copy; empty when it has none
  Vec2 size{0};       // canvas pixels
  Vec2 pivot{0.5f};   // as fractions, from the bottom left
  Bounds border;      // of a nine-slice, in canvas pixels: left and bottom, right and top

  // What it covers round its pivot, in canvas pixels and in world units.
  Bounds PixelArea() const { return {-pivot * size, (1.f - pivot) * size}; }
  Bounds Area() const { return {PixelArea().min / kPixelsPerUnit, PixelArea().max / kPixelsPerUnit}; }
  bool IsSliced() const { return border.min + border.max != Vec2(0); }
  Texture* GetTexture() const { return texture_; }
  /// For pixels made while the game runs.
  void UseTexture(Texture* texture) { texture_ = texture; }

 private:
  void OnLoad() override;
  Texture* texture_ = nullptr;
};
