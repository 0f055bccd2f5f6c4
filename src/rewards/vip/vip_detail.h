#pragma once

#include "platform/engine.h"

/// The VIP strip of the shop and the crystal panel: the level, the points towards the next one, and a button to the
/// benefits of every level.
class VipDetail : public Component {
 public:
  Ref<Text> vipLevel_Txt;
  Ref<Image> barValue_Img;
  Ref<Text> textVipPointValue_Txt;
  Ref<Button> infoVips_Btn;
  Optional<Node> vipNextLevel_Obj;
  Optional<Text> vipNextLevel_Txt;

  /// Once, by the screen that holds it: it follows every addition of points from then on.
  void Init();
  void InitState();
};
