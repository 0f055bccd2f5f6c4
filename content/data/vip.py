"""The VIP ladder."""

ICONS = {"IncreeEnegryMax": "energy", "IncreeEnegrySpeedUp": "energy", "IncreenTurnBuyEnegry": "energy",
         "PercentCoinEarnLevel": "coins", "PercentCoinEarnQuest": "tasks", "PercentScoreEnemy": "cup",
         "IncreeRageTime": "pow", "DiscountBuyItemSP": "shield", "DiscountOpenChest": "crate",
         "DiscountDiamodUpgradeShip": "hangar", "DiscountDiamodUpgradeMS": "wingmen", "NumBoomAddInMission": "bomb",
         "NumBoomAddWhenRespawn": "bomb", "IncreeNumRespawn": "heart"}

# points in all, and what the level brings
LEVELS = [
    (100, {"IncreeEnegryMax": 10, "PercentCoinEarnLevel": 5}),
    (300, {"IncreeRageTime": 1, "DiscountBuyItemSP": 10}),
    (600, {"IncreeEnegrySpeedUp": 30, "PercentCoinEarnQuest": 10}),
    (1000, {"IncreenTurnBuyEnegry": 1, "PercentCoinEarnLevel": 10}),
    (1600, {"NumBoomAddWhenRespawn": 1, "DiscountOpenChest": 5}),
    (2500, {"IncreeEnegryMax": 20, "DiscountDiamodUpgradeShip": 10}),
    (4000, {"IncreeNumRespawn": 1, "DiscountDiamodUpgradeMS": 10}),
    (6000, {"IncreeEnegrySpeedUp": 30, "PercentScoreEnemy": 10, "PercentCoinEarnLevel": 20}),
    (9000, {"NumBoomAddInMission": 1, "DiscountBuyItemSP": 25}),
    (13000, {"IncreeRageTime": 2, "DiscountOpenChest": 15, "PercentCoinEarnQuest": 30}),
    (18000, {"IncreeEnegryMax": 30, "DiscountDiamodUpgradeShip": 20, "DiscountDiamodUpgradeMS": 20}),
    (25000, {"IncreeEnegrySpeedUp": 60, "IncreeNumRespawn": 1, "PercentCoinEarnLevel": 40}),
]


def documents():
    return {"vip": {"class": "VipData", "data": [
        {"nameVip": f"VIP {level}", "levelVip": level, "VipPointRequire": points, "iconVipLevel": f"art/icons/vip_{level}",
         "benefits": [{"iconBenefit": f"art/icons/{ICONS[name]}", "description": f"s_Vip{name}", name: value}
                      for name, value in benefits.items()]}
        for level, (points, benefits) in enumerate(LEVELS, 1)]}}
