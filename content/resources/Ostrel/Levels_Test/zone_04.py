"""Zone 4, the Violet Reach. Nowhere is safe: enemies rise from behind after their warning signs, flank from low on
the sides, and reapers hunt the ship wherever it hides. Each level opens a new side to watch."""
from levels import *

# From below, after the warning.
UNDERTOW = level(
    wave(together(ambush(HUSK, count=5), later(3.5, pincer(SHARD, count=5)))),
    wave(together(pair(RISE, SHARD, 4, speed=3, lag=1), later(3, crests(HUSK, count=6, fire=LIGHT))),
         grid(ARCH, [HUSK, SHARD], enter=RISE_IN, hold=BOB, fire=LIGHT)),
    wave(together(gifts(6), capsule(1.2))),
    wave(together(pair(FLANK, HUSK, 5, lag=1, speed=3), later(3, grid(RANKS, [SHARD, LANCE], enter=RISE_IN, hold=SWAY, fire=STEADY)))),
    upgrades=7,
)

# From the sides, low.
FLANKERS = level(
    wave(together(pair(FLANK, SHARD, 6, lag=0.8, speed=3.4), later(3, stream(LOOP, HUSK, 8, speed=3, fire=LIGHT))),
         grid(DIAMOND, [HUSK, REAPER], hunt("b", every=2), enter=RISE_IN, hold=BREATHE, fire=STEADY)),
    wave(together(rocks(28, big=25, gap=0.25, angle=-60), later(3, ambush(SHARD, count=4)))),
    wave(together(weavers([HUSK, REAPER], fire=LIGHT), later(4, pair(FLANK, LANCE, 3, lag=1.5, fire=STEADY))),
         gifts(6)),
    wave(grid(CHECKER, [SHARD, REAPER], hunt("b", count=2), enter=RISE_IN, hold=SWARM, fire=STEADY), only_from="normal"),
    wave(together(pair(RISE, HUSK, 6, speed=3.2, carries="power"), later(3, phalanx([HUSK, REAPER], enter=RISE_IN, hp=1.4, fire=STEADY)))),
    upgrades=7,
)

# Reapers that hunt in packs.
THE_HUNT = level(
    wave(together(scissors(SHARD, count=5, carries="upgrade"), later(3, ambush(SPITTER, count=3, fire=LIGHT)))),
    wave(honeycomb([HUSK, REAPER], fire=STEADY),
         together(stream(SPIRAL, SHARD, 10, speed=3.6, gap=0.25), later(3, pair(FLANK, HUSK, 4, lag=1)))),
    wave(golden(34, speed=2.4)),
    wave(grid(VEE, [REAPER, LANCE], hunt("a", count=3, every=2), enter=RISE_IN, hold=FLUTTER, fire=HEAVY), only_from="hard"),
    wave(together(rain(REAPER, count=2, gap=1, carries="power"), later(4, hawks([SHARD, REAPER], enter=RISE_IN, hp=1.5, fire=STEADY))),
         gifts(6)),
    upgrades=8,
)

# Everything turns round: streams that go down and come back up.
TURNABOUT = level(
    wave(together(stream(PLUNGE, [HUSK, SHARD], 10, speed=3, fire=LIGHT, carries="upgrade"), later(3, pair(U_TURN, SHARD, 5, lag=1, speed=3.4)))),
    wave(together(ambush(LANCE, count=4, fire=STEADY), later(3, clover(HUSK, count=8))),
         grid(SPEAR, [SHARD, REAPER], pounce("a", count=3), enter=RISE_IN, hold=ROCK, hp=1.4, fire=STEADY)),
    wave(rocks(34, big=30, gap=0.2, speed=2.8, angle=-120),
         gifts(7)),
    wave(together(pair(FLANK, REAPER, 4, lag=1, fire=HEAVY), later(3, mines(-1.2, 1.2))), only_from="normal"),
    wave(together(pair(RISE, SHARD, 6, speed=3.6, carries="power"), later(3, stairway([REAPER, FOUNDRY], hp=1.4, fire=HEAVY)))),
    upgrades=8,
)

# Surrounded: from above, below and the sides at once.
SURROUNDED = level(
    wave(together(pincer(HUSK, count=6, carries="upgrade"), later(2, ambush(SHARD, count=5)), later(5, pair(FLANK, SPITTER, 3, lag=1.2, fire=STEADY)))),
    wave(together(sentries(MORTAR, fire=SALVO), later(3, pair(RISE, HUSK, 6, speed=3.2, lag=1)))),
    wave(rocks(40, big=35, gap=0.15, speed=3, angle=-80),
         gifts(7)),
    wave(grid(RING, [REAPER, LANCE], carousel("a", 5), hunt("b"), enter=RISE_IN, hold=STILL, fire=HEAVY), only_from="normal"),
    wave(curtain(SHARD, count=2, gap=0.6, speed=2.2, carries="power"),
         together(grid(FORTRESS, [HUSK, MORTAR, REAPER], hunt("c", count=2), enter=RISE_IN, fire=HEAVY),
                  later(6, ambush(SHARD, count=5)))),
    upgrades=9,
)

FURNACE_KEEP = level(boss(4, hp=700, upgrades=6))


def documents():
    return zone(4, UNDERTOW, FLANKERS, THE_HUNT, TURNABOUT, SURROUNDED, FURNACE_KEEP)
