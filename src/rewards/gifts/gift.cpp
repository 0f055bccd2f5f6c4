/*
 * Turns a reward kind into something definite, then names it, pictures it and pays it out. Draw
 * settles the random kinds into a craft's cards or tickets with an id, and Icon, Name and Grant
 * then work from that kind and id. Grant both changes the wallet and opens the reward popup.
 */
#include "rewards/gifts/gift.h"

#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "rewards/popups/reward_daily.h"

namespace {

using enum ItemType;

constexpr float kPremiumStars = 4.5f;
constexpr int kCardFrame = 0, kTicketFrame = 1;

// The number drawn serves directly as a ship id, so this relies on ids matching positions in the
// ship list.
int AnyShipFrom(int first) { return Random::Range(first, static_cast<int>(Tables().dataShips->itemDatas.size())); }

int AnyPremiumShip() {
  std::vector<int> ids;
  for (const DataBaseShip& ship : Tables().dataShipsBase->lstBaseShipData) {
    if (ship.numStar >= kPremiumStars) ids.push_back(ship.IDShip);
  }
  return Random::Pick(ids);
}

}  // namespace

bool Gift::IsCard(ItemType kind) {
  // Random kinds count as cards too, because cells ask about a prize before it is drawn.
  return kind == CardShip || kind == CardMiniShip || kind == RandomShipCard || kind == RandomMSCard ||
         kind == RandomPremiumShipCard || kind == CardShip_All || kind == CardMiniShip_All;
}

bool Gift::IsTicket(ItemType kind) {
  return kind == CardRentShip || kind == RandomTicket || kind == RandomCardRentShip;
}

Gift Gift::Draw(ItemType kind, int id) {
  if (kind == RandomShipCard) return {CardShip, AnyShipFrom(0)};
  if (kind == RandomPremiumShipCard) return {CardShip, AnyPremiumShip()};
  if (kind == RandomMSCard) return {CardMiniShip, PellwickDataManager::RandomMiniShip()};
  // This ticket is drawn from the rentable ships only, whereas the next kind draws from the whole
  // ship list and leaves out id 0.
  if (kind == RandomTicket) return {CardRentShip, Random::Pick(Wallet().dataRentShip->itemDatas).id};
  if (kind == RandomCardRentShip) return {CardRentShip, AnyShipFrom(1)};
  // A kind that is already certain keeps the caller's id, which tells whose cards or tickets they
  // are.
  return {kind, id};
}

Ref<Sprite> Gift::Icon() const {
  if (kind == CardShip || kind == CardRentShip) return Tables().dataShips->FindShip(id)->itemSprite;
  if (kind == CardMiniShip) return Tables().dataMiniShips->FindMiniShip(id)->miniSprite;
  // This kind borrows the picture of RandomTicket. A single ship's card or ticket shows the ship
  // itself, so its id must be one that FindShip knows.
  return Tables().GetSpriteItem(kind == RandomCardRentShip ? RandomTicket : kind);
}

std::string Gift::Name() const {
  using Localization::Get;
  if (kind == CardMiniShip) {
    return Get(Tables().dataMiniShips->FindMiniShip(id)->Base().Name) + " " + Get("s_Card");
  }
  if (kind != CardShip && kind != CardRentShip) return Get(UserProfile::GetKeyNameItem(kind));
  return Get(Tables().dataShips->FindShip(id)->itemDesc) + " " + Get(kind == CardShip ? "s_Card" : "s_Ticket");
}

void Gift::Grant(int amount, const std::string& action) const {
  int frame = kCardFrame;
  if (kind == CardShip) {
    Wallet().AddCardShip(id, amount);
  } else if (kind == CardMiniShip) {
    Wallet().AddCardMiniShip(id, amount);
  } else if (kind == CardRentShip) {
    Wallet().AddShipRent(id, amount);
    frame = kTicketFrame;
  } else {
    // Anything that is not a single craft's card or ticket ends here as a plain item, so random
    // kinds have to go through Draw first. Only this branch passes the action name on.
    Wallet().AddValueItem(kind, amount, action);
    frame = RewardDaily::kNoCard;
  }
  RewardDaily::Setup()->ShowItemReward(Icon(), Name(), amount, /*isTypeItem=*/kind != Box, frame);
}
