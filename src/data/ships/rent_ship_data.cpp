/*
 * Draws a rental ship at random by weight, optionally passing over ships the player owns.
 */
#include "data/ships/rent_ship_data.h"

#include "core/root/game_controller.h"
#include "data/user_profile.h"

FIELDS(ItemRentShip, id, icon, price, chance, typeMoney);
FIELDS(RentPlaneTicketItem, typePlane, IDPlane, valueTicket);
ASSET(RentShipData, Asset, itemDatas);

void RentShipData::Validate(Validator& validator) const {
  validator.Require(!itemDatas.empty() && itemDatas[0].chance == 0, "needs a first entry, with no weight");
}

float RentShipData::GetMaxChance() const {
  float sum = 0;
  for (size_t i = 1; i < itemDatas.size(); ++i) sum += itemDatas[i].chance;
  return sum;
}

int RentShipData::Draw(bool skipOwned) const {
  if (itemDatas.size() < 2) return 0;
  // With weights 0, 30 and 70 a roll of 45 passes the sums 0 and 30 and stops at 100, giving index
  // 2. Index 0 has no weight, so no roll falls below its sum.
  float roll = Random::Range(0.f, GetMaxChance()), sum = 0;
  for (int i = 0; i < std::ssize(itemDatas); ++i) {
    sum += itemDatas[i].chance;
    if (roll < sum && !(skipOwned && Wallet().IsShipUnlock(itemDatas[i].id))) return i;
  }
  // Reached when no entry from the roll onwards qualifies, for instance because all of them are
  // owned.
  return 1;
}
