"""The campaign in the order played. A zone has six levels and a background of its own; its boss gets the next one.

There are fewer pictures than zones, so a zone's tint (in the backdrop's template) tells zones apart that share one.
Each level also names the enemies met most in it, for the box before the level to show.
"""
import runpy
from collections import Counter
from pathlib import Path

from levels.kinds import template_of

ZONES = 20
BACKGROUNDS = 9
SHOWN_KINDS = 3  # the box shows five enemies: the most met in the middle, the next two on either side

_CONTENT = Path(__file__).resolve().parents[1]
_LEVELS = _CONTENT / "resources" / "Ostrel" / "Levels_Test"


def _ids(tree):
    """Every enemy id that the level's groups spawn, once for each enemy."""
    if isinstance(tree, dict):
        for key, value in tree.items():
            if key == "enemieIdsOnWave":
                yield from value
            else:
                yield from _ids(value)
    elif isinstance(tree, list):
        for value in tree:
            yield from _ids(value)


def _pictures(tree):
    """The pictures of the kinds met most, most met first; kinds without a picture of their own are left out."""
    pictures = []
    for kind, _ in Counter(_ids(tree)).most_common():
        name = template_of(kind)
        if (_CONTENT / "art" / "enemies" / f"{name}.svg").exists():
            pictures.append(f"art/enemies/{name}")
    return pictures[:SHOWN_KINDS]


def documents():
    trees = {}
    for zone in range(1, ZONES + 1):
        trees.update(runpy.run_path(str(_LEVELS / f"zone_{zone:02}.py"))["documents"]())
    levels = [{"zoneIndex": zone, "LevelName": f"{zone}-{number}", "backgroundID": (zone - 1 + (number == 6)) % BACKGROUNDS,
               "enemies": _pictures(trees.get(f"Level_{zone}-{number}", {}))}
              for zone in range(1, ZONES + 1) for number in range(1, 7)]
    return {"level_database": {"class": "LevelDatabase", "listLevel": levels}}
