"""Zone 10, the Teal Gate. The road to the Drevalon: each level brings back two earlier zones' ideas at once, at
the fiercest fire yet, and the last holds them all."""
from levels import *

# Speed and rocks (zone 2) against wheels (zone 3).
GATE_WHEELS = level(
    wave(together(comets(SHARD, count=4), later(2, roundabout([LANCE, FOUNDRY], fire=STEADY)))),
    wave(together(rocks(36, big=30, gap=0.16, speed=3.2, angle=-85), later(3, zigzag([SHARD, LANCE], count=6, fire=STEADY)))),
    wave(gifts(8)),
    wave(together(corkscrew(SHARD, count=12, speed=3.8, fire=STEADY), later(4, gears([TWIN, LANCE], fire=HEAVY)))),
    upgrades=8,
)

# From behind (zone 4) while gunships hold the top (zone 5).
PINNED = level(
    wave(together(sentries(FOUNDRY, fire=SALVO), later(3, ambush(SHARD, count=6)), later(7, pair(FLANK, HUSK, 3, lag=1, fire=LIGHT)))),
    wave(together(grid(ESCORT, [REAPER, FOUNDRY], hunt("a", count=2), enter=RISE_IN, hold=MARCH, fire=HEAVY), later(6, pair(RISE, HUSK, 6, speed=3.4)))),
    wave(rocks(40, big=35, gap=0.14, speed=3.2, angle=-95)),
    wave(grid(BATTERY, [LANCE, MORTAR, FOUNDRY], dive("a", count=3), enter=RISE_IN, hold=BOB, fire=FIERCE), only_from="normal"),
    wave(together(pair(RISE, SHARD, 7, speed=3.8, carries="power"), later(3, stairway([REAPER, MORTAR], hp=1.4, fire=HEAVY))),
         gifts(8)),
    upgrades=8,
)

# The swarm (zone 6) in the vaults (zone 7).
GOLDEN_SWARM = level(
    wave(together(stream(CORKSCREW, HUSK, 16, speed=3.6, gap=0.24, fire=LIGHT, carries="upgrade"), later(4, golden(36, speed=2.8)))),
    wave(together(hive([REAPER, LANCE], fire=STEADY), later(6, curtain(SHARD, count=1, speed=2)))),
    wave(golden(44, seconds=12, speed=3)),
    wave(grid(CROWN, [LANCE, REAPER], peel_off(BOW_TIE, "b"), enter=LOOP_IN, hold=STILL, fire=FIERCE), only_from="hard"),
    wave(together(rain(HUSK, count=4, gap=0.5, carries="power"), later(3, raiders([REAPER, LANCE], hp=1.4, fire=HEAVY))),
         gifts(8)),
    upgrades=9,
)

# The deep (zone 8) and the wounded (zone 9).
LAST_DIVE = level(
    wave(together(pair(SNAKE, SHARD, 7, speed=3.8, lag=0.5, carries="upgrade"), later(3, grid(DIAMOND, [LANCE, REAPER], last_stand("a", 0.6), enter=SIDE_IN, hold=BREATHE, fire=STEADY)))),
    wave(together(pair(PLUNGE, REAPER, 5, speed=3.4, fire=STEADY), later(4, clover([LANCE, SHARD], fire=HEAVY)))),
    wave(rocks(48, big=40, gap=0.12, speed=3.6, angle=-70),
         gifts(8)),
    wave(together(lances(DART, count=2), later(3, halo([POD, BLOOM], count=8, fire=STEADY)))),
    wave(weavers([FORK, SHARD], count=6, fire=STEADY), only_from="normal"),
    wave(together(mines(-1.8, 0, 1.8), later(3, grid(CHECKER, [REAPER, LANCE], dive("a", count=4), hunt("b", count=2), enter=RISE_IN, hold=FLUTTER, fire=FIERCE))), only_from="normal"),
    wave(together(zigzag(REAPER, count=5, speed=3.4, carries="power"), later(3, spearhead([LANCE, MORTAR], hp=1.4, fire=HEAVY)))),
    upgrades=9,
)

# The gate itself: every idea, and the fortress at its end.
THE_GATE = level(
    wave(together(pincer(SHARD, count=7, carries="upgrade"), later(2, ambush(SHARD, count=4)), later(5, sentries(FOUNDRY, fire=SALVO)))),
    wave(grid(TWIN_RINGS, [REAPER, LANCE], carousel("a", 4, turn_after=1), carousel("b", 4), hold=STILL, top=3, fire=HEAVY),
         together(stream(SWITCHBACK, SHARD, 14, speed=4, gap=0.22, fire=STEADY), later(4, mines(-1.4, 1.4)))),
    wave(rocks(52, big=45, gap=0.1, speed=3.6, angle=-90),
         gifts(9)),
    wave(drag_ship(leftward=True)),
    wave(grid(CITADEL, [LANCE, FOUNDRY, REAPER], pounce("a", count=4), last_stand("c"), enter=CROSS_IN, hold=STILL, fire=FIERCE), only_from="normal"),
    wave(grid(HONEYCOMB, [REAPER, LANCE], hunt("b", count=3), last_stand("a", 0.5), enter=RISE_IN, hold=SHUFFLE, fire=FIERCE), only_from="hard"),
    wave(curtain(REAPER, count=2, gap=0.5, speed=2.2, carries="power"),
         grid(FORTRESS, [REAPER, MORTAR, LANCE], dive("a", count=4), last_stand("c"), enter=CROSS_IN, hp=1.3, fire=FIERCE)),
    upgrades=10,
)

DREVALON = level(boss(10, upgrades=6))


def documents():
    return zone(10, GATE_WHEELS, PINNED, GOLDEN_SWARM, LAST_DIVE, THE_GATE, DREVALON)
