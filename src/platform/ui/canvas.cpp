/*
 * Walks the node trees under the canvases, once to place rectangles and again to hand graphics to
 * a visitor for drawing or hit testing. Layout passes areas down and lets a `Layout` correct them
 * on the way back. The visiting walk carries its area and `Look` by value, so siblings do not
 * affect one another. `canvases` is shared by both, and dead entries are erased before it is read.
 */
#include "platform/ui/canvas.h"

#include "platform/core.h"
#include "platform/render/camera.h"

COMPONENT(Canvas, Drawable);

namespace {

std::vector<Ref<Canvas>> canvases;

void ApplyModifiers(const Node& node, Look& look) {
  for (const auto& component : node.Components()) {
    auto* modifier = component->IsEnabled() ? dynamic_cast<const LookModifier*>(component.get()) : nullptr;
    if (modifier) modifier->Modify(look);
  }
}

Look LookUnder(const Node* node) {
  // Goes to the root first, because a modifier such as `Mask` reads the shift gathered above it.
  Look look = node ? LookUnder(node->ParentNode()) : Look();
  if (node) ApplyModifiers(*node, look);
  return look;
}

void VisitTree(const Node& node, Bounds area, Look look, const Canvas::Visit& visit) {
  ApplyModifiers(node, look);
  if (Ref rect = node.Get<Rect>()) {
    area = rect->AreaIn(area);
    if (Ref graphic = rect.As<Graphic>(); graphic && graphic->IsEnabled()) {
      Affine place = Affine::Of(node);
      place.origin += look.shift;
      visit(*graphic, place, area, look);
    }
  }
  for (const Node* child : node.ChildNodes()) {
    // A nested canvas is left out here, as it visits its own part in its own turn.
    if (child->IsActive() && !child->Get<Canvas>()) VisitTree(*child, area, look, visit);
  }
}

void LayOutTree(Node& node, Bounds parentArea) {
  Ref rect = node.Get<Rect>();
  if (rect) rect->FollowAnchor(parentArea);
  if (node.ChildCount() == 0) return;
  auto layOutChildren = [&] {
    Bounds area = rect ? rect->AreaIn(parentArea) : parentArea;
    for (Node* child : node.ChildNodes()) {
      if (child->IsActive()) LayOutTree(*child, area);
    }
  };
  layOutChildren();
  // `Arrange` needs the children's sizes, so they are laid out first; if it resizes this node,
  // they are laid out again in the new area.
  if (Ref layout = node.Get<Layout>(); layout && layout->IsEnabled() && layout->Arrange()) layOutChildren();
}

}  // namespace

void Canvas::OnCreate() {
  canvases.push_back(this);
  if (IsTopmost()) CoverView();
}

void Canvas::CoverView() {
  Bounds view = Camera::View();
  float parentScale = Parent() ? Parent()->WorldScale().y : 1;
  if (Vec2(Position()) != view.Center()) SetPosition(view.Center());
  // Fits the height: a view 10 units high, a canvas of 1000 pixels and a parent scale of 2 would
  // give 0.005.
  if (parentScale != 0) SetLocalScale(view.Size().y / kCanvasSize.y / parentScale);
}

void Canvas::LayOutAll() {
  std::erase(canvases, nullptr);
  for (Ref canvas : canvases) {
    if (!canvas->IsRunning() || !canvas->IsTopmost()) continue;
    canvas->CoverView();
    Guarded(canvas, [&] { LayOutTree(*canvas->GetNode(), {-kCanvasSize / 2.f, kCanvasSize / 2.f}); });
  }
}

void Canvas::ForEachGraphic(const Visit& visit) const {
  const Node& node = *GetNode();
  Ref rect = Get<Rect>();
  // Starts above this node, because `VisitTree` applies the node's own modifiers and they would
  // otherwise count twice.
  Look look = LookUnder(node.ParentNode());
  look.tint = look.tint * color;
  VisitTree(node, rect ? rect->ParentArea() : AreaOf(node), look, visit);
}

void Canvas::ForEachOnScreen(const Visit& visit) {
  std::erase(canvases, nullptr);
  std::ranges::sort(canvases, {},
                    [](Ref<Canvas> c) { return std::tuple(c->sortingLayer.Index(), c->order, c->Serial()); });
  for (Ref canvas : canvases) {
    if (canvas->IsRunning()) canvas->ForEachGraphic(visit);
  }
}

void Canvas::Draw(Painter& painter) {
  ForEachGraphic([&](const Graphic& graphic, const Affine& place, Bounds area, const Look& look) {
    if (look.tint.a * graphic.color.a <= 0 || look.clip.IsEmpty()) return;
    painter.SetClip(look.clip);
    Guarded(const_cast<Graphic*>(&graphic), [&] { graphic.Draw(painter, place, area, look.tint); });
  });
  // Otherwise the last graphic's clip would stay on for whatever is painted next.
  painter.SetClip(kEverywhere);
}
