#pragma once

#include "data/kinds.h"

class LevelBox;

/// One difficulty of the box before a level.
class ChooseModeButton : public Component {
 public:
  ModePlay modePlay = ModePlay::Easy;
  Ref<LevelBox> controller;
  Ref<Node> activeStar;  // it has been cleared
  Ref<Node> chosseObj, lockPanel;

  /// `saveModePass` is the highest one open on the level.
  void InitState(ModePlay saveModePass);
  void ChosseHandle();
};

/// Says which ship a level of boss mode is flown with, to a player who lacks it.
class ReqShip_ModeBoss : public Component {
 public:
  Ref<Image> imgIconShip;
  Ref<Text> txtNotify;
  // TODO(shop): BtnBuyShip, which opens the starter pack for SS_Dragon and the sale box for any other

  void SetReqShip(TypeShip typeShip);
};
