"""The lucky wheel: its prizes in slot order, and the tables that its random prizes draw from.

Of the crystals and the unlimited item only one is on offer at a time, so the two sit side by side and the slots after
them keep their places. The one that is not on offer gives its weight to slot 0, which is therefore cheap.
"""

# kind, icon, amount, weight
PRIZES = [("Coin", "coins", 1000, 22), ("Energy", "energy", 10, 14), ("RandomCard", "random_ship_card", 1, 10),
          ("Bomb", "bomb", 1, 12), ("Diamod", "crystal", 20, 5), ("Unlimited", "unlimited", 1, 5),
          ("Coin", "coins", 5000, 10), ("RandomTicket", "random_ticket", 1, 8), ("Shield", "shield", 1, 14)]

UNLIMITED = [("Upgrade", "upgrade", 1, 25), ("Bomb", "bomb", 1, 25), ("Pow", "pow", 1, 25), ("Shield", "shield", 1, 25)]
CARDS = [("RandomShipCard", "random_ship_card", 2, 60), ("RandomMSCard", "random_wingman_card", 1, 40)]
TICKETS = [("RandomCardRentShip", "random_ticket", 1, 100)]


def prizes(rows):
    return [{"additionItem": kind, "icon": f"art/icons/{icon}", "valueResult": amount, "maxWeight": weight}
            for kind, icon, amount, weight in rows]


def documents():
    return {
        "wheel/prizes": {"class": "WheelPrizeMainMenuDatabase", "itemSlotList": prizes(PRIZES), "costPerSpin": 100},
        "wheel/unlimited": {"class": "WheelPrizeItemUnlimited", "itemSlotList": prizes(UNLIMITED)},
        "wheel/cards": {"class": "WheelPrizeItemUnlimited", "itemSlotList": prizes(CARDS)},
        "wheel/tickets": {"class": "WheelPrizeItemUnlimited", "itemSlotList": prizes(TICKETS)},
    }
