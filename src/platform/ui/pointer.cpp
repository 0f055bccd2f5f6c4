/*
 * Turns the finger and the wheel into calls on the listeners of nodes, and uses the same hit test
 * to tell what can be tapped. While there is a finger, `FollowFinger` finds the topmost blocking
 * graphic and the nearest listener from it upwards, then updates hover before press, drag or
 * release. A press is remembered in `pressed` for the click and in `pressedGraphic` for a drag; a
 * drag that starts empties both.
 */
#include "platform/ui/pointer.h"

#include "platform/core.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/text/world_text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "platform/ui/widgets/button.h"

namespace {

constexpr float kDragThreshold = 12;  // canvas pixels
constexpr float kLeastTarget = 72;    // canvas pixels: a smaller button is still this large to the finger

struct Hit {
  Ref<Node> node;
  bool interactable = false;
};

Ref<Node> hovered, pressed, pressedGraphic;
Ref<DragListener> dragged;
Vec2 pressPoint{0};

Hit HitAt(Vec2 point) {
  Vec2 world = Camera::ScreenToWorld(point);
  Hit hit;
  Canvas::ForEachOnScreen([&](const Graphic& graphic, const Affine& place, Bounds area, const Look& look) {
    if (!graphic.blocksPointer || !look.blocksPointer || !look.clip.Contains(world) || (place * area).IsEmpty()) return;
    // A 40-pixel side grows by (72 - 40) / 2 = 16 at both ends; a side of 72 or more stays as it
    // is.
    if (graphic.Get<Button>()) area = area.Grown(glm::max((kLeastTarget - area.Size()) / 2.f, 0.f));
    // Visits run back to front, so the last match is the topmost. The node's own transform leaves
    // out `look.shift`, so a button that sinks does not slip from under the finger.
    if (area.Contains(graphic.ToLocal(ToVec3(world)))) hit = {graphic.GetNode(), look.interactable};
  });
  return hit;
}

/// The nearest running listener on the node or above it for which `accepts` holds.
template <class Listener, class Accepts>
Ref<Listener> Nearest(Ref<Node> node, Accepts accepts) {
  for (; node; node = node->Parent()) {
    for (Ref listener : node->GetAll<Listener>()) {
      // `accepts` may act as well as ask: for the wheel it is the call itself, and false sends the
      // search further up.
      if (listener.template As<Component>()->IsRunning() && accepts(*listener)) return listener;
    }
  }
  return nullptr;
}

Ref<Node> ListeningNode(const Hit& hit) {
  // A graphic under a disarmed group has no listener, though it still blocks what is behind it.
  Ref listener = Nearest<PointerListener>(hit.interactable ? hit.node : nullptr, [](auto&) { return true; });
  return listener ? listener.As<Component>()->GetNode() : nullptr;
}

void Tell(Ref<Node> node, void (PointerListener::*hook)()) {
  if (!node) return;
  for (Ref listener : node->GetAll<PointerListener>()) {
    Ref component = listener.As<Component>();
    // Checked just before the call, as an earlier hook may have stopped this listener.
    if (component->IsRunning()) Guarded(component, [&] { (*listener.*hook)(); });
  }
}

void Hover(Ref<Node> node) {
  if (node == hovered) return;
  Tell(std::exchange(hovered, node), &PointerListener::OnPointerExit);
  Tell(node, &PointerListener::OnPointerEnter);
}

void Drag(Vec2 point) {
  // A listener that stopped gets no `OnEndDrag`. `pressedGraphic` is empty by then, so no other
  // takes over during the same press.
  if (dragged && !dragged.As<Component>()->IsRunning()) dragged = nullptr;
  if (!dragged && glm::distance(point, pressPoint) > kDragThreshold) {
    auto wantsIt = [&](DragListener& listener) { return listener.WantsDrag(point - pressPoint); };
    // Emptying `pressedGraphic` makes this a single choice per press, by the direction in which
    // the threshold was crossed. If no listener wants the drag, `pressed` stays and a click is
    // still possible.
    dragged = Nearest<DragListener>(std::exchange(pressedGraphic, nullptr), wantsIt);
    if (!dragged) return;
    Tell(std::exchange(pressed, nullptr), &PointerListener::OnPointerUp);
    // Begins at the press, not at the present point, so that the `OnDrag` below makes up for the
    // distance already moved.
    dragged->OnBeginDrag(Camera::ScreenToWorld(pressPoint));
  }
  if (dragged) dragged->OnDrag(Pointer::WorldPosition());
}

void FollowFinger() {
  Vec2 point = Input::FingerPosition();
  Hit hit = HitAt(point);
  Ref<Node> listening = ListeningNode(hit);
  Hover(dragged ? nullptr : listening);
  if (Input::FingerPhase() == Input::Phase::Pressed) {
    pressPoint = point;
    pressedGraphic = hit.interactable ? hit.node : nullptr;
    Tell(pressed = listening, &PointerListener::OnPointerDown);
  } else if (Input::FingerPhase() == Input::Phase::Held) {
    Drag(point);
  } else {
    Ref<Node> released = std::exchange(pressed, nullptr);
    Tell(released, &PointerListener::OnPointerUp);
    // A drag has emptied `pressed`, so no click follows it. Two nulls match as well, but `Tell`
    // ignores them.
    if (released == listening) Tell(released, &PointerListener::OnClick);
    Hover(nullptr);
    if (Ref listener = std::exchange(dragged, nullptr)) listener->OnEndDrag();
  }
}

template <class Visit>
void ForEachVisibleText(Visit visit) {
  Canvas::ForEachOnScreen([&](const Graphic& graphic, const Affine& place, Bounds area, const Look& look) {
    auto* text = dynamic_cast<const Text*>(&graphic);
    bool shows =
        look.tint.a * graphic.color.a > 0.01f && !(place * area).Within(look.clip).Within(Camera::View()).IsEmpty();
    if (text && shows && !text->text.empty()) visit(*text, place * text->Letters(area));
  });
}

}  // namespace

