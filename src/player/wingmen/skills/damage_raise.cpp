/*
 * Adds damage bonuses to ships and wingmen and takes them back later. Each raise records its
 * target, the exact amount and the target's epoch at that moment; Undo compares epochs to see
 * whether the bonus is still there. Repeated raises pile up until one Undo takes back all of them.
 */
#include "player/wingmen/skills/damage_raise.h"

#include "core/root/game_controller.h"
#include "data/data_contants.h"
#include "level/flow/gameplay_controller.h"
#include "player/ship/main_character_controller.h"
#include "player/ship/player_container.h"
#include "player/wingmen/mini_ship_container.h"

void DamageRaise::RaiseShips(float percent) {
  const auto& table = Tables().dataShipsBase->lstBaseShipData;
  for (Ref ship : PlayerContainer::Instance->GetShipInUsed()) {
    const DataBaseShip& base = table.at(ship->ID_DataBase);
    // At 50 percent, a base damage of 20 gives a raise of 10.
    ships.push_back({ship, ship->bonusEpoch, static_cast<float>(percent * base.Base_DMG / 100),
                     static_cast<float>(percent * base.BaseSub_DMG / 100)});
    ship->bonnusDamage += ships.back().main;
    ship->bonnusSubDamage += ships.back().sub;
  }
}

void DamageRaise::RaiseWingmen(float percent) {
  for (Ref wingman : GameplayController::Instance->miniShipContainer->lstMiniShipObj) {
    wingmen.push_back(
        {wingman, wingman->damageEpoch, static_cast<float>(percent * wingman->data->Base().Base_DMG / 100)});
    wingman->AddDamage(wingmen.back().amount);
  }
}

void DamageRaise::Undo() {
  for (auto [ship, epoch, main, sub] : std::exchange(ships, {})) {
    // A changed epoch means that the bonus was already wiped; subtracting 10 from the fresh 0
    // would leave -10. The lists are emptied first, so a second Undo does nothing.
    if (!ship || ship->bonusEpoch != epoch) continue;
    ship->bonnusDamage -= main;
    ship->bonnusSubDamage -= sub;
  }
  for (auto [wingman, epoch, amount] : std::exchange(wingmen, {})) {
    if (wingman && wingman->damageEpoch == epoch) wingman->AddDamage(-amount);
  }
}
