"""Rules for the ships that fire projectiles.

A ship's strength is its damage a second as a multiple of the Serpent's, which it keeps at every power level. From that
and its base damage follows its pace: how many times a second it must deal its whole damage.
"""
from data.ships import SHIPS

# The Serpent's pace by power level, its wing guns included.
SERPENT_PACE = [7.5] * 5 + [12.5] * 3 + [13.5] * 3 + [13.9] + [15.9] * 2 + [16.2] * 5 + [17.7]
# Streams of fire by power level.
STREAMS = [1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7]
# By ship ID. Those whose shots stray or are lost have a little extra.
STRENGTH = [1, 1.12, 1.25, 1.37, 1.5, 1.76, 1.86, 2.06, 2.24, 2.5, 2.7]
# By ship ID, the pace of the set that max power fires, as a multiple of the top set's. Max power shares a volley's
# damage among the lanes of the ship's own top power and fires the top set twice as often, so a ship whose lanes stop
# growing early, or whose shots cannot come twice as often, gains less than one whose lanes grow to the end.
MAX_POWER_PACE = [1, 1.08, 1.38, 1.2, 1.06, 1.18, 1.06, 1.18, 1.32, 1.26, 1.24]
at_max_power = False  # while the set for max power is made


def pace(id, power):
    _, _, _, base_damage, *_ = SHIPS[id]
    return SERPENT_PACE[power] * STRENGTH[id] / base_damage * (MAX_POWER_PACE[id] if at_max_power else 1)


def frames_between(volleys_a_second):
    """A volley can only leave on a frame."""
    return max(1, round(60 / volleys_a_second))


def gun(kind, shot, volleys_a_second, movement, **fields):
    return {"class": kind, "projectilePrefab": shot and f"templates/player/shots/{shot}", "damageType": "OneTimeDamage",
            "fireDelay": round((frames_between(volleys_a_second) - 0.5) / 60, 4), "movement": movement, **fields}


def straight(speed):
    return {"class": "LinearMovement", "bullettSpeed": speed}


def mirrored_lanes(count, spacing, angle, sweep):
    """Lanes in groups from the middle outwards: a centre lane if the count is odd, then pairs.

    Each place further out is `spacing` to the side, `sweep` further back, and turned `angle` degrees more outwards.
    """
    places = [i + (count + 1) % 2 / 2 for i in range((count + 1) // 2)]
    return [[{"offsetPosition": [side * place * spacing, -place * sweep], "startAngle": -side * place * angle}
             for side in ((-1, 1) if place else (0,))] for place in places]


def battery(groups, volleys_a_second, sound, make):
    """One gun, `make(lanes, volleys a second)`, for each group of lanes.

    The later guns make up for what whole frames give to, or take from, the earlier ones.
    """
    guns, lanes_left = [], sum(map(len, groups))
    owed = volleys_a_second * lanes_left
    for lanes in groups:
        guns.append(make(lanes, owed / lanes_left))
        owed -= len(lanes) * 60 / frames_between(owed / lanes_left)
        lanes_left -= len(lanes)
    if sound:
        guns[0]["shotsound"] = f"sound/player/{sound}"
    return guns


def layout_count(power):
    """How many layouts a fan or a ring cannon takes turns with."""
    return 2 + (power >= 5) + (power >= 12)
