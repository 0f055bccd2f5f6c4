"""The Star Fury: twin beams that thicken, and more pairs that join them further out."""
from arsenal import database, lane_power
from arsenal.beams import emitter
from arsenal.cannons import battery, pace

# (power level at which the pair joins, distance from the centre line, distance ahead of the ship's middle)
PAIRS = [(0, 0.13, 0.4), (3, 0.36, 0.15), (8, 0.58, -0.05), (14, 0.8, -0.25)]


def weapons(power):
    # Each beam is a weapon of its own, so that together they keep a pace that whole frames cannot.
    beams = [[{"offset": [side * x, y], "size": round(0.26 + 0.011 * (power - joins), 3)}]
             for joins, x, y in PAIRS if lane_power(power) >= joins for side in (-1, 1)]
    return battery(beams, pace(8, power), None, lambda lanes, ticks: emitter("TwinLazerRay", "ray", ticks, lazerProps=lanes))


def documents():
    return database(8, weapons)
