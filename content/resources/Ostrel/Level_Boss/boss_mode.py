"""Boss mode: one boss a level, met at full weapon power and without slow motion."""
from levels import *

HIT_POINTS = [2000]  # by zone


def documents():
    return {f"Boss_{number}": level(boss(number, hp=hp)) for number, hp in enumerate(HIT_POINTS, 1)}
