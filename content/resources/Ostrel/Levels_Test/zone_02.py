"""Zone 2, the Ember Drift. Speed: shards come in fast and low, zigzag through the ship's ground and rain down between
showers of rock, so the ship learns to keep moving. Lances, met at the end of zone 1, now snipe from among them, and darts warn and dash."""
from levels import *

# Shards that cut across the ship's ground, one pattern at a time.
CUTTERS = level(
    wave(together(zigzag(SHARD, count=4), later(3, pincer(HUSK, count=6))),
         grid(RANKS, [HUSK, SHARD], enter=CROSS_IN, hold=SWAY, fire=LIGHT)),
    wave(together(comets(SHARD), later(2.5, stream(CREST, HUSK, 8, speed=2.8, fire=LIGHT)))),
    wave(rocks(24, big=20, gap=0.3)),
    wave(together(scissors(SHARD, count=5, fire=LIGHT), later(3, braid(HUSK, count=6))),
         spearhead([SHARD, FOUNDRY], fire=STEADY)),
    upgrades=7,
)

# Rocks that fall while the formation holds.
ROCKFALL = level(
    wave(together(crests(HUSK, fire=LIGHT), later(3, comets(SHARD))),
         grid(DIAMOND, [SHARD, HUSK], dive("a", count=2), enter=SIDE_IN, hold=PULSE, fire=STEADY)),
    wave(together(rocks(30, big=25, gap=0.22, angle=-80), later(2, stream(SLALOM, SHARD, 8, speed=3.4)))),
    wave(together(fountain(SHARD, count=6, fire=STEADY), later(3, weavers([HUSK, SHARD], fire=LIGHT))),
         gifts(6)),
    wave(hive([SHARD, LANCE], fire=STEADY), only_from="normal"),
    wave(together(pair(SNAKE, SHARD, 6, speed=3.6, carries="power"), later(3, phalanx([SHARD, HUSK], hp=1.4, fire=STEADY)))),
    upgrades=7,
)

# Lances that snipe from a corkscrew.
SNIPERS = level(
    wave(together(corkscrew([SHARD, LANCE], fire=STEADY), later(4, pincer(HUSK, count=5)))),
    wave(together(rain(LANCE, count=2, fire=STEADY), later(4, zigzag(HUSK, count=5))),
         grid(ARCH, [SHARD, LANCE], pounce("a"), enter=LOOP_IN, hold=FLUTTER, hp=1.4, fire=STEADY)),
    wave(golden(30, speed=2.6)),
    wave(crossbows(DART)),
    wave(raiders([SHARD, LANCE], fire=HEAVY), only_from="hard"),
    wave(together(comets(SHARD, count=4, carries="power"), later(2.5, crests(LANCE, count=5, fire=STEADY))),
         stairway([SHARD, FOUNDRY], hp=1.5, fire=STEADY)),
    upgrades=8,
)

# Everything at once, and faster.
SCORCH = level(
    wave(together(arrowhead(SHARD, count=2, gap=0.4, speed=3, carries="upgrade"), later(2, stream(CROSS, LANCE, 6, fire=STEADY))),
         hawks([SHARD, LANCE], hp=1.5, fire=STEADY)),
    wave(together(rocks(36, big=30, gap=0.18, speed=3, angle=-100), later(3, scissors(SHARD, count=6)))),
    wave(together(pair(PLUNGE, HUSK, 6, speed=3.4, fire=LIGHT), later(3, clover([SHARD, LANCE], fire=STEADY))),
         gifts(7)),
    wave(grid(CHECKER, [SHARD, REAPER], dive("a", count=3), hunt("b"), enter=CURL_IN, hold=FLUTTER, fire=HEAVY), only_from="normal"),
    wave(together(zigzag([SHARD, HUSK], count=6, carries="power"), later(3, convoy([LANCE, FOUNDRY], fire=STEADY)))),
    upgrades=8,
)

# A mortar among the cutters, and the drift at its thickest.
EMBERS = level(
    wave(together(comets(SHARD, count=4, carries="upgrade"), later(3, sentries(MORTAR, fire=SALVO)))),
    wave(together(corkscrew(SHARD, count=12, speed=3.6, fire=STEADY), later(3, ambush(HUSK, count=5))),
         grid(COLUMNS, [SHARD, LANCE], raid(SWOOP, "a", count=4), hold=STILL, fire=STEADY)),
    wave(rocks(44, big=35, gap=0.13, speed=3.2, angle=-70),
         gifts(7)),
    wave(together(crests([LANCE, SHARD], count=6, fire=HEAVY), later(4, mines(-1.6, 0, 1.6))), only_from="normal"),
    wave(curtain(SHARD, count=2, gap=0.5, speed=2.2, carries="power"),
         grid(FORTRESS, [SHARD, MORTAR, LANCE], dive("a", count=3), last_stand("c"), enter=CROSS_IN, hp=1.2, fire=HEAVY)),
    upgrades=9,
)

IRON_BASTION = level(boss(2, upgrades=6))


def documents():
    return zone(2, CUTTERS, ROCKFALL, SNIPERS, SCORCH, EMBERS, IRON_BASTION)
