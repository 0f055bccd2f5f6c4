/*
 * Lists the online rewards as one row per step and passes claims to the controller, which holds
 * the current step and its state. The rows and the claim button poll that state in their late
 * updates, so a claim needs no refresh call. Events from the box tell the rows when the claim
 * effect may show: on once the box has arrived, off as it closes.
 */
#include "rewards/gifts/online_reward_box.h"

#include "core/constants/string_helper.h"
#include "core/events/event_dispatcher.h"
#include "rewards/gifts/gift.h"
#include "rewards/gifts/online_reward_controller.h"

COMPONENT(ElementOnlineReward, Component, iconReward, numRewardTxt, coolDownText, cliamBtn, claimedObj, canCaimObj,
          coolDowningObj, cardShipObj, cardRentObj, effectCanCaim);
COMPONENT(OnlineRewardBox, ShrinkingBox, contentPool, elementPrefab, claimButton);
OPERATIONS(OnlineRewardBox, Claim);

void ElementOnlineReward::Init(Ref<OnlineRewardController> controller, int step) {
  controller_ = controller;
  step_ = step;
  const OnlineRewardModleData& data = controller->onlineRewardData->GetDataReward(step);
  ItemType kind = data.typeItemReward;
  // Coin is swapped for Coins for the picture alone. The card and ticket marks below still go by
  // the real kind.
  iconReward->sprite = Gift{kind == ItemType::Coin ? ItemType::Coins : kind, data.IDPlane}.Icon();
  numRewardTxt->text = StringHelper::StringPretty(data.valueReward);
  cardShipObj->SetActive(Gift::IsCard(kind));
  cardRentObj->SetActive(Gift::IsTicket(kind));
}

void ElementOnlineReward::OnCreate() {
  EventDispatcher::RegisterListener(EventID::ACTIVE_EFFECT_ONLINE_REWARD, {this, &ElementOnlineReward::ActiveEffect});
  EventDispatcher::RegisterListener(EventID::DEACTIVE_EFFECT_ONLINE_REWARD,
                                    {this, &ElementOnlineReward::DeActiveEffect});
}

bool ElementOnlineReward::CanClaim() const {
  // Rows listen for events from their creation, before Init gives them a controller, hence the
  // null test.
  return controller_ && step_ == controller_->CurrentReward() && controller_->state == StateOnlineReward::CanClaim;
}

void ElementOnlineReward::ActiveEffect() {
  isBoxShown_ = true;
  effectCanCaim->SetActive(CanClaim());
}

void ElementOnlineReward::DeActiveEffect() {
  isBoxShown_ = false;
  effectCanCaim->SetActive(false);
}

void ElementOnlineReward::OnLateUpdate() {
  if (!controller_) return;
  int next = controller_->CurrentReward();
  bool canClaim = CanClaim();
  // With the current step at 2, rows 0 and 1 are claimed, row 2 is either claimable or cooling
  // down, and later rows show none of the three states.
  bool isCooling = step_ == next && !canClaim;
  // The effect also waits for the box to be in place, so it does not play during the opening or
  // closing movement.
  effectCanCaim->SetActive(isBoxShown_ && canClaim);
  claimedObj->SetActive(step_ < next);
  canCaimObj->SetActive(canClaim);
  coolDowningObj->SetActive(isCooling);
  cliamBtn->SetEnabled(canClaim);
  if (isCooling) coolDownText->text = controller_->TimeLeft();
}

void OnlineRewardBox::OnCreate() {
  EventDispatcher::RegisterListener(EventID::DAILY_REWARD_RESTART_DAY, {this, &OnlineRewardBox::RebuildRows});
}

void OnlineRewardBox::InitState(Ref<OnlineRewardController> controller) {
  // The rows are built once. A later call leaves them as they are, and RebuildRows refills them
  // when the day restarts.
  if (controller_) return;
  controller_ = controller;
  for (int step = 0; step < controller->onlineRewardData->GetNumReward(); ++step) {
    Ref element = Instantiate(elementPrefab, {.parent = contentPool});
    element->Init(controller, step);
    // All rows share one handler, but only the claimable row has its button enabled.
    element->cliamBtn->onClick.Add({this, &OnlineRewardBox::Claim});
  }
}

void OnlineRewardBox::RebuildRows() {
  if (!controller_) return;
  int step = 0;
  // Rows are numbered again in child order, the order in which InitState made them, so each keeps
  // its step while its data is read afresh. No row is added or removed here.
  for (Ref row : contentPool->GetAllInChildren<ElementOnlineReward>(Among::All)) row->Init(controller_, step++);
}

void OnlineRewardBox::OnArrived() { EventDispatcher::PostEvent(EventID::ACTIVE_EFFECT_ONLINE_REWARD); }

void OnlineRewardBox::ActionDoOff() {
  ShrinkingBox::ActionDoOff();
  EventDispatcher::PostEvent(EventID::DEACTIVE_EFFECT_ONLINE_REWARD);
}

void OnlineRewardBox::OnLateUpdate() {
  claimButton->interactable = controller_ && controller_->state == StateOnlineReward::CanClaim;
}

// Row buttons and the box's own button both come here. No step is passed on: the controller goes
// by its own current one.
void OnlineRewardBox::Claim() { Answer({controller_, &OnlineRewardController::ClaimReward}); }
