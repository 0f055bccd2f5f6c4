#pragma once

#include "platform/content/values.h"
#include "platform/ui/pointer.h"

/// Slides `content`, a child, within its node's rectangle. A drag across its direction goes to the view round it.
class ScrollView : public Component, public DragListener {
 public:
  Ref<Rect> content;
  bool horizontal = false;
  bool interactable = true;
  Event<float> onScrolled;

  /// 1 at the top and 0 at the bottom; 0 at the left and 1 at the right.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  Tween TweenScroll(float position, float seconds);
  /// Puts the content this many canvas pixels from its start, the top or the left, at once or over `seconds`.
  void SetScrolled(float pixels);
  Tween TweenScrolled(float pixels, float seconds);

 protected:
  /// How far the content is from its start, the top or the left, in canvas pixels.
  float Scrolled() const;
  void ScrollTo(float scrolled);
  float Range() const;
  /// What happens each frame while no finger holds it.
  virtual void Coast();
  bool WantsDrag(Vec2 direction) const override;
  void OnEndDrag() override { dragging_ = false; }
  bool OnWheel(float notches) override;
  void OnDisable() override;

  float velocity_ = 0;  // pixels a second

 private:
  void OnBeginDrag(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnLateUpdate() override;
  float Along(Vec2 point) const;

  bool dragging_ = false;
  float grip_ = 0;
};

/// Shows one child of `content` at a time, side by side, and snaps to the nearest.
class Pager : public ScrollView {
 public:
  Pager() { horizontal = true; }

  int page = 0;  // at the start; later use `GoTo`
  /// With the page that it heads for: inside `GoTo`, and when the finger lets go.
  Event<int> onPage;

  void GoTo(int index);

 private:
  void OnFirstFrame() override;
  void OnEndDrag() override;
  bool OnWheel(float) override { return false; }
  void Coast() override;
  float PageWidth() const { return AreaOf(*GetNode()).Size().x; }
};
