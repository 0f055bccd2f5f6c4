#pragma once

#include "platform/base/gaps.h"
#include "platform/render/painter.h"
#include "platform/render/tinted.h"

/// Anything drawn in the world: by sorting layer, then by order, then in the order enabled.
class Drawable : public Tinted {
 public:
  SortingLayer sortingLayer;
  int order = 0;

  /// What it may cover, in the world.
  virtual Bounds WorldBounds() const = 0;
  virtual void Draw(Painter& painter) = 0;
  /// Enabled, and its bounds meet the camera's view. It needs no window and no earlier frame.
  bool IsVisible() const;

  /// The visible ones, back to front. The list lasts until the next call.
  static const std::vector<Drawable*>& Sorted();
  static void DrawAll(Painter& painter);
  /// Runs `OnBecameInvisible` on the nodes whose drawable has left the view. The frame loop calls it.
  static void ReportInvisible();
  /// Grows with each drawable enabled.
  uint64_t Serial() const { return serial_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// The place of one watched that has left the view, and its serial then: a hook may switch it off, or on again.
  struct Left {
    uint32_t place;
    uint64_t serial;
  };
  /// Notes those of the watched from `first` to `end` that have left the view.
  static void LookAt(size_t first, size_t end, std::vector<Left>& left);
  static void RunInvisibleHooks(const std::vector<Left>& left);

  uint64_t serial_ = 0;
  uint32_t place_ = 0;
  uint32_t watchPlace_ = kNoPlace;  // among those whose node listens for leaving the view
  bool wasVisible_ = false;
};
