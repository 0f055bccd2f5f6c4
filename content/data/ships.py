"""The ship catalogue, the base table and each ship's upgrades. A ship's place in the list is its ID."""
from growth import upgrades

# name (it begins the stored keys, so never change it), text key, stars, damage, rate of fire, how it is obtained
SHIPS = [
    ("SS Serpent", "s_SSTheSerpent", 1, 1.0, "Medium", {"defaultUnlock": True}),
    ("SS Relentless", "s_SSRelentless", 2, 0.8, "VeryFast", {"buyType": "LEVEL", "levelUnlock": 6}),
    ("SS Red Cactus", "s_SSTheRedCactus", 2, 1.3, "Medium", {"buyType": "COIN", "valueCoin": 6000}),
    ("SS Pally", "s_SSPally", 3, 2.0, "Medium", {"buyType": "LEVEL", "levelUnlock": 18}),
    ("SS Warrior", "s_SSWarrior", 3, 3.0, "Slow", {"buyType": "COIN", "valueCoin": 25000}),
    # The starter pack's, or for crystals once stage 30 is cleared on Normal.
    ("SS Dragon", "s_SSBabyDragon", 4, 1.6, "Fast",
     {"buyType": "ONPACK", "IDIAP": "ssbabydragon", "levelCanUnlockByDiamod": 30, "modeCanUnlockByDiamod": "Normal"}),
    # Comes with level 42, or for money before then, at a sale.
    ("SS Trident", "s_SSTheTrident", 4, 1.7, "Medium",
     {"buyType": "LEVEL_AND_MONEY", "levelUnlock": 42, "IDIAP": "sstrident", "valueMoney_salePercent": 30}),
    ("SS Blossom", "s_SSBlossom", 4, 3.2, "Slow", {"buyType": "COIN", "valueCoin": 60000}),
    ("SS Star Fury", "s_SSStarFury", 5, 3.6, "Fast", {"buyType": "LEVEL", "levelUnlock": 72}),
    ("SS Imperial", "s_SSImperial", 5, 6.0, "Medium", {"buyType": "COIN", "valueCoin": 150000}),
    ("SS Lightning", "s_SSLightning", 6, 8.0, "Medium", {"buyType": "COIN", "valueCoin": 300000}),
]


def documents():
    made, rows, rentals = {}, [], []
    for id, (name, text, stars, damage, speed, obtained) in enumerate(SHIPS):
        art = f"art/ships/ship_{id}" if id else "art/ships/ship"
        made[f"ships/upgrades_{id}"] = upgrades(1 + (stars - 1) / 4, lambda level: {
            "percentIncreeDamage": 0.1, "numInCreeBulletMax": int(level % 5 == 4)})
        made[f"ships/ship_{id}"] = {
            "class": "InfinityItemData", "ID": id, "IDIAP": f"ship{id}", "itemName": name, "itemDesc": text,
            "description": f"{text}Info", "itemStar": stars, "numCardCraft": 20 * stars, "itemSprite": art,
            "miniSprite": art, "itemChangeSprite": art, "itemChangeSpriteRing": "art/loot/offer_ring",
            "grayIcon": f"{art}_gray", "grayIcon3D": f"{art}_portrait_gray",
            "icon3D": f"{art}_portrait", "UpgradeData": f"data/ships/upgrades_{id}",
            "inGameplayPrefab": f"templates/ships/ship_{id}",
            **obtained}
        rows.append({"IDShip": id, "Name": text, "describleShip": f"{text}Info", "numStar": stars, "Base_DMG": damage,
                     "BaseSub_DMG": damage / 2, "typeSpeedAttack": speed, "Group": "ABCD"[id // 3],
                     "priceBaseCard": 2 * stars, "priceDiamodUnlock": 200 * stars})
        rent = {"price": 200 * stars, "typeMoney": "Coin"} if stars < 4 else {"price": 5 * (stars - 2), "typeMoney": "Diamod"}
        rentals.append({"id": id, "icon": art, "chance": 7 - stars if 0 < id < 10 else 0, **rent})
    made["ships/rentals"] = {"class": "RentShipData", "itemDatas": rentals}
    made["ships/catalogue"] = {"class": "ShopData", "itemDatas": [f"data/ships/ship_{id}" for id in range(len(SHIPS))]}
    made["ships/base"] = {"class": "BaseDataShips", "lstBaseShipData": rows}
    return made
