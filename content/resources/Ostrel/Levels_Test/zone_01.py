"""Zone 1. Every level brings one or two new things, and shows them alone before it mixes them in."""
from levels import *

# Moving and shooting. Nothing comes near the ship, and only the last formation fires.
FIRST_FLIGHT = level(
    wave(stream(CROSS, HUSK, 5, speed=1.8, gap=0.6),
         stream(mirror(SWOOP), HUSK, 5, speed=2.2, gap=0.5)),
    wave(grid(RANKS, HUSK, enter=SIDE_IN, shielded=False),
         pincer(HUSK)),
    wave(gifts(5)),
    wave(stream(LOOP, SHARD, 7),
         grid(VEE, [HUSK, SHARD], hold=SWAY, fire=LIGHT)),
    upgrades=4,
)

# Enemies that shoot back, rocks, and max power.
RETURN_FIRE = level(
    wave(fountain(HUSK),
         stream(SWITCHBACK, SHARD, 8, speed=3, fire=LIGHT)),
    wave(grid(DIAMOND, [HUSK, SHARD], hold=BREATHE, fire=LIGHT),
         braid([SHARD, HUSK], fire=LIGHT)),
    wave(rocks(18, big=25)),
    wave(halo(SHARD, fire=LIGHT, carries="power"),
         phalanx([HUSK, SHARD], fire=STEADY)),
    wave(hive([HUSK, SHARD], fire=STEADY), only_from="normal"),
    wave(gifts(6)),
    upgrades=5,
)

# Enemies that come for the ship, and the first gunship: standing still no longer does.
HAWKS = level(
    wave(arrowhead(HUSK),
         stream(SLALOM, SHARD, 7, speed=3)),
    wave(hawks([HUSK, SHARD], fire=LIGHT),
         scissors(SHARD)),
    wave(convoy([HUSK, FOUNDRY], fire=STEADY),
         gifts(6)),
    wave(raiders([SHARD, HUSK], fire=STEADY), only_from="normal"),
    wave(rain(HUSK, carries="power"),
         battery([HUSK, FOUNDRY, SHARD], dive("a", count=3), fire=STEADY)),
    upgrades=5,
)

# Attacks from behind, reapers that hunt, and the golden enemy.
AMBUSH = level(
    wave(pair(U_TURN, HUSK, 4, lag=1.6, fire=LIGHT),
         ambush(SHARD)),
    wave(grid(ARCH, [HUSK, REAPER], hunt("b"), enter=RISE_IN, hold=FLUTTER, fire=STEADY),
         stream(SPIRAL, [SHARD, HUSK], 10, speed=3.4, gap=0.28, fire=LIGHT)),
    wave(golden(30)),
    wave(roundabout([SHARD, FOUNDRY], fire=STEADY),
         pair(FLANK, HUSK, 4, lag=1.2, speed=3, carries="power")),
    wave(gears([REAPER, SHARD], fire=HEAVY), only_from="hard"),
    wave(grid(CHECKER, [HUSK, REAPER], pounce("b"), enter=LOOP_IN, hold=SWAY, fire=STEADY),
         gifts(6)),
    upgrades=6,
)

# Lances and mortars, and two things at once.
THE_GATE = level(
    wave(rain(LANCE, fire=LIGHT),
         weavers([LANCE, SHARD], fire=STEADY)),
    wave(together(sentries(MORTAR, fire=STEADY), pair(SNAKE, HUSK, 5, delay=2))),
    wave(rocks(30, big=35, gap=0.22, speed=3, angle=-75),
         gifts(7)),
    wave(raiders([REAPER, LANCE], fire=STEADY),
         curtain(HUSK, carries="power")),
    wave(grid(CROSSED, [LANCE, REAPER], peel_off(ORBIT), hold=STILL, fire=HEAVY), only_from="normal"),
    wave(grid(FORTRESS, [HUSK, MORTAR, LANCE], dive("a"), last_stand("c"), enter=CROSS_IN, fire=HEAVY)),
    upgrades=7,
)

KING_CRAB = level(boss(1, upgrades=6))


def documents():
    return zone(1, FIRST_FLIGHT, RETURN_FIRE, HAWKS, AMBUSH, THE_GATE, KING_CRAB)
