/*
 * Deals ship indices from two shuffled decks, the current group's and the next one's.
 * `percentCurrentGruopShip` is the chance of the current deck; it falls with each
 * `CheckChangeGroupShip`, and at 0 or less the next group becomes current and `Deal` builds both
 * decks again.
 */
#include "player/ship/ship_groups.h"

#include "core/helpers/helper.h"
#include "core/root/game_controller.h"
#include "data/data_contants.h"
#include "data/user_profile.h"
#include "player/ship/main_character_controller.h"

namespace {

const std::vector<DataBaseShip>& BaseShips() { return Tables().dataShipsBase->lstBaseShipData; }

}  // namespace

GruopShip ShipGroups::ChoiceNextGroupShip(GruopShip group) {
  // The catalogue's order decides: if a C ship stands before a B ship and both are unlocked, A is
  // followed by C.
  for (const DataBaseShip& ship : BaseShips()) {
    if (ship.Group > group && Wallet().IsShipUnlock(ship.IDShip)) return ship.Group;
  }
  return group;
}

void ShipGroups::Init(Ships all) {
  ships = std::move(all);
  Deal(GruopShip::A, false);
}

void ShipGroups::CheckChangeGroupShip(float percentChange) {
  // With steps of 30 the chance goes 70, 40, 10, -20, so the fourth step changes the group.
  percentCurrentGruopShip -= percentChange;
  if (percentCurrentGruopShip <= 0 && !next.ships.empty()) ChangeGruopShip();
}

void ShipGroups::ChangeGruopShip() { Deal(ChoiceNextGroupShip(current.group), true); }

void ShipGroups::Deal(GruopShip group, bool unlockedOnly) {
  current = {group, {}};
  // With no better group unlocked this is the same group again, so both decks deal from it.
  next = {ChoiceNextGroupShip(group), {}};
  for (Deck* deck : {&current, &next}) {
    for (Ref ship : ships) {
      if (unlockedOnly && !Wallet().IsShipUnlock(ship->ID_DataBase)) continue;
      if (BaseShips().at(ship->ID_DataBase).Group == deck->group) deck->ships.push_back(ship);
    }
    Helper::DisruptiveList(deck->ships);
  }
  percentCurrentGruopShip = 100;
}

int ShipGroups::GetRandomNextShipIndex() {
  if (ships.size() <= 1) return -1;
  // On the first level they come in the catalogue's order.
  if (Wallet().GetLevelUnlocked(0) <= 0) return ships[std::min(firstLevelCursor++, ships.size() - 1)]->indexIDShip;
  if (next.ships.empty() || Random::Range(1, 101) <= percentCurrentGruopShip) return current.Draw();
  // After one draw from the next deck the following draws stay with it, until
  // `CheckChangeGroupShip` makes its group current.
  percentCurrentGruopShip = 0;
  return next.Draw();
}

int ShipGroups::Deck::Draw() {
  int index = ships.at(cursor)->indexIDShip;
  // Every ship in the deck comes up once before it is shuffled again.
  if (++cursor == ships.size()) {
    cursor = 0;
    Helper::DisruptiveList(ships);
  }
  return index;
}
