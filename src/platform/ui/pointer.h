#pragma once

#include <optional>

#include "platform/ui/rect.h"

/// Hears the finger on the graphics of its node and of all under it, unless a nearer node hears it first.
class PointerListener {
 public:
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerDown() {}
  /// Where the press began, wherever the finger is by now; also when a drag takes the finger away.
  virtual void OnPointerUp() {}
  /// After `OnPointerUp`, if the finger is lifted where it was pressed and nothing was dragged.
  virtual void OnClick() {}

 protected:
  ~PointerListener() = default;
};

/// The nearest one upwards that wants a drag gets it. Points are in the world.
class DragListener {
 public:
  virtual bool WantsDrag(Vec2 direction) const = 0;
  virtual void OnBeginDrag(Vec2 point) {}
  virtual void OnDrag(Vec2 point) = 0;
  virtual void OnEndDrag() {}
  /// False passes it upwards.
  virtual bool OnWheel(float notches) { return false; }

 protected:
  ~DragListener() = default;
};

/// The finger on the interface. Points are canvas pixels from the bottom left.
namespace Pointer {

/// The node of the topmost graphic that blocks the finger there.
Ref<Node> NodeAt(Vec2 point);
/// Where the finger is, in the world.
Vec2 WorldPosition();
/// The frame loop calls it.
void Deliver();

}  // namespace Pointer

/// What a player could see and tap, for tests and the developer tool.
namespace Inspect {

/// Where a tap would reach the node, or nothing when it is hidden or covered.
std::optional<Vec2> PointToTap(Ref<Node> node);
/// The same for the first node of that name, or "Parent/Child", that can be reached.
std::optional<Vec2> PointToTap(std::string_view path);
/// Without their colour tags, back to front.
std::vector<std::string> VisibleTexts();
/// The visible texts that run out of their rectangles.
std::vector<std::string> OverflowingTexts();
/// The visible texts whose letters run off the screen's edge.
std::vector<std::string> TextsCutByTheScreen();
std::vector<std::string> ReachableButtons();

}  // namespace Inspect
