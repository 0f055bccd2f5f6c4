"""What each power level adds to a ship's base damage, in percent. The first levels add most, because they add the most lanes."""

BONUS = [45, 40, 35, 30, 25] + [15] * 5 + [10] * 10


def documents():
    return {"power_bonus": {"class": "CanonUpgardeDatabase", "canonsUpgrade": [{"percentDamageBonnus": bonus} for bonus in BONUS]}}
