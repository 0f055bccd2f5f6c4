"""The Warrior: salvos of missiles that fan out and then home on what is ahead."""
from arsenal import database, lane_power
from arsenal.cannons import gun, mirrored_lanes, pace


def weapons(power):
    lanes_at = lane_power(power)
    missiles = 2 + (lanes_at >= 3) + (lanes_at >= 8) + (lanes_at >= 14)
    lanes = sum(mirrored_lanes(missiles, 0.26, 5, 0.2), [])
    flight = {"class": "HeatSeekerMovement", "rocketSpeed": 8 + 0.15 * power, "rocketTurnSpeed": 200, "LinearTime": 0.18}
    return [gun("DefaultMissile", "missile", pace(4, power), flight, bulletProps=lanes, bulletSize=1.3,
                bulletSpriteSize=0.95 + 0.012 * power, shotsound="sound/player/launch")]


def documents():
    return database(4, weapons)
