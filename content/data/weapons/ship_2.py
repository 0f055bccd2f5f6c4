"""The Red Cactus: needles that pass through whole columns."""
from arsenal import database, lane_power
from arsenal.cannons import STREAMS, battery, gun, mirrored_lanes, pace, straight


def weapons(power):
    streams = STREAMS[lane_power(power)]
    groups = mirrored_lanes(streams, 0.22, 0.8, 0.16)
    volleys = pace(2, power) * len(groups) / streams  # each cannon counts as one lane, though most fire two
    return battery(groups, volleys, "needle", lambda lanes, volleys: gun(
        "PiercingCannon", "needle", volleys, straight(13 + 0.2 * power), bulletProps=lanes, bulletSpriteSize=0.9 + 0.015 * power))


def documents():
    return database(2, weapons)
