#pragma once

#include "platform/engine.h"

class Warp;

/// A scrolling map of level nodes on a path, which is lit as far as the player has come.
class LevelMap : public ScrollView {
 public:
  bool isBossMode = false;
  std::vector<Ref<Warp>> warpList;  // by level
  int shownAtStart = 1;             // so many nodes need no scrolling
  Ref<Node> selectObject;           // stands on the current node
  Ref<Image> shipImage;             // the player's ship, on that marker
  Ref<Node> shipSeat;               // holds `shipImage`, and stands it aside at a boss's node
  Ref<Node> portraits;              // the bosses' pictures, each above its node
  Vec2 seatBesideBoss = {170, 20};  // canvas pixels from a boss's node, towards the middle, clear of its picture
  Ref<Polyline> lineReached, lineAhead;
  std::vector<Ref<Node>> layers;  // their children are switched off while far from the screen

  /// The level that the player has come to.
  int Current() const;
  /// The level that the view is about: the current one while its node is on the screen, else the one nearest the
  /// middle of the screen.
  int InView() const;
  /// How far up it is scrolled, in canvas pixels.
  float Height() const { return Range() - Scrolled(); }

 private:
  void Validate(Validator& validator) const override;
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void LayPath();
  /// Whether a boss's picture stands above the node of `level`.
  bool HasPortrait(int level) const;
  void HideDistant();

  float hiddenAt_ = 0;  // the height at which `HideDistant` last ran
};
