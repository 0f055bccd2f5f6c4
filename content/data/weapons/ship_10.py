"""The Lightning: coils that find their own targets. It gains coils, links and a wider cone."""
from arsenal import database, lane_power
from arsenal.beams import emitter, tick_rate
from arsenal.cannons import battery, pace


def sides(power):
    return ["Center"] if power < 3 else ["Left", "Right"] if power < 8 else ["Center", "Left", "Right"] + ["Center"] * (power >= 14)


def weapons(power):
    links, size = 1 + power // 7, 0.4 + 0.008 * power

    def coil(side, ticks):
        # A link starts just off its last target's middle, well inside even the smallest enemy.
        return emitter("AutoTargetFlickLazer2", "arc", ticks, sideLazer=side[0], angleCanShoot=70 + 3 * power, offsetShip=[0, 0.15],
                       lazerProps=[{"size": round(size, 3)}], sizeLazerChain=round(0.75 * size, 3), chainTime=links,
                       chainDelay=round(min(0.14, (tick_rate(ticks) - 0.02) / links), 3))

    return battery([[side] for side in sides(lane_power(power))], pace(10, power), None, coil)


def documents():
    return database(10, weapons)
