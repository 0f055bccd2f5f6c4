"""The Trident: arrowheads of spears, narrow and wide by turns."""
from arsenal import database, lane_power
from arsenal.cannons import gun, layout_count, pace, straight


def weapons(power):
    fans = [{"count": 2 + power // 2 + i % 2, "angle": 2.2 if i % 2 else 1.2, "offset": 0.16 - 0.004 * power}
            for i in range(layout_count(lane_power(power)))]
    spears = sum(fan["count"] for fan in fans) / len(fans)
    return [gun("FolkCannon", "prong", pace(6, power) * len(fans) / spears, straight(11 + 0.15 * power), bulletProps=fans,
                shotsound="sound/player/fork")]


def documents():
    return database(6, weapons)
