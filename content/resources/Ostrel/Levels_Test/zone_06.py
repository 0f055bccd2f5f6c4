"""Zone 6, the Rose Swarm. Numbers: long streams and crowded hives of weak enemies that fill the sky, curtains that
can only be shot through, and star mines sown among them. The ship's spread matters more than its aim."""
from levels import *

# Streams that never end.
MULTITUDE = level(
    wave(together(stream(SPIRAL, HUSK, 16, speed=3.4, gap=0.22), later(3, pair(CROSS, SHARD, 8, lag=0.6)))),
    wave(together(halo([HUSK, POD], count=12, fire=LIGHT), later(4, crests(SHARD, count=7)))),
    wave(together(gifts(7), capsule(1.6))),
    wave(together(rain(HUSK, count=3, gap=0.6), later(3, grid(BLOCK, [HUSK, SHARD], enter=CROSS_IN, hold=SWARM, fire=LIGHT)))),
    upgrades=8,
)

# Hives: crowds that churn where they sit.
HIVES = level(
    wave(together(pincer(HUSK, count=7), later(3, hive([HUSK, SHARD], fire=LIGHT)))),
    wave(together(corkscrew(HUSK, count=14), later(3, weavers([SHARD, BLOOM], count=10, fire=STEADY)))),
    wave(rocks(30, big=20, gap=0.2)),
    wave(grid(HONEYCOMB, [HUSK, REAPER], hunt("b", count=3), enter=LOOP_IN, hold=SWARM, fire=STEADY), only_from="normal"),
    wave(together(pair(SWOOP, HUSK, 8, carries="power"), later(3, grid(CHECKER, [HUSK, LANCE], enter=CURL_IN, hold=SWARM, hp=1.3, fire=STEADY)))),
    upgrades=8,
)

# Curtains: no way round.
CURTAINS = level(
    wave(together(curtain(HUSK, count=1, carries="upgrade"), later(4, braid(SHARD, count=7)))),
    wave(curtain([HUSK, SHARD], count=2, gap=0.7, speed=1.8, fire=LIGHT),
         grid(RANKS, [SHARD, LANCE], enter=SIDE_IN, hold=MARCH, fire=STEADY)),
    wave(golden(36)),
    wave(curtain(REAPER, count=2, gap=0.8, speed=1.6, fire=STEADY), only_from="hard"),
    wave(together(rain(SHARD, count=4, gap=0.6, carries="power"), later(4, phalanx([HUSK, REAPER], hold=SWARM, hp=1.4, fire=STEADY)))),
    upgrades=8,
)

# Star mines sown in the crowd.
MINEFIELD = level(
    wave(together(mines(-1.8, 0, 1.8), later(3, stream(SLALOM, HUSK, 10, speed=3.2, carries="upgrade")))),
    wave(together(clover([HUSK, POD], count=10, fire=LIGHT), later(4, mines(-0.9, 0.9))),
         grid(VEE, [HUSK, SHARD], dive("a", count=3), enter=SIDE_IN, hold=SWARM, fire=STEADY)),
    wave(rocks(38, big=25, gap=0.15, speed=2.8, angle=-80),
         gifts(7)),
    wave(together(mines(-2, -0.7, 0.7, 2), later(3, hive([REAPER, LANCE], fire=HEAVY))), only_from="normal"),
    wave(together(pair(EIGHT, SHARD, 7, speed=3.6, carries="power"), later(3, crown([HUSK, REAPER], hp=1.3, fire=STEADY)))),
    upgrades=8,
)

# The queen's court: the whole swarm, and its guards.
THE_COURT = level(
    wave(together(stream(SPIRAL, [SHARD, HUSK], 18, speed=3.8, gap=0.2, fire=LIGHT, carries="upgrade"), later(4, halo(BLOOM, count=6, fire=LIGHT)))),
    wave(together(hive([HUSK, FOUNDRY], fire=STEADY), later(6, pair(FLANK, SHARD, 5, lag=1)))),
    wave(mines(-1.4, 1.4),
         curtain(SHARD, count=2, gap=0.5, speed=2)),
    wave(rocks(44, big=30, gap=0.12, speed=3.2, angle=-95),
         gifts(8)),
    wave(grid(TWIN_RINGS, [REAPER, LANCE], carousel("a", 4), carousel("b", 4, turn_after=1), hold=STILL, top=3, fire=HEAVY), only_from="normal"),
    wave(rain(HUSK, count=4, gap=0.5, carries="power"),
         grid(CITADEL, [HUSK, FOUNDRY, REAPER], pounce("a", count=3), last_stand("c"), enter=CROSS_IN, hold=SWARM, hp=1.2, fire=HEAVY)),
    upgrades=9,
)

ANVIL_CITADEL = level(boss(6, upgrades=6))  # it ends the level when it falls


def documents():
    return zone(6, MULTITUDE, HIVES, CURTAINS, MINEFIELD, THE_COURT, ANVIL_CITADEL)
