#include "rewards/cells/element_recever_iap.h"

#include "core/text/localization.h"
#include "data/pellwick_data_manager.h"
#include "rewards/cells/reward_level.h"

COMPONENT(ElementReceverIAP, RewardCell, iconReward_Img, valueReward_Txt, cardShipObj, ticketRentShippObj, isPreview);

void ElementReceverIAP::Init(ItemType typeItem, int valueReward, int IDPlane) {
  using enum ItemType;
  ShowPicture(iconReward_Img, typeItem == Coin ? Coins : typeItem, IDPlane);
  valueReward_Txt->text = typeItem == Ship || typeItem == MiniShip ? Localization::Get("s_Unlock_Uper")
                                                                   : StringHelper::StringPretty(valueReward);
  cardShipObj->SetActive(IsCard(typeItem));
  ticketRentShippObj->SetActive(typeItem == CardRentShip);

  if (isPreview || (typeItem != RandomShipCard && typeItem != RandomMSCard)) return;
  ItemType card = typeItem == RandomShipCard ? CardShip : CardMiniShip;
  int drawn = card == CardShip ? PellwickDataManager::RandomShipPremium() : PellwickDataManager::RandomMiniShip();
  RewardLevel::Reward(card, valueReward, drawn);
  Start(card == CardShip ? OpenShipCardRandom(drawn, valueReward) : OpenMiniShipCardRandom(drawn, valueReward));
}

Routine ElementReceverIAP::Flip(ItemType card, int IDPlane, int valueReward) {
  co_await RealSeconds(0.5f);
  Vec3 scale = iconReward_Img->LocalScale();
  co_await iconReward_Img->TweenScale(1.2f * scale.x, 0.2f).SetEase(Ease::OutBack).Finished();
  co_await iconReward_Img->TweenScale(0.7f * scale.x, 0.2f).RealTime().Finished();
  iconReward_Img->SetLocalScale(scale);
  KillTweens(iconReward_Img->GetNode());
  Init(card, valueReward, IDPlane);
}
