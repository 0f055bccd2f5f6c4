// The records that describe flights.
#pragma once

#include "platform/engine.h"

/// The flight of an enemy, from where it is through points in the world.
struct PathData {
  float delay = 0;  // seconds
  std::vector<Vec3> pathArray;
  bool isClosePath = false;
  PathType pathType = PathType::CatmullRom;
  Ease easeType = Ease::Linear;
  Curve easeCurve;    // takes the place of `easeType` when it has keys
  int loopValue = 1;  // -1 for ever
  Loop loopType = Loop::Restart;
  // Only a grid's fly-outs are mirrored and shifted by these.
  bool flipX = false, flipY = false;
  Vec3 offet{0};

  static PathData getSimplePath(std::vector<Vec3> points) { return {.pathArray = std::move(points)}; }
  /// One point makes no curve.
  PathType GetPathType() const { return pathArray.size() > 1 ? pathType : PathType::Linear; }
};

/// A path of the level designer's library.
class NamedPath : public Asset {
 public:
  std::vector<Vec3> points;
};

/// How to fly a path of the library.
struct PathInfor {
  std::string PathName = "1";
  bool isClosePath = false;
  PathType pathType = PathType::CatmullRom;
  bool relative = false;
  Ease easeType = Ease::Linear;

  /// Empty when there is no path of that name.
  std::vector<Vec3> getPath() const;
};

/// The flight of a boss.
struct MovePath {
  float moveTime = 0;  // seconds
  PathType pathType = PathType::Linear;
  Ease easyType = Ease::Linear;
  int loopNumber = 0;
  Loop loopType = Loop::Restart;
  bool isClosePath = false;
  std::vector<Vec3> path;

  /// Shuffles `path` itself.
  const std::vector<Vec3>& shufflePath();
};

namespace PathUtil {

std::vector<Vec3> ListPointFlipX(std::vector<Vec3> points, float xPivot = 0);
std::vector<Vec3> ListPointFlipY(std::vector<Vec3> points, float yPivot = 0);
std::vector<Vec3> ListPointOffset(std::vector<Vec3> points, Vec3 offset);
/// Mirrored about the axes first, and then shifted.
std::vector<Vec3> GetListPoint(std::vector<Vec3> points, bool flipx, bool flipy, Vec3 offset);

}  // namespace PathUtil
