"""Who flies, and how hard they fight."""
from typing import NamedTuple

# Enemy ids: the place in the level scene's list of kinds, from 1.
HUSK, SHARD, FOUNDRY, REAPER, LANCE, MORTAR = range(1, 7)


class Fire(NamedTuple):
    """Every `period` seconds, with a chance of `percent`, one enemy of a flight takes a shot."""
    percent: int
    period: float
    first: float = 0.5  # seconds before the first period
    speed: float = 1  # times the kind's own bullet speed


NO_FIRE = None
LIGHT = Fire(50, 2)
STEADY = Fire(70, 1.5)
HEAVY = Fire(85, 1)
FIERCE = Fire(100, 0.7, speed=1.15)
