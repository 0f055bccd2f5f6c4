#pragma once

#include <array>
#include <vector>

#include "platform/render/sprite.h"

class SceneObject;

/// A flat transform: the two axes and the origin.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  /// A node's pose in the world, seen from the front.
  static Affine Of(const SceneObject& object);
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  Vec2 operator*(Vec2 point) const { return origin + x * point.x + y * point.y; }
  Affine operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
  }
  /// The upright rectangle round a transformed one.
  Bounds operator*(const Bounds& area) const {
    Vec2 center = *this * area.Center(), half = glm::abs(area.Size()) / 2.f;
    Vec2 reach = glm::abs(x) * half.x + glm::abs(y) * half.y;
    return {center - reach, center + reach};
  }
};

struct Paint {
  Color color = kWhite;
  bool additive = false;
  float flash = 0;  // how far it turns white
};

inline constexpr Bounds kWhole{{0, 0}, {1, 1}};
inline constexpr Bounds kEverywhere{{-1e6f, -1e6f}, {1e6f, 1e6f}};

/// Collects a frame's triangles, in world units, into as few batches as it can. It draws nothing itself.
class Painter {
 public:
  struct Corner {
    Vec2 position;
    Vec2 uv;
    Color color;
  };
  struct Vertex {
    Vec2 pixel;
    std::array<uint8_t, 4> color;
    Vec2 uv;
  };
  /// Quads, four vertices each.
  struct Batch {
    Texture* texture;
    Bounds clip;  // pixels
    size_t first, count;
  };

  /// With premultiplied alpha, additive and normal quads share a batch.
  void Begin(Bounds view, Vec2 pixels, bool premultiplied);
  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<Batch>& Batches() const { return batches_; }

  void SetClip(Bounds clip);
  /// The corners go round it.
  void DrawQuad(Texture* texture, const std::array<Corner, 4>& corners, bool additive = false);
  /// Stretches `part` of the sprite, given in fractions, over `area`.
  void DrawSprite(const Sprite& sprite, const Affine& place, Bounds area, const Paint& paint, Bounds part = kWhole);
  /// Keeps the borders' size; `unit` is the length of a canvas pixel in `area`. Only what is within `shown` is drawn.
  void DrawSliced(const Sprite& sprite, const Affine& place, Bounds area, const Paint& paint, float unit,
                  Bounds shown = kEverywhere);
  /// Repeats the sprite `tiles` times across `area`, shifted by `offset` tiles.
  void DrawTiled(const Sprite& sprite, const Affine& place, Bounds area, const Paint& paint, Vec2 tiles, Vec2 offset);

 private:
  Vec2 ToPixel(Vec2 world) const { return (world - topLeft_) * scale_; }
  void DrawArea(Texture* texture, const Affine& place, Bounds area, Bounds uv, Color color, bool additive);

  Vec2 topLeft_{0}, scale_{1}, pixels_{0};
  bool premultiplied_ = true;
  Bounds clip_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
};
