#pragma once

#include "platform/render/drawable.h"
#include "platform/ui/rect.h"

/// Draws the graphics under it, parents first and in sibling order. The topmost canvas of a tree lays itself over the
/// camera's view, so its children are in canvas pixels from the middle of the screen, and in the world all the same.
/// A canvas inside another only gives its part an order of its own.
class Canvas : public Drawable {
 public:
  using Visit = std::function<void(const Graphic& graphic, const Affine& place, Bounds area, const Look& look)>;

  Canvas() { sortingLayer = SortingLayer("GUI"); }

  /// Its enabled graphics, back to front.
  void ForEachGraphic(const Visit& visit) const;
  /// The same over all canvases.
  static void ForEachOnScreen(const Visit& visit);
  /// Places anchored rectangles and lays out children. The frame loop calls it; so may code that needs sizes at once.
  static void LayOutAll();

  Bounds WorldBounds() const override { return kEverywhere; }
  void Draw(Painter& painter) override;

 private:
  void OnCreate() override;
  bool IsTopmost() const { return !Parent() || !Parent()->GetInParents<Canvas>(); }
  void CoverView();
};
