// The tweens of a node's position, rotation and scale. They are declared on SceneObject.
#include "platform/core.h"
#include "platform/tween/tween.h"

namespace {

Vec3 Read(const Node& node, Pose pose) {
  switch (pose) {
    case Pose::Position:
      return node.Position();
    case Pose::LocalPosition:
      return node.LocalPosition();
    case Pose::Euler:
      return node.Euler();
    case Pose::LocalEuler:
      return node.LocalEuler();
    case Pose::Scale:
      return node.LocalScale();
  }
}

void Write(Node& node, Pose pose, Vec3 value) {
  switch (pose) {
    case Pose::Position:
      return node.SetPosition(value);
    case Pose::LocalPosition:
      return node.SetLocalPosition(value);
    case Pose::Euler:
      return node.SetEuler(value);
    case Pose::LocalEuler:
      return node.SetLocalEuler(value);
    case Pose::Scale:
      return node.SetLocalScale(value);
  }
}

/// Goes from the start value to an end value, with a detour on the way.
struct PoseMotion : Motion {
  Node* node = nullptr;
  Pose pose{};
  Vec3 from{0}, to{0};
  bool alwaysRelative = false, shortestTurn = false;
  std::function<Vec3(float t)> detour;

  float Begin(bool relative) override {
    from = Read(*node, pose);
    if (relative || alwaysRelative) {
      // `State::Begin` calls this once in a tween's life, so `to` can be made absolute in place;
      // restarts and loops reuse the same two ends.
      to += from;
    } else if (shortestTurn) {
      // Puts each end within half a turn of its start: from 350 to 10 degrees `to` becomes 370, a
      // turn of 20 forward and not 340 back. A relative tween skips this.
      for (int axis = 0; axis < 3; ++axis) to[axis] = from[axis] + DeltaAngle(from[axis], to[axis]);
    }
    return glm::distance(from, to);
  }

  void Apply(float t) override {
    // Writes the exact end at 1, free of rounding and detour. Incremental loops pass values beyond
    // 1: 2.25 goes 2.25 times the way, while the detour repeats and gets 0.25.
    Vec3 direct = t == 1 ? to : LerpUnclamped(from, to, t);
    Write(*node, pose, detour && t != 1 ? direct + detour(Repeat(t, 1)) : direct);
  }
};

Tween Run(Node* node, Pose pose, Vec3 to, float seconds, const std::function<void(PoseMotion&)>& adjust = nullptr) {
  auto motion = std::make_unique<PoseMotion>();
  motion->node = node;
  motion->pose = pose;
  motion->to = to;
  if (adjust) adjust(*motion);
  return Tween(node, seconds, std::move(motion));
}

/// Passes through the offsets at even intervals, and comes back.
Tween Wobble(Node* node, Pose pose, std::vector<Vec3> offsets, float seconds) {
  offsets.insert(offsets.begin(), Vec3(0));
  offsets.push_back(Vec3(0));
  auto detour = [offsets](float t) {
    float at = t * (offsets.size() - 1);
    // Three offsets make five points and four intervals: t = 0.3 gives `at` = 1.2, which is 0.2
    // into the second interval. The cap keeps `i + 1` in range if `at` reaches the last point.
    size_t i = std::min(static_cast<size_t>(at), offsets.size() - 2);
    return Lerp(offsets[i], offsets[i + 1], Eased(Ease::OutQuad, at - i));
  };
  // The end equals the start, so only the detour moves the node. The whole runs linearly because
  // each interval has its own ease.
  return Run(node, pose, Vec3(0), seconds, [&](PoseMotion& m) { m.alwaysRelative = true, m.detour = detour; })
      .SetEase(Ease::Linear);
}

int Swings(float seconds, int vibrato) { return std::max(2, static_cast<int>(vibrato * seconds)); }

struct PathMotion : Motion {
  Node* node = nullptr;
  std::vector<Vec3> points;
  PathOptions options;
  Spline spline;
  int waypoint = -1;

  Pose Space() const { return options.local ? Pose::LocalPosition : Pose::Position; }

  float Begin(bool relative) override {
    Vec3 start = Read(*node, Space());
    for (Vec3& point : points) point += relative ? start : Vec3(0);
    // The path begins where the node is, so that position becomes waypoint 0 unless the first
    // point already equals it. An empty list thereby gets the one point that a spline needs.
    if (points.empty() || points.front() != start) points.insert(points.begin(), start);
    spline = Spline(points, options);
    return spline.Length();
  }

