/*
 * Works out rectangles in canvas pixels, and the looks that groups and masks pass down. A size
 * depends on the parent's area, found by climbing to the nearest node with a rectangle, or else
 * the whole canvas. Anchors move the local position, while `anchorPoint` records their share of
 * it. `Layout` then sets positions over that, once the children have been placed.
 */
#include "platform/ui/rect.h"

#include "platform/core.h"
#include "platform/tween/tween.h"

COMPONENT(Rect, Tinted, anchor, pivot, size, anchorPoint);
COMPONENT(Graphic, Rect, blocksPointer);
COMPONENT(Group, Tinted, blocksPointer, interactable);
COMPONENT(Mask, Component);
COMPONENT(Layout, Component, kind, columns, spacing, padding, align, fit);

namespace {
const Bounds kCanvasArea{-kCanvasSize / 2.f, kCanvasSize / 2.f};
}

void Anchor::Read(const Json& json, Reader& reader) {
  static const OrderedMap<std::string, Bounds> kSpans = {
      {"Fill", kWhole}, {"FillTop", {{0, 1}, {1, 1}}}, {"FillBottom", {{0, 0}, {1, 0}}}};
  if (json.IsList()) return reader.Read(area, json);
  if (const Bounds* span = kSpans.Find(json.Text())) {
    area = *span;
    return;
  }
  Align point = Align::Center;
  reader.Read(point, json);
  // A name gives a point, an area of no size, so the anchor adds nothing to the rectangle's own
  // `size`.
  area = {PointOf(point), PointOf(point)};
}

Bounds AreaOf(const Node& node) {
  Ref rect = node.GetInParents<Rect>();
  return rect ? rect->Area() : kCanvasArea;
}

// Asks from the parent on, since `AreaOf` counts the node it is given.
Bounds Rect::ParentArea() const { return Parent() ? AreaOf(*Parent()) : kCanvasArea; }

Bounds Rect::AreaIn(Bounds parentArea) const {
  Vec2 full = SizeIn(parentArea);
  // A size of 100x40 with pivot (0, 0.5) runs from (0, -20) to (100, 20).
  return {-pivot * full, (1.f - pivot) * full};
}

void Rect::FollowAnchor(Bounds parentArea) {
  Vec2 point = parentArea.At(anchor.area.At(pivot));
  // When the anchor goes from 100 to 150, a position of 110 becomes 160. `AnchoredPosition` reads
  // the old `anchorPoint`, so the new one is stored afterwards.
  if (point != anchorPoint) SetLocalPosition(AnchoredPosition() + point);
  anchorPoint = point;
}

Tween Rect::TweenAnchoredPosition(Vec2 to, float seconds) {
  return TweenValue(
      GetNode(), [this] { return AnchoredPosition(); }, [this](Vec2 at) { SetAnchoredPosition(at); }, to, seconds);
}

Tween Rect::TweenSize(Vec2 to, float seconds) { return TweenField(this, size, to, seconds); }

void Group::Modify(Look& look) const {
  look.tint = look.tint * color;
  look.blocksPointer &= blocksPointer;
  look.interactable &= interactable;
}

void Mask::Modify(Look& look) const {
  Affine place = Affine::Of(*this);
  place.origin += look.shift;
  look.clip = look.clip.Within(place * AreaOf(*GetNode()));
}

bool Layout::Arrange() {
  Ref own = Get<Rect>();
  Bounds area = AreaOf(*GetNode());
  std::vector<std::pair<Ref<Rect>, Bounds>> items;
  Vec2 largest{0}, sum{0};
  for (Node* child : GetNode()->ChildNodes()) {
    Ref rect = child->IsActiveSelf() ? child->Get<Rect>() : nullptr;
    if (!rect) continue;
    Vec2 size = items.emplace_back(rect, rect->AreaIn(area)).second.Size();
    largest = glm::max(largest, size);
    sum += size;
  }

  int count = static_cast<int>(items.size());
  // At least 1, as an empty row or `columns` of 0 would divide by zero below.
  int perRow = std::max(1, kind == Kind::Row ? count : kind == Kind::Column ? 1 : columns);
  // Rounds the rows up: 7 children in 3 columns make 3.
  Vec2 cells(std::min(count, perRow), (count + perRow - 1) / perRow);
  Vec2 block = kind == Kind::Row      ? Vec2(sum.x, largest.y)
               : kind == Kind::Column ? Vec2(largest.x, sum.y)
                                      : largest * cells;
  block += spacing * glm::max(cells - 1.f, 0.f);

  bool resized = false;
  if (int axis = kind == Kind::Row ? 0 : 1; fit && own) {
    float change = block[axis] + 2 * padding[axis] - area.Size()[axis];
    resized = std::abs(change) > 0.01f;
    // Adds the difference, as `size` comes on top of what the anchor spans.
    if (resized) own->size[axis] += change;
    area = own->Area();
  }

  Vec2 point = PointOf(align);
  Vec2 topLeft = area.Grown(-padding).At(point) + block * Vec2(-point.x, 1 - point.y), pen = topLeft;
  for (int i = 0; i < count; ++i) {
    const auto& [rect, bounds] = items[i];
    Vec2 cell(kind == Kind::Row ? bounds.Size().x : largest.x, kind == Kind::Column ? bounds.Size().y : largest.y);
    Bounds slot{{pen.x, pen.y - cell.y}, {pen.x + cell.x, pen.y}};
    Vec2 within = kind == Kind::Grid ? Vec2(0.5f) : point;
    // Brings `anchorPoint` up to date first, so that the next layout pass finds the anchor unmoved
    // and leaves the child in its slot.
    rect->FollowAnchor(area);
    // `bounds` counts from the child's origin, so the subtraction places it rightly for any pivot.
    // A row centred on 0 with widths 100 and 50 and spacing 10 is 160 wide: from -80 on, the
    // slots' middles are -30 and 55.
    rect->SetLocalPosition(slot.At(within) - bounds.At(within));
    pen = (i + 1) % perRow ? Vec2(slot.max.x + spacing.x, pen.y) : Vec2(topLeft.x, slot.min.y - spacing.y);
  }
  return resized;
}
