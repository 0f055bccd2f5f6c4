"""Zone 5, the Moss Yards. Gunships: foundries and mortars come down slowly, fire arcs and rings with open lanes,
and pause between salvos; the ship must find the lane, then get under them in the lull. Light enemies screen them."""
from levels import *

# One gunship at a time, behind a screen.
FOUNDRY_LINE = level(
    wave(together(pincer(HUSK, count=6), later(3, sentries(FOUNDRY, fire=SALVO)))),
    wave(together(stream(CREST, SHARD, 8, speed=3, fire=LIGHT), later(3, convoy([HUSK, FOUNDRY], fire=LIGHT)))),
    wave(together(gifts(6), capsule(-1.2))),
    wave(together(braid(HUSK, count=6, fire=LIGHT), later(3, grid(ESCORT, [SHARD, MORTAR], enter=DESCEND, hold=SWAY, fire=STEADY)))),
    upgrades=7,
)

# Mortars: rings that open underneath.
MORTARS = level(
    wave(together(fountain(SHARD, count=5), later(3, sentries(HOWITZER, fire=SALVO)))),
    wave(together(halo(HUSK, fire=LIGHT), later(4, stream(SWITCHBACK, SHARD, 8, speed=3.2))),
         grid(STAIRS, [HUSK, MORTAR], raid(FEINT, "a", count=2), enter=SIDE_IN, hold=STILL, fire=STEADY)),
    wave(rocks(28, big=30, gap=0.25, angle=-90)),
    wave(battery([SHARD, MORTAR, LANCE], fire=STEADY), only_from="normal"),
    wave(together(pair(SNAKE, HUSK, 6, speed=3.2, carries="power"), later(3, grid(COLUMNS, [HUSK, FOUNDRY], hold=SWAY, hp=1.4, fire=STEADY))),
         gifts(6)),
    upgrades=7,
)

# The yards: a battery, then its guards.
THE_YARDS = level(
    wave(together(crests(HUSK, count=6, carries="upgrade"), later(3, battery([HUSK, FOUNDRY, SHARD], fire=STEADY)))),
    wave(together(corkscrew([SHARD, LANCE], fire=STEADY), later(4, sentries(HIVE, fire=SALVO)))),
    wave(golden(34)),
    wave(boss(2, mini=True, hp=250)),
    wave(grid(CROWN, [LANCE, FOUNDRY], enter=LOOP_IN, hold=STILL, fire=HEAVY), only_from="hard"),
    wave(together(comets(SHARD, count=4, carries="power"), later(3, spearhead([REAPER, MORTAR], hp=1.4, fire=STEADY)))),
    upgrades=8,
)

# Convoys that march across, and the lanes between their salvos.
CONVOYS = level(
    wave(together(scissors(SHARD, count=5, carries="upgrade"), later(3, convoy([REAPER, MORTAR], fire=STEADY)))),
    wave(together(rain(HUSK, count=3, gap=0.8, fire=LIGHT), later(4, sentries(MORTAR, fire=SALVO)), later(8, zigzag(SHARD, count=4)))),
    wave(rocks(36, big=40, gap=0.18, speed=2.8, angle=-75),
         gifts(7)),
    wave(grid(BATTERY, [REAPER, MORTAR, FOUNDRY], hunt("a", count=2), enter=CROSS_IN, hold=BOB, fire=HEAVY), only_from="normal"),
    wave(together(pair(LOOP, HUSK, 7, speed=3.2, carries="power"), later(3, grid(CITADEL, [SHARD, FOUNDRY, LANCE], dive("a", count=3), enter=CROSS_IN, hold=STILL, hp=1.3, fire=STEADY)))),
    upgrades=8,
)

# The foundry's heart: a fortress of gunships.
FOUNDRY_HEART = level(
    wave(together(pincer(SHARD, count=6, carries="upgrade"), later(3, grid(CROWN, [HUSK, MORTAR], enter=LOOP_IN, hold=STILL, fire=STEADY)))),
    wave(together(clover([SHARD, LANCE], fire=STEADY), later(4, sentries(HOWITZER, fire=SALVO)))),
    wave(mines(-1.6, 0, 1.6),
         raiders([LANCE, REAPER], fire=HEAVY)),
    wave(rocks(44, big=40, gap=0.14, speed=3.2, angle=-100),
         gifts(7)),
    wave(grid(STAIRS, [REAPER, MORTAR], raid(FEINT, "a", count=3), enter=SIDE_IN, hold=STILL, fire=HEAVY), only_from="normal"),
    wave(curtain(HUSK, count=2, gap=0.6, speed=2, carries="power"),
         grid(FORTRESS, [SHARD, FOUNDRY, MORTAR], dive("a", count=3), last_stand("c"), enter=CROSS_IN, hp=1.2, fire=HEAVY)),
    upgrades=9,
)

GLASS_SEER = level(boss(5, hp=1000, upgrades=6))


def documents():
    return zone(5, FOUNDRY_LINE, MORTARS, THE_YARDS, CONVOYS, FOUNDRY_HEART, GLASS_SEER)
