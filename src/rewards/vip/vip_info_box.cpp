#include "rewards/vip/vip_info_box.h"

#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "core/text/ui_localize.h"
#include "rewards/vip/vip_controller.h"

COMPONENT(VipInfoBox, SlidingBox, contentScoll, becomeVIP_Btn);

namespace {

constexpr float kTime = 0.5f;  // real seconds
// The list's content is laid out to these, so that each level's part starts at its stop; levels 11 and 12 share the
// end of the list.
constexpr float kStops[] = {0, 292, 708, 1476, 2367, 3252, 4140, 5025, 5905, 6794, 7557, 8090, 8090};

}  // namespace

float VipInfoBox::ScrollStop(int level) { return kStops[std::clamp(level, 0, VipData::MaxLevelVip)]; }

void VipInfoBox::OnCreate() {
  becomeVIP_Btn->onClick.Add({this, [this] { Answer({this, [] { Root().OpenShop(TypeTabShop::Crystal); }}); }});
}

void VipInfoBox::Show() {
  // The button leads to the crystals that bring VIP points: a VIP is asked to raise the level, and one at the top only
  // to buy crystals.
  int level = VipController::LevelVip.Get();
  if (Ref label = becomeVIP_Btn->GetNode()->GetInChildren<UILocalize>(Among::All)) {
    label->key = level == 0                     ? "s_BecomeVip_Uper"
                 : level < VipData::MaxLevelVip ? "s_RaiseVip_Uper"
                                                : "s_BuyCrystals_Uper";
    label->OnLocalize();
  }
  SlidingBox::Show();
  KillTweens(contentScoll);
  contentScoll->TweenScrolled(ScrollStop(VipController::LevelVip.Get()), kTime).RealTime();
}
