"""What the box before a level offers: the row of items, and the prizes of its video."""

ITEMS = ["Bomb", "Shield", "Pow", "Upgrade"]

# kind, icon, amount, weight
PRIZES = [("Upgrade", "upgrade", 1, 25), ("Bomb", "bomb", 1, 25), ("Shield", "shield", 1, 20), ("Pow", "pow", 1, 20),
          ("Energy", "energy", 10, 10)]


def documents():
    return {
        "pre_level/items": {"class": "BuyItemDatabase", "itemList": [f"data/items/{kind}" for kind in ITEMS]},
        "pre_level/prizes": {"class": "WheelPrizeMainMenuDatabase", "itemSlotList": [
            {"additionItem": kind, "icon": f"art/icons/{icon}", "valueResult": amount, "maxWeight": weight}
            for kind, icon, amount, weight in PRIZES]},
    }
