"""The daily quests and the missions. A quest's place in the list names its stored keys, so only add at the end."""

# kind, text, icon, how much it asks, what it pays, and the hours between which it is open
QUESTS = [
    ("DailyRewards", "Login", "gift", 0, "Coin", 200),
    ("Investor", "Investor", "coins", 1500, "Diamod", 5),
    ("Mechanic", "Mechanic", "hangar", 1, "Coin", 300),
    ("SubMechanic", "SubMechanic", "wingmen", 2, "Coin", 400),
    ("KillBoss", "KillBoss", "skull", 1, "Diamod", 10),
    ("Coiner", "Coiner", "coin", 300, "Coin", 500),
    ("FreeEssence", "Noon", "energy", 0, "Energy", 20, 12, 14),
    ("FreeEssence", "Evening", "energy", 0, "Energy", 20, 18, 21),
    ("TreasureHunter", "Treasure", "treasure_key", 2, "Diamod", 10),
    ("CrystalCollector", "Crystals", "crystal", 0, "Diamod", 30),
]

# kind, icon, how much it asks and how many coins it pays at a tier, and whether its row leads anywhere
MISSIONS = [
    ("KillEnemy", "pow", "150 * (tier + 1) ^ 1.5", "300 + 200 * tier", True),
    ("KillBoss", "skull", "1 + 2 * tier", "800 + 400 * tier", True),
    ("KillMiniBoss", "bomb", "2 + 3 * tier", "500 + 250 * tier", True),
    ("UpgradeShipMax", "hangar", "1", "10000 + 5000 * tier", True),
    ("BuyUpgradeItem", "upgrade", "3 + 2 * tier", "400 + 200 * tier", True),
    ("SpinTime", "wheel", "5 + 5 * tier", "500 + 250 * tier", True),
    ("WatchVideo", "video", "3 + 3 * tier", "500 + 250 * tier", True),  # to the crystal panel, whose videos pay coins
]


def documents():
    quests = {
        f"quests/daily_{id}": {"class": "Quest", "id": id, "type": kind, "nameQuest": f"s_Quest{text}",
                               "description": f"s_Quest{kind}Info", "icon": f"art/icons/{icon}", "requirement": asks,
                               "typeReward": item, "reward": amount, **dict(zip(("timeStart", "timeEnd"), window))}
        for id, (kind, text, icon, asks, item, amount, *window) in enumerate(QUESTS)}
    missions = {
        f"quests/{kind}": {"class": "Progress", "id": kind, "description": f"s_Mission{kind}", "icon": f"art/icons/{icon}",
                           "requirementEqation": asks, "rewardEqation": pays, "haveIntruction": leads}
        for kind, icon, asks, pays, leads in MISSIONS}
    return {**quests, **missions,
            "quests/daily": {"class": "QuestDatabase", "questList": [f"data/{path}" for path in quests]},
            "quests/missions": {"class": "ProgressDatabase", "questList": [f"data/{path}" for path in missions]}}
