/*
 * Moves a content rectangle along one axis of the node's area, by a distance in pixels from its
 * start. Drags, the wheel, tweens and coasting end in `ScrollTo`, which itself sets no limits. The
 * distance is not stored but read back from the content's position. While nothing is dragged, late
 * update lets the content coast, and `Pager` has its own rule for that, a pull to the current
 * page.
 */
#include "platform/ui/widgets/scroll_view.h"

#include "platform/core.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"

COMPONENT(ScrollView, Component, content, horizontal, interactable, onScrolled);
COMPONENT(Pager, ScrollView, page, onPage);
OPERATIONS(Pager, GoTo);

namespace {

constexpr float kSpring = 0.25f;    // of the way, each frame
constexpr float kFriction = 0.95f;  // of the speed, each frame
constexpr float kStretch = 0.35f;   // of a drag beyond the end
constexpr float kWheelStep = 90;    // pixels
constexpr float kFlickSpeed = 500;  // pixels a second

// Going a quarter of the way never arrives, so the last half pixel is jumped: from 0 to 100 it
// goes 25, 43.75 and so on.
float Approach(float from, float to) { return std::abs(to - from) < 0.5f ? to : Lerp(from, to, kSpring); }

}  // namespace

float ScrollView::Range() const {
  return std::max(0.f, (content->Size() - AreaOf(*GetNode()).Size())[horizontal ? 0 : 1]);
}

float ScrollView::Scrolled() const {
  Bounds view = AreaOf(*GetNode()), area = content->Area();
  Vec3 at = content->LocalPosition();
  // With a view from -200 to 200 and content 1000 high about its origin, y = -300 gives 0 and y =
  // -200 gives 100.
  return horizontal ? view.min.x - (at.x + area.min.x) : at.y + area.max.y - view.max.y;
}

void ScrollView::ScrollTo(float scrolled) {
  float step = scrolled - Scrolled();
  // Content at rest therefore raises no `onScrolled`.
  if (std::abs(step) < 1e-3f) return;
  content->SetLocalPosition(content->LocalPosition() + (horizontal ? Vec3(-step, 0, 0) : Vec3(0, step, 0)));
  onScrolled(NormalizedPosition());
}

float ScrollView::NormalizedPosition() const {
  float fraction = InverseLerp(0, Range(), Scrolled());
  // Vertically 1 is the top: 150 of a range of 600 gives 0.75.
  return horizontal ? fraction : 1 - fraction;
}

void ScrollView::SetNormalizedPosition(float position) {
  Canvas::LayOutAll();  // the content may just have been filled
  velocity_ = 0;
  ScrollTo(Range() * Clamp01(horizontal ? position : 1 - position));
}

Tween ScrollView::TweenScroll(float position, float seconds) {
  return TweenValue(
      this, [this] { return NormalizedPosition(); }, [this](float at) { SetNormalizedPosition(at); }, position,
      seconds);
}

void ScrollView::SetScrolled(float pixels) {
  velocity_ = 0;
  Canvas::LayOutAll();  // the content may just have been filled, or its view just come into place
  ScrollTo(std::clamp(pixels, 0.f, Range()));
}

Tween ScrollView::TweenScrolled(float pixels, float seconds) {
  return TweenValue(this, [this] { return Scrolled(); }, [this](float at) { SetScrolled(at); }, pixels, seconds);
}

float ScrollView::Along(Vec2 point) const {
  Vec3 local = ToLocal(ToVec3(point));
  // Signed so that it grows as `Scrolled` does when the content follows the finger.
  return horizontal ? -local.x : local.y;
}

bool ScrollView::WantsDrag(Vec2 direction) const {
  // The larger part of the movement decides, and an equal split counts as vertical. A refused drag
  // is offered further up.
  return interactable && (std::abs(direction.x) > std::abs(direction.y)) == horizontal;
}

void ScrollView::OnBeginDrag(Vec2 point) {
  dragging_ = true;
  velocity_ = 0;
  grip_ = Scrolled() - Along(point);
}

void ScrollView::OnDrag(Vec2 point) {
  float wanted = grip_ + Along(point), before = Scrolled();
  // Within the range the two ends are equal and the content follows exactly; a pull to -100 shows
  // as -35.
  ScrollTo(Lerp(std::clamp(wanted, 0.f, Range()), wanted, kStretch));
  velocity_ = Lerp(velocity_, (Scrolled() - before) / Time::RealDelta(), 0.4f);
}

bool ScrollView::OnWheel(float notches) {
  velocity_ = 0;
  if (interactable) ScrollTo(std::clamp(Scrolled() - notches * kWheelStep, 0.f, Range()));
  return interactable;
}

void ScrollView::OnDisable() {
  // The pointer drops a stopped listener without `OnEndDrag`, and `dragging_` left on would keep
  // the content from coasting.
  dragging_ = false;
  velocity_ = 0;
}

void ScrollView::OnLateUpdate() {
  if (!dragging_) Coast();
}

void ScrollView::Coast() {
  float next = Scrolled() + velocity_ * Time::RealDelta(), inside = std::clamp(next, 0.f, Range());
  // Beyond an end the speed halves each frame; below 5 pixels a second it is cut to 0.
  velocity_ *= std::abs(velocity_) < 5 ? 0 : next == inside ? kFriction : 0.5f;
  // At 640 with a range of 600 this comes back to 630.
  ScrollTo(Approach(next, inside));
}

void Pager::OnFirstFrame() {
  Canvas::LayOutAll();
  ScrollTo(page * PageWidth());
}

void Pager::GoTo(int index) {
  // `max` is applied last, so that content without children, whose upper limit is -1, gives 0.
  page = std::max(0, std::min(index, content->ChildCount() - 1));
  onPage(page);
}

void Pager::OnEndDrag() {
  ScrollView::OnEndDrag();
  float at = Scrolled() / PageWidth();
  // At 1.2 a fast flick forward gives 2, while a slow release or a flick back gives 1.
  GoTo(static_cast<int>(velocity_ > kFlickSpeed    ? std::ceil(at)
                        : velocity_ < -kFlickSpeed ? std::floor(at)
                                                   : std::round(at)));
}

// Ignores `velocity_`, which has done its part in choosing the page.
void Pager::Coast() { ScrollTo(Approach(Scrolled(), page * PageWidth())); }
