"""What it costs a ship or a wingman to grow."""

LEVELS = 50  # ten to a rank


def upgrades(dearer, gains):
    """An UpgradeData at `dearer` times the usual prices, where gains(level) is what the step from that level gives."""
    return {
        "class": "UpgradeData",
        "upgradeDatas": [{"coin": round((10 + 6 * level + 0.6 * level**2) * dearer) * 10,
                          "diamod": round((2 + level) * dearer), **gains(level)} for level in range(LEVELS)],
        "evelutionDatas": {str(n): {"rank": rank, "levelEvelution": 10 * n + 9, "levelMaxInRank": 10 * n + 9 + (rank == "S"),
                                    "numCardEvelution": 10 * 2**n, "costDiamodEvelution": 40 * 2**n}
                           for n, rank in enumerate("DCBAS")},
    }
