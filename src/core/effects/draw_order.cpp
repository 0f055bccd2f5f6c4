/*
 * Decides what is drawn in front, once or each frame, and hides list children beyond the screen's
 * height.
 */
#include "core/effects/draw_order.h"

COMPONENT(LayerOrder, Component, layerName, layerOrder);
COMPONENT(VerticalSpriteOrdering, Component, orderMultiplier, orderOffset, isStatic);
COMPONENT(DisableOutScreen, Component, childs, valueDetal);

void LayerOrder::OnCreate() {
  Ref drawable = Get<Drawable>();
  if (!drawable) return Remove();
  drawable->sortingLayer = layerName;
  drawable->order = layerOrder;
}

void VerticalSpriteOrdering::OnLateUpdate() {
  if (!isStatic) UpdateSortOrder();
}

void DisableOutScreen::OnUpdate() {
  // The exchange stores the new position and yields the old one. On the first frame that is an
  // empty optional, which equals no position, so the children are set even if nothing has moved.
  if (std::exchange(rememberPos_, Position()) == Position()) return;
  Bounds shown = Camera::View().Grown(Vec2(valueDetal));
  for (Ref child : childs) child->SetActive(child->Position().y >= shown.min.y && child->Position().y <= shown.max.y);
}
