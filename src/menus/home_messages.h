#pragma once

#include "platform/engine.h"

/// The menus' typed messages. See GameUtils::RaiseMessage.
namespace HomeMessages {

struct HomeMessage {};
struct SettingsMessage {};
struct CapsuleMessage {};
struct GoldMessage {};
/// The player has paid for a respawn, or been given one.
struct OnRetryMessage {};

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
