#pragma once

#include "shop/plane.h"

/// A ship or a wingman in a page's list. Each label's parent is the badge that it is written on.
class PlaneCell : public Component {
 public:
  Ref<Button> choice_Btn;
  Ref<Image> shipIcon;
  Ref<Text> levelShip_txt, sale_txt, numCard_Txt;
  Ref<Node> choiceObj, noti_Obj, newShipObj, isCanUpRankObj, lockObj;
  Ref<Node> selectShip;  // marks the ship that flies
  Ref<Node> isHasOffer;  // a sale offers its rank-up

  void LoadUI(Plane plane, bool isChosen);
};
