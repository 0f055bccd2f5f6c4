"""The Serpent's 20 weapon sets: a fan that gains bolts, size and pace, and wing guns that join it in pairs."""

# Bolts in the fan, by power level. With 17, two of them go straight out to the sides.
FAN = [1, 2, 3, 4, 5, 5, 6, 7, 7, 8, 9, 9, 10, 11, 11, 12, 13, 14, 15, 17]
# (power level at which the pair joins, distance from the centre line, distance behind the muzzle)
WING_GUNS = [(5, 0.29, 0.4), (8, 0.47, 0.35), (11, 0.13, 0.2), (14, 0.65, 0.55)]


def gun(kind, delay, speed, **fields):
    return {"class": kind, "projectilePrefab": "templates/player/bolt", "fireDelay": round(delay, 3),
            "movement": {"class": "LinearMovement", "bullettSpeed": round(speed, 2)}, "damageType": "OneTimeDamage", **fields}


def weapon_set(power):
    bolts = FAN[power]
    delay, speed = 0.13 - 0.0012 * power, 9.5 + 0.15 * power
    width = min(4 * (bolts - 1), 10 + 1.5 * bolts)  # degrees from edge to edge
    lanes = [{"offsetPosition": [side * x, -behind]} for joins, x, behind in WING_GUNS if power >= joins for side in (-1, 1)]

    # The wing guns share the damage among all the set's lanes, so the fan counts for one.
    weapons = [gun("SerpentCanon", delay, speed, amountBullet=bolts, angleBullet=round(width / max(1, bolts - 1), 2),
                   bulletProps=[{}], bulletSpriteSize=round(1 + 0.008 * power, 2), shotsound="sound/player/shot")]
    if lanes:
        weapons.append(gun("DefaultCanon", 1.5 * delay, 1.2 * speed, bulletProps=lanes, bulletSize=0.7,
                           defaultBulletSprite="art/fire/bolt_small"))
    return {"weaponArray": weapons}


def documents():
    return {"ship_0": {"class": "WeaponDatabase", "arsenalArray": [weapon_set(power) for power in range(len(FAN))]}}
