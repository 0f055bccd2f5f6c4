/*
 * Dresses a reward cell with a picture, a frame and an amount. Both entry points share Dress and
 * differ in the text and in how a random ticket is drawn.
 */
#include "rewards/chests/reward_chest_element.h"

#include "core/constants/string_helper.h"

COMPONENT(RewardChestElement, RewardCell, iconReward_Img, valueReward_Txt, cardShipObj, rentShipObj);

using enum ItemType;

void RewardChestElement::Dress(ItemType typeItem, int IDPlane, bool isInfo) {
  // Cells are reused, so a frame left on by the last reward has to go first.
  cardShipObj->SetActive(false);
  rentShipObj->SetActive(false);
  switch (typeItem) {
    case Coin:
      ShowPicture(iconReward_Img, Coins, 0);
      break;
    case CardShip:
    case CardMiniShip:
      // A card whose ship is still open, with -1, gets the picture of a random card; with 7 it
      // gets that of its own kind for ID 7.
      ShowPicture(iconReward_Img, IDPlane == -1 ? RandomShipCard : typeItem, IDPlane);
      cardShipObj->SetActive(true);
      break;
    case CardShip_All:
    case CardMiniShip_All:
      ShowPicture(iconReward_Img, typeItem, 0);
      cardShipObj->SetActive(true);
      break;
    case CardRentShip:
      ShowPicture(iconReward_Img, typeItem, IDPlane);
      rentShipObj->SetActive(true);
      break;
    case RandomTicket:
      // As information, a random ticket is a random ship's picture in the rent frame; as a result
      // it is its own picture without a frame.
      ShowPicture(iconReward_Img, isInfo ? RandomShipCard : typeItem, 0);
      rentShipObj->SetActive(isInfo);
      break;
    default:
      ShowPicture(iconReward_Img, typeItem, 0);
  }
}

void RewardChestElement::Init(ItemType typeItem, int valueReward, int IDPlane) {
  Dress(typeItem, IDPlane, /*isInfo=*/false);
  valueReward_Txt->text = StringHelper::StringPretty(valueReward);
}

void RewardChestElement::InitShowInfo(ItemType typeItem, int valueMin, int valueMax, int IDPlane) {
  Dress(typeItem, IDPlane, /*isInfo=*/true);
  // From 10 to 50 reads 10-50, while from 0 to 50 reads just 50.
  valueReward_Txt->text =
      valueMin <= 0 ? StringHelper::StringPretty(valueMax)
                    : fmt::format("{}-{}", StringHelper::StringPretty(valueMin), StringHelper::StringPretty(valueMax));
}
