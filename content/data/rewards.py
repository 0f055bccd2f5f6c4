"""What levels cost and pay: the campaign's first clears, the video bonus, boss mode and the endless milestones."""

LEVELS = 120
ZONE = 6  # levels, the last of which is the boss
DIFFICULTIES = {"Easy": 1, "Normal": 1.5, "Hard": 2}  # what each multiplies coins by
SHIPS = ["SS Serpent", "SS Relentless", "SS Red Cactus", "SS Pally", "SS Warrior", "SS Dragon", "SS Trident",
         "SS Blossom", "SS Star Fury", "SS Imperial", "SS Lightning"]
BOSSES = ["s_KingCrab", "s_FireBat", "s_DiceLord", "s_SpaceLion", "s_DeadDrone", "s_MarsInsect", "s_IceSpider",
          "s_HellWheel", "s_SSInvincible", "s_StarFinder", "s_BSStriker", "s_TheMantis", "s_Marauder", "s_QueenBee",
          "s_FrozenThrone", "s_Pixel War", "s_StrikerBrother", "s_ThugFlower", "s_ImortalAnubis", "s_TheCentipede"]

# A milestone every 30 waves: the kind, the least paid, and the bound on each difficulty.
MILESTONES = [
    ("Coin", 500, [1000, 1500, 2000]),
    ("Diamod", 3, [6, 9, 12]),
    ("RandomShipCard", 2, [5, 7, 9]),
    ("RandomMSCard", 2, [5, 7, 9]),
    ("Coin", 3000, [5000, 7000, 9000]),
    ("CardShip_All", 3, [6, 9, 12]),
    ("Diamod", 15, [25, 35, 45]),
    ("Box", 1, [1, 1, 1]),
]


def tens(coins):
    return round(coins / 10) * 10


def gold(level):
    """On Easy. It keeps pace with the price of a ship's next upgrade."""
    return (200 + 45 * level + 0.4 * level**2) * (2 if level % ZONE == ZONE - 1 else 1)


def cards(level, hardness):
    """A zone's second and fifth levels pay ship cards, its fourth wingman cards, and its boss wild cards."""
    zone, place = divmod(level, ZONE)
    count = 2 + hardness + zone // 4
    newest = zone * len(SHIPS) // (LEVELS // ZONE)
    card = {1: {"TypeCard": "Ship", "IDCard": newest}, 3: {"TypeCard": "MiniShipAll"},
            4: {"TypeCard": "Ship", "IDCard": zone % (newest + 1)}, 5: {"TypeCard": "ShipAll"}}.get(place)
    return [{**card, "Value": count}] if card else []


def campaign_level(level):
    zone, place = divmod(level, ZONE)
    is_boss = place == ZONE - 1
    has_box = zone > 0 and place in (2, ZONE - 1)
    return {
        "levelNumber": level + 1,
        "essenceCost": 5 + zone // 4 + (3 if is_boss else 0),
        "reward": {name: {"gold": tens(gold(level) * factor),
                          "crystal": (10 + zone if is_boss else 2 + zone // 5) * (hardness + 1),
                          "numBoxEndGame": int(has_box), "rewardCard": cards(level, hardness)}
                   for hardness, (name, factor) in enumerate(DIFFICULTIES.items())},
    }


def bonus(level):
    return {"Level": level + 1, **{f"Coin{name[0]}": tens(gold(level) * factor) for name, factor in DIFFICULTIES.items()}}


def boss_level(index, name):
    ship = index * len(SHIPS) // len(BOSSES)
    return {
        "level": index + 1, "bossID": index, "bossName": name, "levelReq": ZONE * (index + 1), "ssReq": SHIPS[ship],
        "lstTreasureKey": [{"gold": tens(gold(ZONE * index) * (1 + luck / 2)), "treasureKey": 1 + luck + index // 7,
                            "rewardCard": [{"TypeCard": "Ship", "IDCard": ship, "Value": luck + index // 5}] if luck else []}
                           for luck in range(3)],
    }


def documents():
    return {
        "rewards/campaign": {"class": "DataLevel", "listDataLevel": [campaign_level(level) for level in range(LEVELS)]},
        "rewards/video_bonus": {"class": "CoinBonusEndGameData", "coinBonusEndGames": [bonus(level) for level in range(LEVELS)]},
        "rewards/boss_mode": {"class": "DataGameModeBoss", "listLevelBoss": [boss_level(*boss) for boss in enumerate(BOSSES)]},
        "rewards/endless": {"class": "DataRewardEndless",
                            "rewards": [{"type": kind, "startValue": least, "endValue": bounds} for kind, least, bounds in MILESTONES]},
    }
