"""The counted items. An item's place in the list names its count in the store, so only add at the end."""

# kind, icon, text, coins, crystals, held at the start
ITEMS = [
    ("Diamod", "crystal", "s_y_Crystals_Uper", 0, 0, 20),
    ("Upgrade", "upgrade", "s_UpgradeInfo", 300, 5, 1),
    ("Max", "upgrade", "s_UpgradeInfo", 2000, 30, 0),
    ("Bomb", "bomb", "s_BombInfo", 400, 8, 1),
    ("UpTo5", "upgrade", "s_UpgradeInfo", 1000, 15, 0),
    ("ShipSelect", "hangar", "s_???", 1000, 15, 0),
    ("Pow", "pow", "s_PowInfo", 400, 8, 1),
    ("Shield", "shield", "s_ShieldInfo", 500, 10, 1),
    ("CardShip_All", "ship_card", "s_SSCard", 0, 0, 0),
    ("CardMiniShip_All", "wingman_card", "s_WSCard", 0, 0, 0),
    ("UniverseKey", "universe_key", "s_UniverseKey", 0, 0, 0),
    ("TreasureKey", "treasure_key", "s_TreasureKey", 0, 0, 0),
    ("EndlessTicket", "endless_ticket", "s_EndlessTicket", 0, 0, 0),
]


def documents():
    return {
        f"items/{kind}": {"class": "SelectItemType", "id": id, "itemType": kind, "sprite": f"art/icons/{icon}",
                          "decription": text, "cost": coins, "costDiamod": crystals, "defaultValue": held,
                          "timeHourUnlimited": 1 if coins else 0}
        for id, (kind, icon, text, coins, crystals, held) in enumerate(ITEMS)
    }
