#pragma once

#include "platform/render/tinted.h"
#include "platform/text/text_layout.h"

/// Where in its parent a rectangle hangs, in fractions. In content: an `Align` name; "Fill"; "FillTop" or
/// "FillBottom" for a bar across that edge; or `[left, bottom, right, top]`.
struct Anchor {
  Bounds area{Vec2(0.5f), Vec2(0.5f)};

  void Read(const Json& json, Reader& reader);
};

/// A node's rectangle on a canvas, in canvas pixels. A node without one passes its parent's on.
/// In content the node's position is measured from the anchor; at run time it is its plain local position.
class Rect : public Tinted {
 public:
  Anchor anchor;
  Vec2 pivot{0.5f};
  Vec2 size{0};         // added to what the anchor spans; both 0 means the content's own size
  Vec2 anchorPoint{0};  // how much of the local position is due to the anchor; the layout keeps it

  Vec2 Size() const { return SizeIn(ParentArea()); }
  /// Round the node's origin.
  Bounds Area() const { return AreaIn(ParentArea()); }
  Bounds AreaIn(Bounds parentArea) const;
  Vec2 AnchoredPosition() const { return Vec2(LocalPosition()) - anchorPoint; }
  void SetAnchoredPosition(Vec2 position) { SetLocalPosition(anchorPoint + position); }
  Tween TweenAnchoredPosition(Vec2 to, float seconds);
  Tween TweenSize(Vec2 to, float seconds);

  /// Moves the node by as much as its anchor has moved.
  void FollowAnchor(Bounds parentArea);
  Bounds ParentArea() const;

 protected:
  void OnCreate() override { FollowAnchor(ParentArea()); }
  virtual Vec2 SizeIn(Bounds parentArea) const { return parentArea.Size() * anchor.area.Size() + size; }
  bool HasOwnSize() const { return size != Vec2(0) || anchor.area.Size() != Vec2(0); }
};

/// The area that a node gives its children.
Bounds AreaOf(const Node& node);

/// How a graphic is to be shown, after all that lies above it in the tree.
struct Look {
  Color tint = kWhite;
  Vec2 shift{0};  // in the world
  Bounds clip = kEverywhere;
  bool blocksPointer = true;
  bool interactable = true;
};

/// Changes the look of its node and all under it.
class LookModifier {
 public:
  virtual void Modify(Look& look) const = 0;

 protected:
  ~LookModifier() = default;
};

/// A rectangle that its canvas draws. Even a transparent one blocks the finger.
class Graphic : public Rect {
 public:
  bool blocksPointer = true;

  virtual void Draw(Painter& painter, const Affine& place, Bounds area, Color tint) const = 0;
};

/// Tints, fades or disarms all that is under it.
class Group : public Tinted, public LookModifier {
 public:
  bool blocksPointer = true;
  bool interactable = true;

  void Modify(Look& look) const override;
};

/// Hides what of its children lies outside its node's rectangle.
class Mask : public Component, public LookModifier {
 public:
  void Modify(Look& look) const override;
};

/// Lines up its active children that have a rectangle, in sibling order, within its node's rectangle.
class Layout : public Component {
 public:
  NESTED_ENUM(Kind, Row, Column, Grid);

  Kind kind = Kind::Row;
  int columns = 3;  // of a grid, whose cells are as large as its largest child
  Vec2 spacing{0};
  Vec2 padding{0};
  Align align = Align::Center;
  bool fit = false;  // resizes the node's own rectangle to the children: a row's width, otherwise the height

  /// True when it changed the node's size.
  bool Arrange();
};
