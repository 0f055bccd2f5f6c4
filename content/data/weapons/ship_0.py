"""The Serpent's 20 weapon sets: a fan that gains bolts and pace, and wing guns that join it in pairs."""

# Bolts in the fan, by power level. With 17, two of them go straight out to the sides.
FAN = [1, 2, 3, 4, 5, 5, 6, 7, 7, 8, 9, 9, 10, 11, 11, 12, 13, 14, 15, 17]
# (power level at which the pair joins, distance from the centre line, distance behind the muzzle). They fly between the fan's rows.
WING_GUNS = [(5, 0.47, 0.65), (8, 0.29, 0.6), (11, 0.65, 0.7), (14, 0.1, 0.55)]


def gun(kind, delay, speed, **fields):
    return {"class": kind, "projectilePrefab": "templates/player/bolt", "fireDelay": round(delay, 3),
            "movement": {"class": "LinearMovement", "bullettSpeed": round(speed, 2)}, "damageType": "OneTimeDamage", **fields}


def weapon_set(power):
    bolts = FAN[power]
    delay, speed = 0.13 - 0.0012 * power, 9.5 + 0.15 * power
    if bolts == 17:
        delay *= 0.9  # makes up for the two that miss what is ahead
    width = min(5 * (bolts - 1), 13 + 1.7 * bolts)  # degrees from edge to edge
    lanes = [{"offsetPosition": [side * x, -behind]} for joins, x, behind in WING_GUNS if power >= joins for side in (-1, 1)]

    # The wing guns share the damage among all the set's lanes, so the fan counts for one.
    weapons = [gun("SerpentCanon", delay, speed, amountBullet=bolts, angleBullet=round(width / max(1, bolts - 1), 2),
                   bulletProps=[{}], bulletSpriteSize=round(1.1 - 0.02 * bolts, 2), shotsound="sound/player/shot")]
    if lanes:
        weapons.append(gun("DefaultCanon", delay, speed, bulletProps=lanes, bulletSize=0.7,
                           defaultBulletSprite="art/fire/bolt_small"))
    return {"weaponArray": weapons}


def documents():
    return {"ship_0": {"class": "WeaponDatabase", "arsenalArray": [weapon_set(power) for power in range(len(FAN))]}}
