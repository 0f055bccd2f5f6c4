"""Boss mode: one boss a level, met at full weapon power and without slow motion.

A partner can join any of these fights, and only the bosses that run on the state machine can be mirrored on the
partner's side, so boss mode meets only those. Each comes round again stronger, but always short of the 999999 hit
points that stand for a kill in a shared fight.
"""
from levels import *

LEVELS = 20

# Each level meets one boss, by its number: the bosses of zones 1 to 4, then the four seasonal bosses in the order of
# the zones 11 to 14 whose third levels they visit, then from level 9 on the roster's twelve in the order of their zones.
BOSSES = {
    1: {"zone": 1},
    2: {"zone": 2},
    3: {"zone": 3},
    4: {"zone": 4},

    5: {"zone": 11},  # the Jade Serpent
    6: {"zone": 12},  # the Lantern Empress
    7: {"zone": 13},  # the Gourd Wraith
    8: {"zone": 14},  # the Pitch Tyrant

    9: {"zone": 15},
    10: {"zone": 17},
    11: {"zone": 18},
    12: {"zone": 19},

    13: {"zone": 22},
    14: {"zone": 23},
    15: {"zone": 24},
    16: {"zone": 25},
    17: {"zone": 26},

    18: {"zone": 27},
    19: {"zone": 28},
    20: {"zone": 29},
}


def hit_points(number):
    """Level `number`'s boss, from 1. Each step of the ladder asks for a zone more of the campaign, and the boss keeps
    pace with the ship that the zone pays for."""
    return round(2000 * (1 + 0.3 * (number - 1)))


def documents():
    if sorted(BOSSES) != list(range(1, LEVELS + 1)):
        raise ValueError(f"boss mode has {LEVELS} levels, and each meets one boss")
    # In play the boss's hit points grow by the level's factor (under 2.3 for the first twenty) and by Hard's 3.
    strongest = hit_points(LEVELS) * 2.3 * 3
    if strongest >= 999999:
        raise ValueError(f"boss mode's last boss may reach {strongest:.0f} hit points, which reads as a kill")
    return {f"Boss_{number}": level(boss(**BOSSES[number], hp=hit_points(number))) for number in BOSSES}
