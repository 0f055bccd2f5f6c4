/*
 * Draws the VIP strip from the stored points and level. `Init` draws it once and registers the
 * same drawing method for added points, so the strip then follows each such event without help
 * from its screen.
 */
#include "rewards/vip/vip_detail.h"

#include "core/constants/string_helper.h"
#include "core/events/event_dispatcher.h"
#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "rewards/vip/vip_controller.h"
#include "rewards/vip/vip_info_box.h"

COMPONENT(VipDetail, Component, vipLevel_Txt, barValue_Img, textVipPointValue_Txt, infoVips_Btn, vipNextLevel_Obj,
          vipNextLevel_Txt);

void VipDetail::Init() {
  EventDispatcher::RegisterListener(EventID::ADD_VIP_POINT, {this, &VipDetail::InitState});
  // Cleared first so that one press opens the info box once, even if the button already had a
  // handler.
  infoVips_Btn->onClick.Clear();
  infoVips_Btn->onClick.Add({this, [] { VipInfoBox::Setup()->Show(); }});
  InitState();
}

void VipDetail::InitState() {
  int level = VipController::LevelVip.Get(), points = VipController::VipPoint.Get();
  vipLevel_Txt->text = VipLevelText(level);
  if (vipNextLevel_Obj) vipNextLevel_Obj->SetActive(level < VipData::MaxLevelVip);
  // The last level has no next requirement to look up, so it must leave before the lookup below.
  if (level >= VipData::MaxLevelVip) {
    barValue_Img->fill = 1;
    textVipPointValue_Txt->text = Localization::Get("s_Max");
    return;
  }
  // Counted from 0, not from where this level began.
  int require = OnRoot<VipController>::Instance()->vipData->data.at(level).VipPointRequire;
  // The casts avoid integer division: 150 of 200 fills 0.75, where whole numbers would give 0.
  barValue_Img->fill = Clamp01(static_cast<float>(points) / static_cast<float>(require));
  textVipPointValue_Txt->text = StringHelper::StringPretty(points) + "/" + StringHelper::StringPretty(require);
  if (vipNextLevel_Txt) vipNextLevel_Txt->text = VipLevelText(level + 1);
}
