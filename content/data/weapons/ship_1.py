"""The Relentless: a hail of tracers from more and more barrels."""
from arsenal import database, lane_power
from arsenal import cannons
from arsenal.cannons import STREAMS, battery, gun, mirrored_lanes, pace, straight


def weapons(power):
    # Its barrels already fire every frame, so max power adds two more instead of a faster pace.
    streams = STREAMS[lane_power(power)] + 2 * cannons.at_max_power
    return battery(mirrored_lanes(streams, 0.17, 1.2, 0.1), pace(1, power), "gatling", lambda lanes, volleys: gun(
        "GatlingCannon", "tracer", volleys, straight(14 + 0.2 * power), bulletProps=lanes, offsetXPos=0.07,
        bulletSpriteSize=1 + 0.01 * power))


def documents():
    return database(1, weapons)
