"""For the test scene's stopwatch: one enemy of 1000 hit points that holds still."""
from levels import *

FOUNDRY_HIT_POINTS = 12


def documents():
    return {"Level_-1": level(wave(grid("a", FOUNDRY, hold=STILL, hp=1000 / FOUNDRY_HIT_POINTS)))}
