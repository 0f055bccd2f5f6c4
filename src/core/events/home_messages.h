#pragma once

#include "platform/engine.h"

/// The menus' typed messages. See GameUtils::RaiseMessage.
namespace HomeMessages {

struct HomeMessage {};
struct MapMessage {};
struct ShopMessage {};
struct SettingsMessage {};
struct QuestMessage {};
struct EnergyMessage {};
struct WheelMessage {};
struct DailyLoginMessage {};
struct ChestMainMenuMessage {};
/// The level's cost has been paid.
struct ReadyPlayGameMessage {};
struct CapsuleMessage {};
struct GoldMessage {};
struct IAPJumpPopupFromIAP {};  // the crystal panel's home button
/// The player has paid for a respawn, or been given one.
struct OnRetryMessage {};

/// Opens the hangar; `WS` on its wingmen.
struct UpgradeMessage {
  NESTED_ENUM(UpgradeTab, SHIP, WS, NONE);
  UpgradeTab tab = UpgradeTab::NONE;
};

/// Opens the in-app panel.
struct InappMessage {
  NESTED_ENUM(InappTab, COIN, PACK, ITEM, NONE);
  InappTab tab = InappTab::NONE;
};

struct ScoreMessage {
  int score = 0;  // to add
  Vec3 pos{0};
};

/// A count has changed.
struct UpdateValueUI {
  NESTED_ENUM(TypeItem, None, Upgrade, Max, Diamod, Bomb, UpTo5, ShipSelect, Coin, Pow, Shield, Energy,
              CardShip_All = 13, CardMiniShip_All, UniverseKey, TreasureKey);
  TypeItem type = TypeItem::None;
};

}  // namespace HomeMessages