Ref<Node> Pointer::NodeAt(Vec2 point) { return HitAt(point).node; }

Vec2 Pointer::WorldPosition() { return Camera::ScreenToWorld(Input::FingerPosition()); }

void Pointer::Deliver() {
  Guarded(WholeRun(), [] {
    if (Input::FingerPhase() != Input::Phase::None) FollowFinger();
    if (float notches = Input::WheelDelta(); notches != 0) {
      Nearest<DragListener>(NodeAt(Input::FingerPosition()),
                            [&](DragListener& listener) { return listener.OnWheel(notches); });
    }
  });
}

std::optional<Vec2> Inspect::PointToTap(Ref<Node> node) {
  Ref rect = node->GetInChildren<Rect>();
  if (!rect || !node->IsActive()) return std::nullopt;
  // The middle first, then the rest of it, in case it is partly covered.
  for (float y : {0.5f, 0.1f, 0.9f}) {
    for (float x : {0.5f, 0.1f, 0.9f}) {
      Vec2 point = Camera::WorldToScreen(rect->ToWorld(ToVec3(rect->Area().At({x, y}))));
      Hit hit = Bounds{{0, 0}, kCanvasSize}.Contains(point) ? HitAt(point) : Hit();
      // If the node listens itself, it must be the one that hears the tap; otherwise a graphic
      // under it will do. A miss has `interactable` false, which keeps its null node from being
      // used.
      if (hit.interactable && hit.node->IsUnder(node) && (!node->Get<PointerListener>() || ListeningNode(hit) == node))
        return point;
    }
  }
  return std::nullopt;
}

std::optional<Vec2> Inspect::PointToTap(std::string_view path) {
  for (Ref node : Scene::FindAllNamed(path)) {
    if (std::optional<Vec2> point = PointToTap(node)) return point;
  }
  return std::nullopt;
}

std::vector<std::string> Inspect::VisibleTexts() {
  std::vector<std::string> texts;
  for (Ref label : Scene::FindAll<WorldText>()) {
    if (label->IsVisible() && label->color.a > 0.01f && !label->text.empty()) texts.push_back(WithoutTags(label->text));
  }
  ForEachVisibleText([&](const Text& text, Bounds) { texts.push_back(WithoutTags(text.text)); });
  return texts;
}

std::vector<std::string> Inspect::OverflowingTexts() {
  std::vector<std::string> texts;
  ForEachVisibleText([&](const Text& text, Bounds) {
    if (!text.Fits()) texts.push_back(text.text);
  });
  return texts;
}

std::vector<std::string> Inspect::TextsCutByTheScreen() {
  std::vector<std::string> texts;
  ForEachVisibleText([&](const Text& text, Bounds letters) {
    Bounds screen = Camera::View();
    // One canvas pixel in world units, as slack for letters that just touch the edge.
    Vec2 pixel = screen.Size() / kCanvasSize;
    if (letters.Within(screen.Grown(pixel)) != letters) texts.push_back(WithoutTags(text.text));
  });
  return texts;
}

std::vector<std::string> Inspect::ReachableButtons() {
  std::vector<std::string> names;
  for (Ref button : Scene::FindAll<Button>()) {
    // A button's own `interactable` does not enter the look, so the hit test cannot tell and it is
    // asked for here.
    if (button->IsRunning() && button->interactable && PointToTap(button->GetNode())) names.push_back(button->Name());
  }
  return names;
}
