/*
 * Shows one reward as an icon with its amount and card marks, and turns a random card into a
 * definite one. For a random card that is not a preview, Init draws the ship or wingman and grants
 * the cards at once, then starts Flip. Flip animates the icon and calls Init again with the drawn
 * card, whose kind is no longer random, so nothing is granted twice.
 */
#include "rewards/cells/element_recever_iap.h"

#include "core/text/localization.h"
#include "data/pellwick_data_manager.h"
#include "rewards/cells/reward_level.h"

COMPONENT(ElementReceverIAP, RewardCell, iconReward_Img, valueReward_Txt, cardShipObj, ticketRentShippObj, isPreview);

namespace {

/// The icon's scale, at its native size, by the kind shown.
float IconScale(ItemType kind) {
  using enum ItemType;
  switch (kind) {
    case RandomShipCard:
    case RandomMSCard:
      return 0.95f;
    case Coin:
    case UniverseKey:
    case EndlessTicket:
      return 0.6f;
    case CardShip:
    case CardRentShip:
    case Ship:
      return 0.5f;
    case CardMiniShip:
    case MiniShip:
      return 0.4f;
    case CardShip_All:
    case CardMiniShip_All:
      return 0.8f;
    case Box:
      return 0.7f;
    case TreasureKey:
      return 1;
    default:
      return 0.3f;
  }
}

}  // namespace

void ElementReceverIAP::Init(ItemType typeItem, int valueReward, int IDPlane) {
  using enum ItemType;
  ShowPicture(iconReward_Img, typeItem == Coin ? Coins : typeItem, IDPlane);
  // This must follow ShowPicture, which sets the scale back to 1. It goes by typeItem, so a Coin
  // gets 0.6 although its picture is that of Coins.
  iconReward_Img->SetLocalScale(IconScale(typeItem));
  iconReward_Img->SetNativeSize();
  valueReward_Txt->text = typeItem == Ship || typeItem == MiniShip ? Localization::Get("s_Unlock_Uper")
                                                                   : StringHelper::StringPretty(valueReward);
  cardShipObj->SetActive(IsCard(typeItem));
  ticketRentShippObj->SetActive(typeItem == CardRentShip);

  if (isPreview || (typeItem != RandomShipCard && typeItem != RandomMSCard)) return;
  ItemType card = typeItem == RandomShipCard ? CardShip : CardMiniShip;
  int drawn = card == CardShip ? PellwickDataManager::RandomShipPremium() : PellwickDataManager::RandomMiniShip();
  // Granted before the animation starts, so the reward does not depend on the flip reaching its
  // end.
  RewardLevel::Reward(card, valueReward, drawn);
  Start(card == CardShip ? OpenShipCardRandom(drawn, valueReward) : OpenMiniShipCardRandom(drawn, valueReward));
}

Routine ElementReceverIAP::Flip(ItemType card, int IDPlane, int valueReward) {
  co_await RealSeconds(0.5f);
  Vec3 scale = iconReward_Img->LocalScale();
  co_await iconReward_Img->TweenScale(1.2f * scale.x, 0.2f).SetEase(Ease::OutBack).Finished();
  co_await iconReward_Img->TweenScale(0.7f * scale.x, 0.2f).RealTime().Finished();
  // A random card's icon goes from 0.95 up to 1.14, down to 0.665 and back to 0.95 here, before
  // Init gives it the drawn card's picture and scale.
  iconReward_Img->SetLocalScale(scale);
  KillTweens(iconReward_Img->GetNode());
  Init(card, valueReward, IDPlane);
}