  void Apply(float t) override {
    Write(*node, Space(), spline.PointAt(t));
    Vec2 heading = spline.PointAt(t + 0.005f) - spline.PointAt(t - 0.005f);
    if (options.facing && heading != Vec2(0)) {
      float angle = std::atan2(-heading.x, heading.y) * kRadToDeg + *options.facing;
      Write(*node, options.local ? Pose::LocalEuler : Pose::Euler, {0, 0, angle});
    }
    // Goes one waypoint at a time, so a long frame that leads from 1 to 4 reports 2, 3 and 4; a
    // yoyo loop on its way back reports them in falling order.
    for (int reached = spline.WaypointAt(t); waypoint != reached;) {
      waypoint += waypoint < reached ? 1 : -1;
      onWaypoint(waypoint);
    }
  }

  void Rewind() override { waypoint = -1; }
};

}  // namespace

Tween SceneObject::TweenPose(Pose pose, Vec3 to, float seconds) { return Run(node_, pose, to, seconds); }
Tween SceneObject::TweenMove(Vec3 to, float seconds) { return TweenPose(Pose::Position, to, seconds); }
Tween SceneObject::TweenLocalMove(Vec3 to, float seconds) { return TweenPose(Pose::LocalPosition, to, seconds); }
Tween SceneObject::TweenScale(float to, float seconds) { return TweenPose(Pose::Scale, Vec3(to), seconds); }

Tween SceneObject::TweenAxis(Pose pose, Axis axis, float to, float seconds) {
  auto set = [node = node_, pose, axis](float value) {
    // Reads the vector again on each write and replaces one component, so tweens on the other axes
    // can run at the same time.
    Vec3 whole = Read(*node, pose);
    whole[static_cast<int>(axis)] = value;
    Write(*node, pose, whole);
  };
  return TweenValue(
      node_, [node = node_, pose, axis] { return Read(*node, pose)[static_cast<int>(axis)]; }, set, to, seconds);
}

Tween SceneObject::TweenTurn(Vec3 degrees, float seconds, Pose pose) {
  return Run(node_, pose, degrees, seconds, [](PoseMotion& m) { m.shortestTurn = true; });
}

Tween SceneObject::TweenJump(Vec3 to, float height, int jumps, float seconds) {
  auto arcs = [=](float t) {
    float phase = Repeat(t * std::max(1, jumps), 1);
    // A parabola that is 0 at both ends of a jump and `height` halfway: 4 * 0.5 * 0.5 = 1. With 3
    // jumps, t = 0.5 is the top of the second.
    return Vec3(0, 4 * height * phase * (1 - phase), 0);
  };
  return Run(node_, Pose::Position, to, seconds, [&](PoseMotion& m) { m.detour = arcs; }).SetEase(Ease::Linear);
}

Tween SceneObject::TweenPunch(Pose pose, Vec3 punch, float seconds, int vibrato, float elasticity) {
  std::vector<Vec3> offsets;
  for (int i = 0, swings = Swings(seconds, vibrato); i < swings - 1; ++i) {
    // Swings shrink and change sides: with 4 swings the factors are 1, -0.75 * elasticity and 0.5.
    offsets.push_back(punch * (1 - static_cast<float>(i) / swings) * (i % 2 ? -elasticity : 1));
  }
  return Wobble(node_, pose, offsets, seconds);
}

Tween SceneObject::TweenShake(Pose pose, Vec3 strength, float seconds, int vibrato, float randomness) {
  std::vector<Vec3> offsets;
  float angle = Random::Range(0.f, 360.f);
  for (int i = 0, swings = Swings(seconds, vibrato); i < swings - 1; ++i) {
    // Each swing goes roughly opposite to the last one; `randomness` is how many degrees it may
    // stray from that.
    angle += 180 + Random::Range(-randomness, randomness);
    offsets.push_back(ToVec3(Rotated({1, 0}, angle), i % 2 ? -1 : 1) * strength * (1 - static_cast<float>(i) / swings));
  }
  return Wobble(node_, pose, offsets, seconds);
}

Tween SceneObject::TweenPath(std::vector<Vec3> points, float seconds, const PathOptions& options) {
  auto motion = std::make_unique<PathMotion>();
  motion->node = node_;
  motion->points = std::move(points);
  motion->options = options;
  return Tween(node_, seconds, std::move(motion));
}
