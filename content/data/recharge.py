"""The two weekly recharge events: a reward for each day on which a money pack is taken, and a reward for each sum
of money taken in the week. A row's id names its stored keys, so an id never changes."""


def reward(kind, amount, name=""):
    return {"nameReward": name or kind, "itemType": kind, "amount": amount}


# day shown, rewards
DAYS = [
    (1, [reward("Diamod", 50), reward("Coin", 5000)]),
    (2, [reward("Diamod", 80), reward("Bomb", 3), reward("Shield", 3)]),
    (3, [reward("Diamod", 100), reward("RandomShipCard", 10), reward("Coin", 10000)]),
    (4, [reward("Diamod", 120), reward("RandomMSCard", 10), reward("Pow", 3), reward("Energy", 30)]),
    (5, [reward("Diamod", 200), reward("RandomPremiumShipCard", 15), reward("UniverseKey", 5), reward("Coin", 20000)]),
]

# money to reach in the week, rewards
MILESTONES = [
    (5, [reward("Diamod", 100), reward("Coin", 10000)]),
    (20, [reward("Diamod", 250), reward("RandomShipCard", 20), reward("Upgrade", 5)]),
    (50, [reward("Diamod", 500), reward("RandomPremiumShipCard", 30), reward("TreasureKey", 5), reward("Coin", 50000)]),
    (100, [reward("Diamod", 1000), reward("CardShip_All", 100), reward("CardMiniShip_All", 100), reward("UniverseKey", 20)]),
]


def documents():
    days = [{"id": id, "day": day, "nameMission": "s_RechargeDay", "mission": {"lsReward": rewards}}
            for id, (day, rewards) in enumerate(DAYS)]
    milestones = [{"id": id, "description": "s_Accumulated",
                   "mission": {"nameMission": "s_Accumulated", "amountRequirement": money, "lsReward": rewards}}
                  for id, (money, rewards) in enumerate(MILESTONES)]
    return {"shop/recharge_days": {"class": "DailyIapDatabase", "questList": days},
            "shop/recharge_milestones": {"class": "QuestInappDatabase", "questList": milestones}}
