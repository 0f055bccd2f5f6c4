#include "rewards/vip/vip_info_box.h"

#include "core/root/game_controller.h"
#include "rewards/vip/vip_controller.h"
#include "shop/shop_game_controller.h"

COMPONENT(VipInfoBox, BaseBox, contentScoll, becomeVIP_Btn);

namespace {

constexpr float kTime = 0.5f;  // real seconds
constexpr float kBelow = -1347, kShown = -70.4f, kLeaving = -57.4f;
// The list's content is laid out to these, so that each level's part starts at its stop; levels 11 and 12 share the
// end of the list.
constexpr float kStops[] = {0, 292, 708, 1476, 2367, 3252, 4140, 5025, 5905, 6794, 7557, 8090, 8090};

}  // namespace

float VipInfoBox::ScrollStop(int level) { return kStops[std::clamp(level, 0, VipData::MaxLevelVip)]; }

void VipInfoBox::OnCreate() {
  becomeVIP_Btn->onClick.Add(
      {this, [this] {
         Answer({this, [] { GameController::instance->shopGameController->ShowTabChoise(TypeTabShop::Crystal); }});
       }});
}

void VipInfoBox::OnStart() {
  BaseBox::OnStart();
  backObj->timeAnimClose = kTime;
}

void VipInfoBox::Show() {
  BaseBox::Show();
  KillTweens(contentScoll);
  contentScoll->TweenScrolled(ScrollStop(VipController::LevelVip.Get()), kTime).RealTime();
}

void VipInfoBox::DoAppear() {
  KillTweens(mainPanel->GetNode());
  mainPanel->SetLocalPosition(Vec3(0, kBelow, 0));
  mainPanel->TweenAxis(Pose::LocalPosition, Axis::Y, kShown, kTime).SetEase(Ease::OutBack).RealTime();
}

void VipInfoBox::ActionDoOff() {
  KillTweens(mainPanel->GetNode());
  mainPanel->SetLocalPosition(Vec3(0, kLeaving, 0));
  mainPanel->TweenAxis(Pose::LocalPosition, Axis::Y, kBelow, kTime).SetEase(Ease::InBack).RealTime();
}
