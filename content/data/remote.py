"""What the remote records hold until a server says otherwise. The first is the campaign's difficulty curve."""

LEVELS = range(120)


def documents():
    segments = ["newUser", "churnUser", "freeUser", "spendUser"]
    records = {
        "ConfigHPLevel": {"enemyHealthFactors": [round(1 + 0.06 * n + 0.0003 * n * n, 2) for n in LEVELS],
                          "bulletSpeed": [round(0.01 * n, 2) for n in LEVELS],
                          "shootPercent": [n // 4 for n in LEVELS]},
        "ConfigEndGameShowLevel": {"show_endgame": [0 for _ in LEVELS]},
        "ConfigEndGameShowRate": {segment: [0, 0, 1] for segment in segments},
        "DifficultyCalibration": {"level_difficulty": [0 for _ in LEVELS]},
        "DifficultyCalibrationSegmentUser": {segment: [0 for _ in LEVELS] for segment in segments},
        "AdsRewardPack": {pack: [180, 5] for pack in ["packgold", "packgem", "packship"]},
        "ConfigPlayWithItem": {"config_time": [0, 1000]},
        "ConfigBonusCoinEndGame": {"config_time": [0, 1000]},
        "ConfigInterEndGame": {"config_time": [300, 1000]},
    }
    return {f"remote/{name}": {"class": name, **fields} for name, fields in records.items()}
