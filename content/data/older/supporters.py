"""The older shop's second carousel: the supporters, sold for coins and raised in power like its ships."""
from growth import upgrades

# template and art name, text key, stars, price in coins
SUPPORTERS = [
    ("bazooka", "s_SupBazooka", 1, 2000),
    ("tail_shield", "s_SupTailShield", 1, 2500),
    ("mine", "s_SupMine", 2, 4000),
    ("immobile_shield", "s_SupWall", 2, 5000),
    ("magnet", "s_SupMagnet", 2, 6000),
    ("electro_trail", "s_SupElectroTrail", 3, 9000),
    ("flame", "s_SupFlame", 3, 12000),
    ("option_shield", "s_SupOptionShield", 3, 15000),
    ("bomber", "s_SupBomber", 4, 20000),
    ("ram_shield", "s_SupRamShield", 4, 25000),
    ("dragon_head", "s_SupDragonHead", 5, 40000),
]


def documents():
    made = {"supporters/upgrades": upgrades(1.5, lambda level: {})}
    for id, (name, text, stars, price) in enumerate(SUPPORTERS):
        art = f"art/supporters/{name}"
        made[f"supporters/{name}"] = {
            "class": "InfinityItemData", "ID": id, "IDIAP": f"supporter{id}", "itemName": f"Sup {name}", "itemDesc": text,
            "description": f"{text}Info", "itemStar": stars, "itemSprite": art, "miniSprite": art, "itemChangeSprite": art,
            "itemChangeSpriteRing": "art/loot/offer_ring", "icon3D": art, "grayIcon": art, "grayIcon3D": art,
            "buyType": "COIN", "valueCoin": price, "UpgradeData": "data/older/supporters/upgrades",
            "inGameplayPrefab": f"templates/supporters/{name}"}
    made["supporters/catalogue"] = {"class": "ShopData", "ShopName": "ShopSupport",
                                    "itemDatas": [f"data/older/supporters/{name}" for name, *_ in SUPPORTERS]}
    return made
