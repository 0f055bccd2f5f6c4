// The bar runs from the points before to those after, against the next level's requirement, counted from 0. When it
// passes a requirement, it runs again from there against the following one, so one addition that climbs several
// levels runs once per level and only the last of them gets the level-up popup.
#include "rewards/vip/vip_process.h"

#include "core/constants/string_helper.h"
#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "rewards/vip/vip_controller.h"
#include "rewards/vip/vip_sucess_box.h"

COMPONENT(VipProcess, SlidingBox, youGot_Txt, vipLeft, vipRight, barValueProcess, valueText, closeButton);

namespace {

// The number counts for longer than the bar fills, so it can still be running when the bar has
// stopped.
constexpr float kTime = 0.5f, kCountTime = 1;  // real seconds

std::string PointsOf(float points, int require) {
  return StringHelper::StringPretty(points) + "/" + StringHelper::StringPretty(require);
}

// Gives what it takes to leave `level` for the next one. The clamp lets a level past the end use
// the last record instead of throwing; the list must not be empty.
int RequireOf(int level) {
  const std::vector<VipDataModle>& records = OnRoot<VipController>::Instance()->vipData->data;
  return records.at(std::clamp(level, 0, static_cast<int>(records.size()) - 1)).VipPointRequire;
}

}  // namespace

void VipProcess::DoAppear() {
  // `Fill` waits for this flag, so it is lowered before each appearance to hold the bar back.
  isStart = false;
  SlidingBox::DoAppear();
}

void VipProcess::ActionDoOff() {
  isStart = false;
  // The routine, the count and the bar's tween are all stopped, or they would go on changing a
  // popup that is leaving.
  StopRoutines();
  count_.Kill();
  KillTweens(barValueProcess);
  SlidingBox::ActionDoOff();
  // Handed over rather than run here, and emptied so that it cannot carry over to the next
  // showing.
  actionCloseBase = std::exchange(moreActionOff, nullptr);
}

void VipProcess::Show(int oldVipPoint, int currentVipPoint, int LevelVip, int TotalEarnVipPoint,
                      Action actionCloseVip) {
  // Switched off again by `Stopped`, when the last run of the bar is done. It is set here and not
  // in `ShowProgess`, which repeats for each level climbed.
  Root().SetActiveLockSpace(true);
  ShowProgess(oldVipPoint, currentVipPoint, LevelVip, TotalEarnVipPoint, std::move(actionCloseVip));
}

void VipProcess::ShowProgess(int oldVipPoint, int currentVipPoint, int LevelVip, int TotalEarnVipPoint,
                             Action actionCloseVip) {
  int require = RequireOf(LevelVip);
  barValueProcess->fill = Clamp01(static_cast<float>(oldVipPoint) / static_cast<float>(require));
  valueText->text = PointsOf(static_cast<float>(oldVipPoint), require);
  youGot_Txt->text = Localization::Get("s_YouGot_2") + " " +
                     StringHelper::StringColorHexan(StringHelper::StringPretty(TotalEarnVipPoint), "#ffc531") + " " +
                     Localization::Get("s_VipPoints");
  // Level 0 has no name to show on the left, so the label's parent is hidden.
  vipLeft->Parent()->SetActive(LevelVip > 0);
  if (LevelVip > 0) vipLeft->text = VipLevelText(LevelVip);
  vipRight->text = VipLevelText(LevelVip + 1);
  // Stays hidden while the bar runs; `Stopped` brings it back.
  closeButton->SetActive(false);
  StopRoutines();
  Start(Fill(currentVipPoint, LevelVip, TotalEarnVipPoint, std::move(actionCloseVip)));
}

Routine VipProcess::Fill(int currentVipPoint, int LevelVip, int TotalEarnVipPoint, Action actionCloseVip) {
  // Only the first run has to wait here. When the bar goes on to another level the flag is still
  // up, and the run starts at once.
  co_await Until([this] { return isStart; });
  int require = RequireOf(LevelVip);
  // Not awaited, so the number counts while the bar fills.
  UpdateVipPointShow(currentVipPoint, require, true);
  KillTweens(barValueProcess);
  co_await barValueProcess->TweenFill(Clamp01(static_cast<float>(currentVipPoint) / static_cast<float>(require)), kTime)
      .RealTime()
      .Finished();

  // No level was reached, so the popup stays open for the player to close, and the caller's action
  // waits in `moreActionOff` until then.
  if (currentVipPoint < require) {
    Stopped();
    moreActionOff = std::move(actionCloseVip);
    co_return;
  }
  // Take requirements of 100, 300 and 600, and an addition from 50 to 350. The first run goes from
  // 50 to 100, the second starts at 100 of 300 and fills up, and as 350 is short of 600 the climb
  // ends at level 2. The test against the last level is needed because `RequireOf` clamps: past
  // the end it would return a requirement that is already met.
  if (LevelVip + 1 < VipData::MaxLevelVip && currentVipPoint >= RequireOf(LevelVip + 1)) {
    // This stops the running routine and starts a new one, so nothing but the return may follow.
    // The action is moved along, leaving one holder to run it.
    ShowProgess(require, currentVipPoint, LevelVip + 1, TotalEarnVipPoint, std::move(actionCloseVip));
    co_return;
  }
  // A level is reached: the last of this addition, or the last of all.
  Stopped();
  Close();
  // The caller's action goes to the success box, not to this popup, so that what follows waits for
  // the level-up to be seen.
  VipSucessBox::Setup()->Show(currentVipPoint)->moreActionOff = std::move(actionCloseVip);
}

void VipProcess::Stopped() {
  Root().SetActiveLockSpace(false);
  closeButton->SetActive(true);
}

void VipProcess::UpdateVipPointShow(int vipPoint, int vipPointRequire, bool isEffect) {
  // A text that is not active gets the final number at once, without a count.
  if (!valueText->IsActive()) {
    valueText->text = PointsOf(static_cast<float>(vipPoint), vipPointRequire);
    return;
  }
  if (!isEffect) return;
  // Two counts at once would both write to the same text.
  count_.Kill();
  auto show = [this, vipPointRequire](float value) {
    // The cast drops the fraction, so the text shows whole points while it counts.
    _valueCache = static_cast<int>(value);
    valueText->text = PointsOf(static_cast<float>(_valueCache), vipPointRequire);
  };
  count_ = TweenValue<float>(
               this, [this] { return static_cast<float>(_valueCache); }, show, static_cast<float>(vipPoint), kCountTime)
               .SetEase(Ease::OutExpo)
               .RealTime();
}
