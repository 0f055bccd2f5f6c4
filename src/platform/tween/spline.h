#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/content/enums.h"

ENUM(PathType, Linear, CatmullRom);

struct PathOptions {
  PathType type = PathType::CatmullRom;
  int resolution = 10;  // straight pieces between two waypoints of a curve
  bool closed = false;
  bool local = false;  // in the parent's coordinates
  /// When set, the node turns along the way: this is its angle when it travels straight up.
  std::optional<float> facing = std::nullopt;
};

/// A line through waypoints, walked at constant speed.
class Spline {
 public:
  Spline() = default;
  Spline(std::vector<Vec3> waypoints, const PathOptions& options);

  float Length() const { return distances_.back(); }
  Vec3 PointAt(float fraction) const;
  /// The last waypoint passed.
  int WaypointAt(float fraction) const;

 private:
  size_t PieceAt(float fraction) const;

  std::vector<Vec3> points_{Vec3(0)};
  std::vector<float> distances_{0};  // from the start to each point
  int resolution_ = 1;
};
