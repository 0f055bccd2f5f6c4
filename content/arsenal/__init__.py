"""What the ships' weapon rules (data/weapons/) share."""

POWERS = 20
FULL_LANES = 9  # the power level by which a ship has all its lanes: the lowest top power that the hangar gives is 10


def lane_power(power):
    """The power level whose lanes a set has. Max power shares its damage among the lanes of the ship's own top power
    and fires the last set, so every ship must have all its lanes by then, or max power favours some over others."""
    return min(POWERS - 1, round(power * (POWERS - 1) / FULL_LANES))


def database(id, weapons):
    """A ship's weapon sets, one for each power level and the last for max power. `weapons(power)` gives one set's."""
    from arsenal import cannons

    sets = [{"weaponArray": weapons(power)} for power in range(POWERS)]
    cannons.at_max_power = True
    try:
        sets.append({"weaponArray": weapons(POWERS - 1)})
    finally:
        cannons.at_max_power = False
    return {f"ship_{id}": {"class": "WeaponDatabase", "arsenalArray": sets}}
