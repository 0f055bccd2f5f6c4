"""Who flies, and how hard they fight."""
import json
import re
from pathlib import Path
from typing import NamedTuple

# An enemy's id is its place in the level scene's list of kinds, from 1. That list is the only one: a new kind is
# added there, and named here by its template.
_SCENE = Path(__file__).resolve().parents[1] / "scenes" / "Level.json"
_ROSTER = json.loads(re.sub(r"^\s*//.*$", "", _SCENE.read_text(), flags=re.M))[
    "children"]["Gameplay"]["GameplayController"]["enemys"]


def kind(template):
    """The id of the kind whose template is templates/enemies/`template`."""
    return _ROSTER.index(f"templates/enemies/{template}") + 1


def template_of(kind_id):
    """The name under templates/enemies/ of the kind with that id."""
    return _ROSTER[kind_id - 1].removeprefix("templates/enemies/")


HUSK, SHARD, FOUNDRY = kind("husk"), kind("shard"), kind("foundry")
REAPER, LANCE, MORTAR = kind("husk_reaper"), kind("shard_lance"), kind("foundry_mortar")
GUNSHIPS = {FOUNDRY, MORTAR}

# The bosses' minions.
BASTION_DRONE, PRISM_MOTE = kind("bastion_drone"), kind("prism_mote")

# Special enemies: each attacks, takes hits, moves or dies in a way of its own.
SPITTER, TWIN, BRUTE, POD = kind("husk_spitter"), kind("husk_twin"), kind("husk_brute"), kind("husk_pod")
HOWITZER, HIVE = kind("foundry_howitzer"), kind("foundry_hive")
PRISM, DART, BLOOM = kind("shard_prism"), kind("shard_dart"), kind("shard_bloom")

# Beam carriers: each warns with a lane, then burns it for a second.
SEARCHLIGHT, FORK = kind("foundry_searchlight"), kind("shard_fork")

# Enemies that fire the aimed, held and sweeping patterns and the special bullets.
WIDOW, WRAITH, SPINNER = kind("husk_widow"), kind("husk_wraith"), kind("husk_spinner")
SEEKER, SWEEPER, REFRACTOR = kind("shard_seeker"), kind("shard_sweeper"), kind("shard_refractor")
BASTION, MINELAYER = kind("foundry_bastion"), kind("foundry_minelayer")
BROOD, KRAKEN, QUARRY, JUGGLER = kind("husk_brood"), kind("husk_kraken"), kind("foundry_quarry"), kind("shard_juggler")

# Watchers of the later zones: each fires a mix of its own, from up high.
FANG, SIEGE, STALKER = kind("husk_fang"), kind("foundry_siege"), kind("shard_stalker")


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
