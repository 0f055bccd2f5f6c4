// The enumerations that the whole game shares.
#pragma once

#include "platform/engine.h"

// clang-format off
/// Everything that can be granted, spent or shown. The powers of two double as bits of a set of items.
ENUM(ItemType, None = 0, Upgrade = 1, Max = 2, Diamod = 4, Bomb = 8, UpTo5 = 16, ShipSelect = 32, Pow = 64, Shield = 128,
     Energy = 256, Coin = 512, Unlimited = 1024, CardShip = 2048, CardMiniShip = 4096, CardShip_All = 8192,
     CardMiniShip_All = 16384, UniverseKey = 32768, EndlessTicket = 65536, Box = 131072, Coins = 262144,
     Diamods = 524288, RandomShipCard = 20, RandomMSCard = 21, RandomCard = 4194304, RandomTicket = 8388608,
     CardRentShip = 16777216, Ship = 33554432, MiniShip = 67108864, TreasureKey = 134217728,
     RandomPremiumShipCard = 28, RandomPremiumMSCard, RandomCardRentShip, RandomShipCard3Star, RandomShipCard4Star,
     RandomShipCard5Star, RandomShipCard6Star, CrystalRandom, RandomTicketShip4Star, ChestVideo, Items,
     SpaceShipSupply_Chest, WingShipSupply_Chest, AllSupply_Chest, Booster);

/// A difficulty. What is stored for a level is the highest one open on it, so its stars are that minus 1.
ENUM(ModePlay, Easy = 1, Normal, Hard, PassAll, HardPlus, HardPlusPlus, HardSuperPlus);
ENUM(GameMode, MISSION, ENDLESS, ONLINE, BOSS_MODE);
/// Play goes no higher than S.
ENUM(Rank, D, C, B, A, S, SS, SSS, X, XX);
ENUM(TypePlane, Ship, MiniShip, ShipAll, MiniShipAll);
ENUM(TypeChest, Box, Normal, Universe, Epic, Legend);
ENUM(TypeShip, SS_Serpent, SS_Relentless, SS_RedCactus, SS_Pally, SS_Warrior, SS_Dragon, SS_Trident, SS_Blossom,
     SS_StarFury, SS_Imperial, SS_Lightning);
// clang-format on

/// The shop's tabs. Consumable and SubscriptionGiftPack sit the other way round on the tab bar (`TabIndex`).
ENUM(TypeTabShop, Popularity, Crystal, Consumable, SubscriptionGiftPack, SSShop, DailyDeal, Chest, SaleTab, VideoTab);
