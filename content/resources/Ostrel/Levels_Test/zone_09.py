"""Zone 9, the Orchid Rift. Desperation: formations whose wounded turn on the ship, reapers that hunt in pairs and
gunships that stand firm. Every formation holds one surprise for the moment it is half shot down."""
from levels import *

# Last stands: the wounded pounce.
WOUNDED = level(
    wave(together(crests(SHARD, count=6), later(3, grid(DIAMOND, [HUSK, REAPER], last_stand("a", 0.6), enter=SIDE_IN, hold=BREATHE, fire=LIGHT)))),
    wave(together(corkscrew([HUSK, SHARD], count=12, fire=LIGHT), later(4, pincer(LANCE, count=4, fire=STEADY)))),
    wave(gifts(7)),
    wave(together(fountain(SHARD, count=6), later(3, grid(BLOCK, [HUSK, LANCE], last_stand("b", 0.5), enter=CROSS_IN, hold=SWAY, fire=STEADY)))),
    upgrades=8,
)

# Pairs of hunters.
HUNTING_PAIRS = level(
    wave(together(ambush(SHARD, count=5), later(3, grid(VEE, [HUSK, REAPER], hunt("b", count=2, every=2), enter=RISE_IN, hold=FLUTTER, fire=STEADY)))),
    wave(together(weavers([REAPER, SHARD], fire=STEADY), later(4, zigzag(HUSK, count=5)))),
    wave(rocks(36, big=35, gap=0.16, speed=3, angle=-80)),
    wave(together(urchins((-1.6, 1.2), (1.6, 1.2)), later(2, weavers([BRUTE, REAPER], count=6, fire=STEADY)))),
    wave(grid(RING, [REAPER, FOUNDRY], carousel("a", 5, turn_after=1), hold=STILL, fire=HEAVY), only_from="normal"),
    wave(together(pair(EIGHT, SHARD, 7, speed=3.8, carries="power"), later(3, honeycomb([LANCE, REAPER], hp=1.4, fire=STEADY))),
         gifts(7)),
    upgrades=8,
)

# Stand firm: gunships among the hunters.
STAND_FIRM = level(
    wave(together(stream(LOOP, SHARD, 10, speed=3.4, carries="upgrade"), later(3, convoy([REAPER, MORTAR], fire=STEADY)))),
    wave(together(sentries(FOUNDRY, fire=SALVO), later(2, pair(FLANK, HUSK, 5, lag=1)), later(6, crests(LANCE, count=5, fire=STEADY)))),
    wave(golden(40, seconds=12, speed=2.8)),
    wave(timeline_boss("MiniBoss3", hp=1200)),
    wave(battery([REAPER, MORTAR, LANCE], hunt("a", count=2), fire=HEAVY), only_from="hard"),
    wave(together(rain(HUSK, count=4, gap=0.6, carries="power"), later(4, crown([SHARD, REAPER], last_stand("a"), hp=1.4, fire=STEADY)))),
    upgrades=8,
)

# The rift opens: everything from every side, and mines.
THE_RIFT = level(
    wave(together(pincer(SHARD, count=7, carries="upgrade"), later(2, ambush(HUSK, count=5)), later(5, mines(-1.4, 1.4)))),
    wave(grid(TWIN_RINGS, [LANCE, REAPER], carousel("a", 4), carousel("b", 5), hold=STILL, top=3, fire=STEADY),
         together(comets(SHARD, count=4), later(2, pair(PLUNGE, HUSK, 5, speed=3.4)))),
    wave(rocks(46, big=40, gap=0.12, speed=3.4, angle=-115),
         gifts(8)),
    wave(grid(SPEAR, [REAPER, MORTAR], pounce("a", count=3), last_stand("b"), enter=RISE_IN, hold=ROCK, fire=HEAVY), only_from="normal"),
    wave(together(scissors(REAPER, count=4, fire=STEADY, carries="power"), later(3, raiders([LANCE, REAPER], hp=1.3, fire=HEAVY)))),
    upgrades=9,
)

# The rift's heart.
RIFT_HEART = level(
    wave(together(stream(SPIRAL, [REAPER, SHARD], 14, speed=3.8, gap=0.22, fire=STEADY, carries="upgrade"), later(4, sentries(MORTAR, fire=SALVO)))),
    wave(together(clover([LANCE, REAPER], fire=HEAVY), later(5, pair(SNAKE, SHARD, 6, speed=3.4)))),
    wave(mines(-2, -0.7, 0.7, 2),
         grid(HONEYCOMB, [HUSK, REAPER], last_stand("a", 0.6), hunt("b", count=2), enter=LOOP_IN, hold=SWARM, fire=HEAVY)),
    wave(rocks(50, big=40, gap=0.11, speed=3.5, angle=-75),
         gifts(8)),
    wave(grid(CITADEL, [REAPER, FOUNDRY, LANCE], pounce("a", count=4), last_stand("c"), enter=CROSS_IN, hold=STILL, fire=FIERCE), only_from="normal"),
    wave(curtain(REAPER, count=2, gap=0.6, speed=2, carries="power"),
         grid(FORTRESS, [LANCE, MORTAR, REAPER], hunt("c", count=2), last_stand("a", 0.4), enter=CROSS_IN, hp=1.2, fire=HEAVY)),
    upgrades=9,
)

# The Crystal Seraph flies in by itself and gives no upgrades, so an escort brings them first.
CRYSTAL_SERAPH = level(
    wave(together(halo(HUSK, count=12), later(3, pincer(SHARD, count=6)))),
    wave(timeline_boss("Boss9", hp=5500)),
    upgrades=6,
)


def documents():
    return zone(9, WOUNDED, HUNTING_PAIRS, STAND_FIRM, THE_RIFT, RIFT_HEART, CRYSTAL_SERAPH)
