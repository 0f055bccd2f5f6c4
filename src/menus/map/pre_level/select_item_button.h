#pragma once

#include "data/select_item_type.h"

class SelectItemBox;

/// One item in the row before a level. Choosing it spends nothing: the box does that when the level starts.
class SelectItemButton : public Component {
 public:
  Ref<Image> itemImage;
  Ref<Node> numTextObject;
  Ref<Text> numText;
  Ref<Node> equippedLook;
  Ref<Node> BgButton;  // pops when pressed

  void Init(Ref<SelectItemType> item, Ref<SelectItemBox> parentPanel);
  Ref<SelectItemType> Item() const { return item_; }
  /// As the box opens: chooses the item again if it was chosen last time.
  void InitState();
  /// If there is one to take.
  void Equip();
  void OnClickItem();

 private:
  bool IsUnlimited() const;
  void UpdateUI();

  Ref<SelectItemType> item_;
  Ref<SelectItemBox> parentPanel_;
  bool isEquip_ = false;
};
