"""What the remote records hold until a server says otherwise. The first is the campaign's difficulty curve."""

LEVELS = range(120)
ZONE = 6  # levels; the last of each is a boss


def end_game_offer(level):
    """The end-of-level pack of a level index, by its id in data/shop/end_game_packs (0: none).

    The first two levels teach the game and offer nothing. A boss level offers a ship's rank-up, early on the starter
    pack's (which is ship 5's once it is owned); the level after a boss a wingman's. The others go round the packs,
    the dearer ones later in the campaign.
    """
    place = level % ZONE
    if level < 2:
        return 0
    if place == ZONE - 1:
        return 1 if level < 30 else 17
    if place == 0:
        return 18
    cheap = [2, 3, 7, 9, 10, 11, 13, 14]   # beginner, supplies, crystals, coins, items, tickets, cards
    dear = [4, 5, 6, 8, 12, 15, 16]        # bigger supplies, premium, crystals, tickets, wingmen, a ship
    cycle = cheap if level < 40 else cheap + dear
    return cycle[(level - 2) % len(cycle)]


# Losses in a row on a level before each further loss eases it: fewer on a boss level.
def losses_before_easing(level):
    return 2 if level % ZONE == ZONE - 1 else 3


def documents():
    segments = ["newUser", "churnUser", "freeUser", "spendUser"]
    records = {
        "ConfigHPLevel": {"enemyHealthFactors": [round(1 + 0.06 * n + 0.0003 * n * n, 2) for n in LEVELS],
                          "bulletSpeed": [round(0.01 * n, 2) for n in LEVELS],
                          "shootPercent": [n // 4 for n in LEVELS]},
        "ConfigEndGameShowLevel": {"show_endgame": [end_game_offer(n) for n in LEVELS]},
        # Per segment, round and round: 0 offers nothing at a level's end, any other value the level's pack.
        "ConfigEndGameShowRate": {"newUser": [0, 0, 1], "churnUser": [1, 0, 0], "freeUser": [0, 1],
                                  "spendUser": [0, 0, 0, 1]},
        "DifficultyCalibration": {"level_difficulty": [losses_before_easing(n) for n in LEVELS]},
        # Per segment, the percent of enemy health that each step of easing takes off, until the list runs out.
        "DifficultyCalibrationSegmentUser": {"newUser": [10, 5, 5, 5], "churnUser": [15, 10, 5],
                                             "freeUser": [5, 5, 5], "spendUser": [10, 5, 5]},
        "AdsRewardPack": {pack: [180, 5] for pack in ["packgold", "packgem", "packship"]},
        "ConfigPlayWithItem": {"config_time": [0, 1000]},
        "ConfigBonusCoinEndGame": {"config_time": [0, 1000]},
        "ConfigInterEndGame": {"config_time": [300, 1000]},
    }
    return {f"remote/{name}": {"class": name, **fields} for name, fields in records.items()}
