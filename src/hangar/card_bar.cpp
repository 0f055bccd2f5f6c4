/*
 * Fills two bars against the same need and writes the count as text.
 */
#include "hangar/card_bar.h"

#include "core/text/localization.h"

COMPONENT(CardBar, Component, barShipCard_Img, barCardAll_Img, numCard_Txt);

void CardBar::Show(int own, int all, int need) {
  // With own 3, all 12 and need 10 the shares are 0.3 and 1. A need of 0 divides by 1.
  auto share = [need](int cards) { return Clamp01(static_cast<float>(cards) / static_cast<float>(std::max(need, 1))); };
  barShipCard_Img->fill = share(own);
  barCardAll_Img->fill = share(all);
  numCard_Txt->text = fmt::format("{}/{}", all, need);
}

void CardBar::ShowMax() {
  barShipCard_Img->fill = barCardAll_Img->fill = 1;
  numCard_Txt->text = Localization::Get("s_Max");
}
