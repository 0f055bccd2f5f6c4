"""The campaign's strength by level index, kept beside the remote table that play reads, on the same curve."""

LEVELS = range(120)


def documents():
    return {"level_infor": {"class": "LevelInfor",
                            "enemyHealthFactors": [round(1 + 0.06 * n + 0.0003 * n * n, 2) for n in LEVELS],
                            "bulletSpeed": [round(0.01 * n, 2) for n in LEVELS],
                            "shootPercent": [n // 4 for n in LEVELS]}}
