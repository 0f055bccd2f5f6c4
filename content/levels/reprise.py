"""The second round of zones: levels of one shape, filled from the set pieces with a zone's harder mix.

A level opens with a pass that carries an upgrade over a formation, brings a second pass and formation (watched over
by the zone's `watch` kind, when it has one), a treasure wave, a formation that only Normal and Hard meet, a
pass with star mines that only Hard meets, and ends with max power and the heaviest formation. The passes, and the
first formation while the ship is still weak, fire a step lighter than the others.
"""
from typing import NamedTuple

from .kinds import FIERCE, HEAVY, LIGHT, SALVO, STEADY, Fire
from .nodes import gifts, later, level, together, wave
from .waves import mines, sentries

_LIGHTER = {FIERCE: HEAVY, HEAVY: STEADY, STEADY: LIGHT, LIGHT: LIGHT}


class Mix(NamedTuple):
    """Who a zone's levels are made of."""
    passes: list  # the kinds that fly the passes
    seats: list  # the kinds of a formation's `a`, `b` and `c` seats
    fire: Fire  # the formations' rate of fire
    hp: float = 1  # a factor on top of what the level's number gives
    watch: int = 0  # a kind that keeps watch from up high over the second formation, or none
    watchers: int = 2  # how many of it: one, for the kinds that fight alone


def reprise(mix, passes, formations, treasure, upgrades=8):
    """Three passes and four formations, each a set piece from waves.py, in the order that they are met."""
    (opener, middle, closer), (first, second, extra, finale) = passes, formations
    light = _LIGHTER[mix.fire]
    return level(
        wave(together(opener(mix.passes, carries="upgrade"), later(3, first(mix.seats, fire=light, hp=mix.hp)))),
        wave(together(middle(mix.passes, fire=light), later(3, second(mix.seats, fire=mix.fire, hp=mix.hp)),
                      *([later(6, sentries(mix.watch, count=mix.watchers, fire=SALVO, hp=mix.hp))]
                        if mix.watch else []))),
        wave(treasure),
        wave(extra(mix.seats, fire=mix.fire, hp=mix.hp), only_from="normal"),
        wave(together(closer(mix.passes[::-1], fire=mix.fire), later(3, mines(-1.5, 1.5))), only_from="hard"),
        wave(together(closer(mix.passes, carries="power"), later(3, finale(mix.seats, fire=mix.fire, hp=1.2 * mix.hp))),
             gifts(8)),
        upgrades=upgrades,
    )
