#pragma once

#include "platform/engine.h"

/// Puts whatever its node draws in a sorting layer.
class LayerOrder : public Component {
 public:
  SortingLayer layerName{"GUI"};
  int layerOrder = 0;

 private:
  void OnCreate() override;
};

/// The lower its sprite is on screen, the further in front.
class VerticalSpriteOrdering : public Component {
 public:
  float orderMultiplier = 100;
  int orderOffset = 0;
  bool isStatic = true;

  void UpdateSortOrder() { Get<SpriteRenderer>()->order = orderOffset + SaturatedInt(-Position().y * orderMultiplier); }

 private:
  void OnFirstFrame() override { UpdateSortOrder(); }
  void OnLateUpdate() override;
};

/// On a long list: switches off the children that have scrolled above or below the screen.
class DisableOutScreen : public Component {
 public:
  std::vector<Ref<Node>> childs;
  float valueDetal = 0;  // a margin, in world units

 private:
  void OnUpdate() override;

  std::optional<Vec3> rememberPos_;
};
