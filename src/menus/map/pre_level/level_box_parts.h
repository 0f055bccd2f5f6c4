#pragma once

#include "core/kinds.h"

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

/// Says which ship a level of boss mode is flown with, to a player who lacks it, and offers it.
class ReqShip_ModeBoss : public Component {
 public:
  int idShip = 0;
  Ref<Image> imgIconShip;
  Ref<Text> txtNotify;

  void SetReqShip(TypeShip typeShip);
  /// The starter pack for the SS Dragon, which it brings; the sale box for any other ship.
  void BtnBuyShip();
};
