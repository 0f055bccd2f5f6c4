/*
 * Runs a day's chain of timed gifts. The stored step index, the step list and the play time held
 * on the root decide whether the chain is cooling down, claimable or over, and both views are
 * drawn from that state. `Init` has to run first, since the frame update does nothing until the
 * views are hooked up and the chain's day is loaded. From then on each frame looks for a new day,
 * then for a change of state, then refreshes the countdown.
 */
#include "rewards/gifts/online_reward_controller.h"

#include "core/constants/string_helper.h"
#include "core/events/event_dispatcher.h"
#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "core/timing/time_manager.h"
#include "rewards/gifts/gift.h"
#include "rewards/gifts/online_reward_box.h"

FIELDS(OnlineRewardModleData, typeItemReward, valueReward, IDPlane, timeOnlineReward);
ASSET(OnlineRewardData, Asset, data);
COMPONENT(OnlineRewardView, Component, giftAnimator, nameAnim_Idle, nameAnim_CanClaim, textCoolDown, openRewardBtn,
          claimAllObj);
COMPONENT(OnlineRewardController, Component, onlineRewardData, view, view1);

namespace {

using enum StateOnlineReward;

constexpr StoredInt kCurrentReward{StringHelper::CURRENT_ID_REWARD_ONLINE};
constexpr StoredDate kChainDay{StringHelper::TIME_START_REWARD, StoredDate::General};

}  // namespace

void OnlineRewardView::Validate(Validator& validator) const {
  for (const std::string& clip : {nameAnim_Idle, nameAnim_CanClaim}) {
    validator.Require(giftAnimator->clips.Find(clip), "its animator has no clip " + clip);
  }
}

void OnlineRewardView::Init(Ref<OnlineRewardController> controller) {
  openRewardBtn->onClick.Add({controller, [controller] { OnlineRewardBox::Setup()->InitState(controller); }});
}

void OnlineRewardView::ShowState(StateOnlineReward state) {
  textCoolDown->Parent()->SetActive(state == CoolDowning);
  claimAllObj->SetActive(state == Over);
  giftAnimator->Play(state == CanClaim ? nameAnim_CanClaim : nameAnim_Idle);
}

void OnlineRewardController::Init() {
  view->Init(this);
  view1->Init(this);
  // The day is written only when none is stored, so a chain begun earlier today goes on after a
  // restart, and one from another day is caught by `IsEndTheDay` below.
  if (!kChainDay.Find()) kChainDay.Set(Clock::Now().Date());
  timeStartReward_ = kChainDay.Get();
  inited_ = true;
  IsEndTheDay() ? ResetReward() : ShowState();
}

int OnlineRewardController::CurrentReward() { return std::max(0, kCurrentReward.Get()); }

// Falls below zero once the wait is over: a step of 300 with 120 played gives 180, with 350 played
// -50. `at` throws past the last step, so the index must be in range.
float OnlineRewardController::SecondsLeft() const {
  return onlineRewardData->GetDataReward(CurrentReward()).timeOnlineReward - Root().timeOnlineReward;
}

std::string OnlineRewardController::TimeLeft() const { return TimeManager::ShowTime(SaturatedInt(SecondsLeft())); }

StateOnlineReward OnlineRewardController::PresentState() const {
  // The index is tested first because a finished chain has no step for `SecondsLeft` to look up.
  return CurrentReward() >= onlineRewardData->GetNumReward() ? Over : SecondsLeft() > 0 ? CoolDowning : CanClaim;
}

void OnlineRewardController::ShowState() {
  state = PresentState();
  view->ShowState(state);
  view1->ShowState(state);
  EventDispatcher::PostEvent(EventID::CHECK_NOTI_TAB_HOME);
}

void OnlineRewardController::OnUpdate() {
  if (!inited_) return;
  if (IsEndTheDay()) ResetReward();
  // Redrawing only on a change keeps the animation from restarting, and the event from being
  // posted, each frame.
  if (state != PresentState()) ShowState();
  if (state == CoolDowning) view->textCoolDown->text = view1->textCoolDown->text = TimeLeft();
}

void OnlineRewardController::ResetReward() {
  kCurrentReward.Set(0);
  // Moving the day on makes `IsEndTheDay` false again; otherwise the chain would be reset on every
  // frame.
  kChainDay.Set(timeStartReward_ = Clock::Now().Date());
  Root().SetTimeOnlineReward(0);
  EventDispatcher::PostEvent(EventID::DAILY_REWARD_RESTART_DAY);
  ShowState();
}

void OnlineRewardController::ClaimReward() {
  // Worked out afresh, as `state` dates from the last redraw.
  if (PresentState() != CanClaim) return;
  // Taken before the index moves on, so the grant below still pays the step that was claimed.
  const OnlineRewardModleData& step = onlineRewardData->GetDataReward(CurrentReward());
  // Time beyond the requirement is not carried over: after 350 seconds on a 300-second step, the
  // next step still starts from 0.
  Root().SetTimeOnlineReward(0);
  kCurrentReward.Set(CurrentReward() + 1);
  Gift::Draw(step.typeItemReward, step.IDPlane).Grant(step.valueReward, "");
  IsEndTheDay() ? ResetReward() : ShowState();
}
