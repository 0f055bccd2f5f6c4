/*
 * Registers the fields of the flight records and does the arithmetic on their points. The
 * `PathUtil` functions take lists by value, so the caller's points stay as they were unless they
 * are moved in.
 */
#include "level/waves/path_data.h"

#include "core/helpers/zelk.h"

FIELDS(PathData, delay, pathArray, isClosePath, pathType, easeType, easeCurve, loopValue, loopType, flipX, flipY,
       offet);
ASSET(NamedPath, Asset, points);
FIELDS(PathInfor, PathName, isClosePath, pathType, relative, easeType);
FIELDS(MovePath, moveTime, pathType, easyType, loopNumber, loopType, isClosePath, path);

std::vector<Vec3> PathInfor::getPath() const {
  Ref named = Content::Load<NamedPath>("data/paths/" + PathName);
  return named ? named->points : std::vector<Vec3>();
}

const std::vector<Vec3>& MovePath::shufflePath() {
  Zelk::Shuffle(path);
  return path;
}

std::vector<Vec3> PathUtil::ListPointFlipX(std::vector<Vec3> points, float xPivot) {
  // Mirrors across the pivot: with a pivot of 2, x = 5 becomes -1.
  for (Vec3& point : points) point.x = 2 * xPivot - point.x;
  return points;
}

std::vector<Vec3> PathUtil::ListPointFlipY(std::vector<Vec3> points, float yPivot) {
  for (Vec3& point : points) point.y = 2 * yPivot - point.y;
  return points;
}

std::vector<Vec3> PathUtil::ListPointOffset(std::vector<Vec3> points, Vec3 offset) {
  for (Vec3& point : points) point += offset;
  return points;
}

std::vector<Vec3> PathUtil::GetListPoint(std::vector<Vec3> points, bool flipx, bool flipy, Vec3 offset) {
  if (flipx) points = ListPointFlipX(std::move(points));
  if (flipy) points = ListPointFlipY(std::move(points));
  // The shift comes last so that it is not mirrored. For x = 3, flipped and offset by 1, the
  // result is -2; shifting first would give -4.
  return ListPointOffset(std::move(points), offset);
}
