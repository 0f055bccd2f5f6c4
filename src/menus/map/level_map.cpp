/*
 * Lays out a map of level nodes, scrolls it to the player's place and keeps far-off scenery
 * switched off. `OnCreate` sets up the nodes, the ship marker and the path once; each `OnEnable`
 * jumps back to the current node. While the view scrolls, `OnUpdate` refreshes the scenery.
 * Positions count upwards from the bottom, whereas scrolling counts from the top, and `Height`
 * converts between them.
 */
#include "menus/map/level_map.h"

#include "core/root/game_controller.h"
#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"
#include "menus/map/warp.h"

COMPONENT(LevelMap, ScrollView, isBossMode, warpList, shownAtStart, selectObject, shipImage, shipSeat, portraits,
          seatBesideBoss, lineReached, lineAhead, layers);

namespace {

constexpr float kCurrentNodeHeight = 520;  // canvas pixels above the bottom of the screen, after the jump
constexpr float kScreenHeight = 1280;
constexpr float kMargin = 400;  // beyond the screen, within which things stay switched on
constexpr int kPointsPerNode = 8;
constexpr float kPortraitReach = 200;  // canvas pixels above its node within which a boss's picture stands

}  // namespace

void LevelMap::Validate(Validator& validator) const {
  // Together these guarantee at least one node, which `Current` and every use of its index rely
  // on.
  validator.Require(std::ssize(warpList) >= shownAtStart && shownAtStart > 0, "has too few nodes");
}

int LevelMap::Current() const {
  // With 40 nodes, 40 unlocked gives 39, so a finished map stays on its last node.
  return std::clamp(Warp::Unlocked(isBossMode), 0, static_cast<int>(warpList.size()) - 1);
}

int LevelMap::InView() const {
  float current = warpList[Current()]->LocalPosition().y - Height();
  // With the current node at 2000, a height of 1500 puts it at 500, in view. At a height of 300 it
  // is at 1700, off the screen, and the node nearest 940 is taken.
  if (current >= 0 && current <= kScreenHeight) return Current();
  float middle = Height() + kScreenHeight / 2;
  auto distance = [middle](Ref<Warp> warp) { return std::abs(warp->LocalPosition().y - middle); };
  return static_cast<int>(std::ranges::min_element(warpList, {}, distance) - warpList.begin());
}

void LevelMap::OnCreate() {
  for (int level = 0; level < std::ssize(warpList); ++level) warpList[level]->InitWarpLevel(level, isBossMode);
  Vec3 node = warpList[Current()]->LocalPosition();
  selectObject->SetLocalPosition(node);
  // At a boss's node the ship would hide the boss, so it waits beside the picture.
  if (HasPortrait(Current()))
    shipSeat->SetLocalPosition({node.x < 0 ? seatBesideBoss.x : -seatBesideBoss.x, seatBesideBoss.y, 0});
  if (Ref ship = GameController::instance->dataContants->dataShips->FindShip(PellwickDataManager::CurrentShip.Get()))
    shipImage->sprite = ship->itemSprite;
  LayPath();
}

bool LevelMap::HasPortrait(int level) const {
  Vec3 node = warpList[level]->LocalPosition();
  return std::ranges::any_of(portraits->Children(), [node](Ref<Node> portrait) {
    Vec3 at = portrait->LocalPosition();
    // For a node at 1000, a picture in the same column counts at 1150 but not at 1200.
    return std::abs(at.x - node.x) < 1 && at.y > node.y && at.y - node.y < kPortraitReach;
  });
}

void LevelMap::LayPath() {
  std::vector<Vec3> places;
  for (Ref warp : warpList) places.push_back(warp->LocalPosition());
  Spline path(places, {});
  // 40 nodes give 320 steps and, with both ends, 321 points. Points are appended, so a second call
  // would lay the path twice.
  int steps = kPointsPerNode * static_cast<int>(places.size()), current = Current();
  for (int step = 0; step <= steps; ++step) {
    float along = static_cast<float>(step) / steps;
    (path.WaypointAt(along) < current ? lineReached : lineAhead)->points.push_back(path.PointAt(along));
  }
}

void LevelMap::OnEnable() {
  content->FollowAnchor(content->ParentArea());
  float height = Current() < shownAtStart ? 0 : warpList[Current()]->LocalPosition().y - kCurrentNodeHeight;
  // A node at 3000 gives a height of 2480; with a range of 4000 that scrolls to 1520. The clamp
  // holds nodes near either end within the range.
  ScrollTo(Range() - std::clamp(height, 0.f, Range()));
  HideDistant();
}

void LevelMap::OnUpdate() {
  // Runs again after more than 100 pixels of travel, well inside the 400 of margin, so slow
  // scrolling shows no gaps.
  if (std::abs(Height() - hiddenAt_) > kMargin / 4) HideDistant();
}

void LevelMap::HideDistant() {
  hiddenAt_ = Height();
  for (Ref layer : layers) {
    for (Ref thing : layer->Children()) {
      // Children's positions are compared directly with the map's height, so layers must share its
      // origin and scale.
      float onScreen = thing->LocalPosition().y - hiddenAt_;
      thing->SetActive(onScreen > -kMargin && onScreen < kScreenHeight + kMargin);
    }
  }
}
