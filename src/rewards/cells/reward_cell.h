#pragma once

#include "core/kinds.h"

/// The base of the cells that show one reward: its picture, fitted to the cell, in a frame that tells its rarity.
class RewardCell : public Component {
 public:
  Ref<Image> frame;
  Ref<Sprite> commonFrame, itemFrame, cardFrame, rareFrame;

 protected:
  /// `idPlane` is the ship or wingman, for the kinds that have one.
  void ShowPicture(Ref<Image> icon, ItemType kind, int idPlane);
  /// A card of one ship or wingman, or a wild one.
  static bool IsCard(ItemType kind);
};

// A list's cells are its container's children, and the hidden ones are free.

inline void HideCells(Ref<Node> container) {
  for (Ref cell : container->Children()) cell->SetActive(false);
}

/// A free cell or else a new one, shown at the end of the list.
template <class Cell>
Ref<Cell> TakeCell(Ref<Node> container, TemplateOf<Cell> prefab) {
  for (Ref cell : container->Children()) {
    if (cell->IsActiveSelf()) continue;
    cell->SetSiblingIndex(container->ChildCount());
    cell->SetActive(true);
    return cell->Get<Cell>();
  }
  return Instantiate(prefab, {.parent = container});
}
