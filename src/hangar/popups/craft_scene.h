#pragma once

#include "hangar/popups/card_box.h"

/// Unlocks a plane for its own cards. Universal cards do not count.
class CraftScene : public CardBox {
 public:
  Ref<Text> title_Txt;
  Ref<Node> notEnuoghCard_Obj;

 private:
  bool HasEnoughCards() const override { return plane.OwnCards() >= plane.CardsToCraft(); }
  void Draw() override;
  void Confirm() override;
  void Craft();
};
