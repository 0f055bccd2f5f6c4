#pragma once

#include "platform/engine.h"

/// How many of the cards needed are held: a plane's own, and behind them the universal ones.
class CardBar : public Component {
 public:
  Ref<Image> barShipCard_Img, barCardAll_Img;
  Ref<Text> numCard_Txt;

  void Show(int own, int all, int need);
  void ShowMax();
};
