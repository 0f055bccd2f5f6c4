"""What the ships' weapon rules (data/weapons/) share."""

POWERS = 20


def database(id, weapons):
    """A ship's weapon sets. `weapons(power)` gives the list of one set's weapons."""
    return {f"ship_{id}": {"class": "WeaponDatabase", "arsenalArray": [{"weaponArray": weapons(power)} for power in range(POWERS)]}}
