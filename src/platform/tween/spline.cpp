/*
 * Flattens a path into straight pieces and measures them, so that a fraction of the length gives a
 * point or a waypoint. The constructor fills two parallel lists, points and their distances from
 * the start; the lookups search the second to index the first.
 */
#include "platform/tween/spline.h"

#include "platform/core.h"

FIELDS(PathOptions, type, resolution, closed, local, facing);

Spline::Spline(std::vector<Vec3> waypoints, const PathOptions& options)
    : points_{waypoints.at(0)}, resolution_(options.type == PathType::Linear ? 1 : std::max(1, options.resolution)) {
  if (options.closed && waypoints.back() != waypoints.front()) waypoints.push_back(waypoints.front());
  int last = static_cast<int>(waypoints.size()) - 1;
  // Beyond an open end the line is carried straight on.
  auto at = [&](int i) {
    if (i < 0) return options.closed ? waypoints[last - 1] : 2.f * waypoints[0] - waypoints[1];
    if (i > last) return options.closed ? waypoints[1] : 2.f * waypoints[last] - waypoints[last - 1];
    return waypoints[i];
  };
  for (int i = 0; i < last; ++i) {
    Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    for (int step = 1; step <= resolution_; ++step) {
      float t = static_cast<float>(step) / resolution_;
      Vec3 curved = b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
      Vec3 point = step == resolution_ ? c : curved;
      distances_.push_back(distances_.back() + glm::distance(points_.back(), point));
      points_.push_back(point);
    }
  }
}

size_t Spline::PieceAt(float fraction) const {
  // Finds the last point at or before the distance: with distances 0, 2 and 5, a fraction of 0.5
  // is 2.5 and gives 1. At 1 it gives the last point, which starts no piece.
  return std::ranges::upper_bound(distances_, Clamp01(fraction) * Length()) - distances_.begin() - 1;
}

Vec3 Spline::PointAt(float fraction) const {
  size_t i = PieceAt(fraction);
  if (i + 1 == points_.size()) return points_.back();
  return Lerp(points_[i], points_[i + 1], InverseLerp(distances_[i], distances_[i + 1], fraction * Length()));
}

// With resolution 10, piece 25 lies past waypoint 2.
int Spline::WaypointAt(float fraction) const { return static_cast<int>(PieceAt(fraction)) / resolution_; }
