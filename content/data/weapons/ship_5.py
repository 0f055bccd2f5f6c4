"""The Baby Dragon: rings of fire that open round it and then close on the nearest enemy."""
from arsenal import database, lane_power
from arsenal.cannons import gun, layout_count, pace


def weapons(power):
    wisps, layouts = 3 + power * 10 // 19, layout_count(lane_power(power))
    rings = [{"count": wisps, "offsetAngle": 360 / wisps * i / layouts, "linerTime": 0.08 + 0.002 * power} for i in range(layouts)]
    return [gun("SwampCannon", "wisp", pace(5, power) * layouts / wisps, {"class": "DelaySeekerMovement", "bullettSpeed": 10 + 0.1 * power},
                bulletProps=rings, lifeTime=1.3, shotsound="sound/player/spit")]  # a ring may open off screen and come back


def documents():
    return database(5, weapons)
