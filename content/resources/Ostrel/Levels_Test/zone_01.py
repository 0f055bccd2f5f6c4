"""Zone 1. Every level brings one or two new things, and shows them alone before it mixes them in."""
from levels import *

# Moving and shooting. Nothing comes near the ship, and only the last two formations fire.
FIRST_FLIGHT = level(
    wave(together(stream(CROSS, HUSK, 6, gap=0.45), later(3.5, stream(mirror(SWOOP), HUSK, 6)), speed=2.1),
         grid(RANKS, HUSK, enter=SIDE_IN, shielded=False)),
    wave(together(pincer(HUSK, count=6), later(3.5, stream(LOOP, SHARD, 9, speed=3))),
         grid(VEE, [HUSK, SHARD], hold=SWAY, fire=LIGHT)),
    wave(together(gifts(6), capsule(1.4))),
    wave(together(braid(SHARD), later(2.5, fountain(HUSK))),
         phalanx([HUSK, SHARD], fire=LIGHT)),
    upgrades=7,
)

# Passes that shoot, a gunship, rocks, and max power.
RETURN_FIRE = level(
    wave(together(fountain(HUSK, count=6), later(2.5, stream(SWITCHBACK, SHARD, 10, speed=3.4, gap=0.25, fire=LIGHT))),
         grid(DIAMOND, [HUSK, SHARD], hold=BREATHE, fire=STEADY)),
    wave(together(braid([SHARD, HUSK], count=7, fire=STEADY), later(3, halo(HUSK, fire=LIGHT))),
         convoy([HUSK, FOUNDRY], fire=STEADY)),
    wave(rocks(30, big=25, gap=0.2)),
    wave(hive([HUSK, SHARD], fire=STEADY), only_from="normal"),
    wave(together(pair(EIGHT, SHARD, 6, speed=3.6, gap=0.25, carries="power"),
                  later(3, phalanx([HUSK, SHARD], hp=1.5, fire=STEADY))),
         gifts(6)),
    upgrades=7,
)

# Enemies that come for the ship.
HAWKS = level(
    wave(together(arrowhead(HUSK, count=2, gap=0.5),
                  later(2.5, pair(SLALOM, SHARD, 5, speed=3.6, lag=1))),
         hawks([HUSK, SHARD], hp=1.5, fire=STEADY)),
    wave(together(scissors(SHARD, count=6), later(2.5, pair(LOOP, HUSK, 7, speed=3.2, fire=STEADY))),
         grid(CHECKER, [HUSK, SHARD], dive("a", count=3), enter=LOOP_IN, hold=FLUTTER, hp=1.5, fire=STEADY),
         gifts(6)),
    wave(raiders([SHARD, HUSK], fire=STEADY), only_from="normal"),
    wave(rain(HUSK, count=3, gap=0.7, speed=2.8, carries="power"),
         together(battery([HUSK, FOUNDRY, SHARD], dive("a", count=3), hp=2, fire=HEAVY),
                  later(5, pincer(SHARD, count=6)))),
    upgrades=8,
)

# Attacks from behind, reapers that hunt, and the golden enemy.
AMBUSH = level(
    wave(together(pair(U_TURN, HUSK, 6, lag=1.6, speed=3, fire=LIGHT, carries="upgrade"),
                  later(4, ambush(SHARD, count=6))),
         grid(ARCH, [HUSK, REAPER], hunt("b", every=1), enter=RISE_IN, hold=FLUTTER, hp=1.5, fire=STEADY)),
    wave(together(stream(SPIRAL, [SHARD, HUSK], 14, speed=3.8, gap=0.22, fire=STEADY),
                  later(4, roundabout([SHARD, FOUNDRY], hp=1.5, fire=HEAVY)))),
    wave(golden(30)),
    wave(gears([REAPER, SHARD], fire=HEAVY), only_from="hard"),
    wave(pair(FLANK, HUSK, 6, lag=1.2, speed=3.4, carries="power"),
         together(grid(CHECKER, [HUSK, REAPER], pounce("b"), enter=LOOP_IN, hold=SWAY, hp=2, fire=HEAVY),
                  later(6, ambush(SHARD, count=5))),
         gifts(6)),
    upgrades=8,
)

# Lances, mortars and star mines.
THE_GATE = level(
    wave(together(pincer(HUSK, count=6, carries="upgrade"), later(3, rain(LANCE, fire=STEADY)),
                  later(6, weavers([LANCE, SHARD], fire=STEADY)))),
    wave(together(sentries(MORTAR, fire=SALVO), later(2, pair(SNAKE, HUSK, 8, speed=3)))),
    wave(rocks(40, big=35, gap=0.14, speed=3, angle=-75),
         gifts(7)),
    wave(mines(-1.4, 1.4),
         raiders([REAPER, LANCE], fire=HEAVY)),
    wave(grid(CROSSED, [LANCE, REAPER], peel_off(ORBIT), hold=STILL, fire=HEAVY), only_from="normal"),
    wave(curtain(HUSK, count=2, gap=0.6, speed=2, carries="power"),
         grid(FORTRESS, [HUSK, MORTAR, LANCE], dive("a"), last_stand("c"), enter=CROSS_IN, fire=HEAVY)),
    upgrades=9,
)

KING_CRAB = level(boss(1, upgrades=6))


def documents():
    return zone(1, FIRST_FLIGHT, RETURN_FIRE, HAWKS, AMBUSH, THE_GATE, KING_CRAB)
