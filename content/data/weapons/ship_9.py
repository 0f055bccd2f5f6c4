"""The Imperial: a fan of heavy flashes, broadest in the middle."""
from arsenal import database, lane_power
from arsenal.beams import emitter
from arsenal.cannons import STREAMS, pace


def weapons(power):
    count = STREAMS[lane_power(power)]
    sizes = [0.42 + 0.008 * power - 0.05 * abs(i - (count - 1) / 2) for i in range(count)]
    return [emitter("FlickLazer", "flash", pace(9, power), angle=3.4, offset=0.12, lazerProps=[{"size": round(size, 3)} for size in sizes])]


def documents():
    return database(9, weapons)
