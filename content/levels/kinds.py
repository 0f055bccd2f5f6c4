"""Who flies, and how hard they fight."""
from typing import NamedTuple

# Enemy ids: the place in the level scene's list of kinds, from 1.
HUSK, SHARD, FOUNDRY, REAPER, LANCE, MORTAR = range(1, 7)
GUNSHIPS = {FOUNDRY, MORTAR}


class Fire(NamedTuple):
    """Every `period` seconds, with a chance of `percent`, one enemy of a flight takes a shot."""
    percent: int
    period: float
    first: float = 0  # seconds before the first period
    speed: float = 1  # times the kind's own bullet speed


LIGHT = Fire(70, 1.3)
STEADY = Fire(85, 0.9)
HEAVY = Fire(100, 0.65)
FIERCE = Fire(100, 0.4, speed=1.15)
SALVO = Fire(100, 3.5)  # a gunship's, with a lull in which to get under it
