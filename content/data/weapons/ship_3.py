"""The Pally: heavy shells that swing out and then fly side by side."""
from arsenal import database, lane_power
from arsenal.cannons import STREAMS, battery, gun, mirrored_lanes, pace


def weapons(power):
    flight = {"class": "BendLinearMovement", "bullettSpeed": 10 + 0.15 * power, "turnSpeed": 110}
    return battery(mirrored_lanes(STREAMS[lane_power(power)], 0.2, 6, 0.08), pace(3, power), "cannon", lambda lanes, volleys: gun(
        "DefaultCanon", "shell", volleys, flight, bulletProps=lanes, bulletSpriteSize=1 + 0.008 * power))


def documents():
    return database(3, weapons)
