/*
 * Chooses the picture and frame of a reward cell by its kind. ShowPicture first undoes what an
 * earlier use left on the icon, so a caller that wants its own scale or tween has to set it
 * afterwards.
 */
#include "rewards/cells/reward_cell.h"

#include "core/root/game_controller.h"
#include "data/data_contants.h"

COMPONENT(RewardCell, Component, frame, commonFrame, itemFrame, cardFrame, rareFrame);

namespace {

using enum ItemType;

Ref<Sprite> PictureOf(ItemType kind, int idPlane) {
  Ref tables = OnRoot<DataContants>::Instance();
  // Only the ship and wingman kinds read idPlane, which must then be in their table; for the
  // others its value does not matter.
  switch (kind) {
    case CardShip:
    case CardRentShip:
    case Ship:
      return tables->dataShips->itemDatas.at(idPlane)->itemSprite;
    case CardMiniShip:
    case MiniShip:
      return tables->dataMiniShips->miniShipData.at(idPlane)->miniSprite;
    default:
      return tables->GetSpriteItem(kind);
  }
}

bool IsAmong(ItemType kind, std::initializer_list<ItemType> kinds) { return std::ranges::count(kinds, kind) > 0; }

}  // namespace

bool RewardCell::IsCard(ItemType kind) {
  return IsAmong(kind, {CardShip, CardMiniShip, CardShip_All, CardMiniShip_All});
}

void RewardCell::ShowPicture(Ref<Image> icon, ItemType kind, int idPlane) {
  // Cells are reused, and a looping tween from the last reward would go on scaling the new
  // picture.
  KillTweens(icon->GetNode());
  icon->SetLocalScale(1);
  icon->SetLocalRotation(kNoRotation);
  icon->sprite = PictureOf(kind, idPlane);

  if (IsAmong(kind, {Coin, Coins})) {
    frame->sprite = commonFrame;
  } else if (IsAmong(kind, {Diamod, TreasureKey, UniverseKey, Ship, MiniShip})) {
    frame->sprite = rareFrame;
  } else {
    // A ship's card gets the card frame, while the ship itself got the rare one above. Kinds named
    // nowhere here, such as Box, get the item frame.
    frame->sprite = IsCard(kind) || IsAmong(kind, {RandomShipCard, RandomMSCard, CardRentShip}) ? cardFrame : itemFrame;
  }
}
