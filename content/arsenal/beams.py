"""Rules for the ships that fire beams. Their strength and pace are worked out as the cannons' are."""
from arsenal.cannons import frames_between


def tick_rate(ticks_a_second):
    return round((frames_between(ticks_a_second) - 0.5) / 60, 4)


def emitter(kind, beam, ticks_a_second, **fields):
    return {"class": kind, "lazerPrefab": f"templates/player/beams/{beam}", "tickRate": tick_rate(ticks_a_second), **fields}
