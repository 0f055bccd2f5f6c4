#include "rewards/gifts/online_reward_box.h"

#include "core/constants/string_helper.h"
#include "rewards/gifts/gift.h"
#include "rewards/gifts/online_reward_controller.h"

COMPONENT(ElementOnlineReward, Component, iconReward, numRewardTxt, coolDownText, cliamBtn, claimedObj, canCaimObj,
          coolDowningObj, cardShipObj, cardRentObj);
COMPONENT(OnlineRewardBox, ShrinkingBox, contentPool, elementPrefab, claimButton);
OPERATIONS(OnlineRewardBox, Claim);

void ElementOnlineReward::Init(Ref<OnlineRewardController> controller, int step) {
  controller_ = controller;
  step_ = step;
  const OnlineRewardModleData& data = controller->onlineRewardData->GetDataReward(step);
  ItemType kind = data.typeItemReward;
  iconReward->sprite = Gift{kind == ItemType::Coin ? ItemType::Coins : kind, data.IDPlane}.Icon();
  numRewardTxt->text = StringHelper::StringPretty(data.valueReward);
  cardShipObj->SetActive(Gift::IsCard(kind));
  cardRentObj->SetActive(Gift::IsTicket(kind));
}

void ElementOnlineReward::OnLateUpdate() {
  if (!controller_) return;
  int next = controller_->CurrentReward();
  bool canClaim = step_ == next && controller_->state == StateOnlineReward::CanClaim;
  bool isCooling = step_ == next && !canClaim;
  claimedObj->SetActive(step_ < next);
  canCaimObj->SetActive(canClaim);
  coolDowningObj->SetActive(isCooling);
  cliamBtn->SetEnabled(canClaim);
  if (isCooling) coolDownText->text = controller_->TimeLeft();
}

void OnlineRewardBox::InitState(Ref<OnlineRewardController> controller) {
  if (controller_) return;
  controller_ = controller;
  for (int step = 0; step < controller->onlineRewardData->GetNumReward(); ++step) {
    Ref element = Instantiate(elementPrefab, {.parent = contentPool});
    element->Init(controller, step);
    element->cliamBtn->onClick.Add({this, &OnlineRewardBox::Claim});
  }
}

void OnlineRewardBox::OnLateUpdate() {
  claimButton->interactable = controller_ && controller_->state == StateOnlineReward::CanClaim;
}

void OnlineRewardBox::Claim() { Answer({controller_, &OnlineRewardController::ClaimReward}); }
