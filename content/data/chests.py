"""The five chests: what each can give, by group, and the rows that its information lists.

A group gives one of its entries by weight; an amount of 0 is the blank. A card with plane -1 is drawn from the stored
order of ships or wingmen, so that the player meets them all before one comes again.
"""

RANDOM = -1

# Each group: (kind, amount, weight[, plane]).
BOX = [[("Coin", 1000, 30), ("Coin", 2500, 15), ("Diamod", 5, 12), ("CrystalRandom", 1, 10),
         ("CardShip", 2, 12, RANDOM), ("CardMiniShip", 2, 11, RANDOM), ("Bomb", 1, 5), ("Shield", 1, 5)]]

NORMAL = [
    [("Coin", 2000, 50), ("Coin", 5000, 35), ("Coin", 10000, 15)],
    [("CardShip", 5, 60, RANDOM), ("CardShip", 10, 30, RANDOM), ("RandomShipCard3Star", 5, 10)],
    [("CardShip_All", 2, 30), ("Coin", 0, 70)],
    [("RandomPremiumShipCard", 2, 10), ("Coin", 0, 90)],
]

EPIC = [
    [("Coin", 2000, 50), ("Coin", 5000, 35), ("Coin", 10000, 15)],
    [("CardMiniShip", 5, 60, RANDOM), ("CardMiniShip", 10, 30, RANDOM), ("CardMiniShip_All", 5, 10)],
    [("CardMiniShip_All", 2, 30), ("Coin", 0, 70)],
    [("Diamod", 10, 20), ("Coin", 0, 80)],
]

LEGEND = [
    [("Coin", 10000, 50), ("Coin", 20000, 35), ("Coin", 50000, 15)],
    [("CardShip", 10, 60, RANDOM), ("RandomShipCard5Star", 5, 30), ("RandomShipCard6Star", 3, 10)],
    [("CardMiniShip", 10, 70, RANDOM), ("CardMiniShip_All", 5, 30)],
    [("RandomTicketShip4Star", 1, 50), ("UniverseKey", 2, 30), ("Coin", 0, 20)],
    [("Diamod", 20, 30), ("Coin", 0, 70)],
]

# The universe chest gives its entries in a stored shuffled order, whatever their weights.
UNIVERSE = [[("RandomShipCard6Star", 10, 1), ("RandomShipCard5Star", 15, 1), ("RandomPremiumShipCard", 20, 1),
             ("CardShip_All", 30, 1), ("CardMiniShip_All", 30, 1), ("Diamod", 200, 1), ("Coin", 100000, 1),
             ("RandomTicketShip4Star", 3, 1)]]

# What the information popup lists: (kind, least, most, rare). A least of 0 shows the most alone.
INFO = {
    "normal": [("Coin", 2000, 10000, False), ("RandomShipCard", 5, 10, False), ("CardShip_All", 0, 2, False),
               ("RandomPremiumShipCard", 0, 2, True)],
    "epic": [("Coin", 2000, 10000, False), ("RandomMSCard", 5, 10, False), ("CardMiniShip_All", 2, 5, False),
             ("Diamod", 0, 10, True)],
    "legend": [("Coin", 10000, 50000, False), ("RandomShipCard", 0, 10, False), ("RandomMSCard", 0, 10, False),
               ("CardMiniShip_All", 0, 5, False), ("RandomPremiumShipCard", 3, 5, True),
               ("RandomTicket", 0, 1, True), ("UniverseKey", 0, 2, True), ("Diamod", 0, 20, True)],
}


def table(groups, info=()):
    entries, by_group = [], {}
    for group, rows in enumerate(groups):
        for kind, amount, weight, *plane in rows:
            entry = {"ID": len(entries), "typeReward": kind, "valueReturn": amount, "chance": weight, "IDGroup": group,
                     "IDPlane": plane[0] if plane else 0}
            entries.append(entry)
            by_group.setdefault(str(group), []).append(entry)
    return {"class": "RewardChest", "listRewards": entries, "dicListID": by_group,
            "lstInfoShow": [{"ID": i, "typeReward": kind, "minValue": least, "maxValue": most, "isRare": rare}
                            for i, (kind, least, most, rare) in enumerate(info)]}


def documents():
    return {
        "chests/box": table(BOX),
        "chests/normal": table(NORMAL, INFO["normal"]),
        "chests/epic": table(EPIC, INFO["epic"]),
        "chests/legend": table(LEGEND, INFO["legend"]),
        "chests/universe": table(UNIVERSE),
        "chests/ships": {"class": "RandomShipChest", "shipsChance": {str(id): 11 - id for id in range(11)}},
    }
