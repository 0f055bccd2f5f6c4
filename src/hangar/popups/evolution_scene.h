#pragma once

#include "hangar/popups/card_box.h"

/// Raises a plane's rank, and with it its level cap, for cards and crystals. It never fails once paid.
class EvolutionSceneController : public CardBox {
 public:
  Ref<Text> rank_Txt, nextRank_Txt, maxLevelNextRank_Txt;
  Ref<Text> damage_Txt, maxPower_Txt, timeLife_Txt, luck_Txt;  // at the rank's cap; each one's parent is its row
  Ref<Image> iconPlaneCardAll;
  Ref<Text> numCardPlane_Txt, numCardPlaneAll_Txt, priceEvol_Txt;
  Ref<Node> Offer_Btn;  // while a sale offers this plane's rank-up

  void Init() override;
  void OnClickOffer();

 private:
  bool HasEnoughCards() const override { return plane.CanUpRank(); }
  void Draw() override;
  void Confirm() override;
  void Evolution();
};
