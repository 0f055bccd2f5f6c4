"""Zone 3, the Ice Field. Formations: they sit, wheel, swap seats and send out raiders, and each level teaches one
way of breaking them. Passes come only between them, to hand out the upgrades."""
from levels import *

# Wheels: shoot into the ring while it turns.
WHEELS = level(
    wave(together(halo(HUSK, count=8), later(3, pincer(SHARD, count=5))),
         roundabout([HUSK, FOUNDRY], fire=LIGHT)),
    wave(grid(RING, [SHARD, TWIN], carousel("a", 5, turn_after=2), enter=CURL_IN, hold=STILL, fire=STEADY)),
    wave(together(gifts(6), capsule(-1.6))),
    wave(together(braid(HUSK, count=6), later(3, gears([HUSK, SHARD], fire=STEADY)))),
    upgrades=7,
)

# Seats that swap, so the gaps move.
SWAPS = level(
    wave(together(crests(HUSK, count=5), later(3, stream(LOOP, SHARD, 8, speed=3))),
         grid(BLOCK, [HUSK, SHARD], enter=CROSS_IN, hold=SWAP, fire=LIGHT)),
    wave(together(fountain(SHARD, count=5, fire=LIGHT), later(3, honeycomb([HUSK, REAPER], fire=STEADY)))),
    wave(rocks(26, big=30, gap=0.3, angle=-95)),
    wave(grid(CHECKER, [SHARD, LANCE], dive("a", count=2), enter=LOOP_IN, hold=SHUFFLE, fire=STEADY), only_from="normal"),
    wave(together(pair(EIGHT, HUSK, 6, speed=3.4, carries="power"), later(3, crown([HUSK, SHARD], hp=1.4, fire=STEADY))),
         gifts(6)),
    upgrades=7,
)

# Raiders that leave their seats and come back.
RAIDERS = level(
    wave(together(scissors(HUSK, count=5, carries="upgrade"), later(3, raiders([SHARD, HUSK], fire=LIGHT)))),
    wave(stairway([HUSK, FOUNDRY], fire=STEADY),
         together(comets(SHARD), later(2, crests(HUSK, count=5, fire=LIGHT)))),
    wave(golden(32)),
    wave(boss(1, mini=True)),
    wave(grid(COLUMNS, [LANCE, REAPER], raid(RAID, "a", count=4), hunt("b"), hold=STILL, fire=HEAVY), only_from="hard"),
    wave(together(rain(SHARD, count=3, gap=0.8, carries="power"), later(4, spearhead([HUSK, REAPER], hp=1.5, fire=STEADY))),
         gifts(6)),
    upgrades=8,
)

# Two formations at once: break one before the other closes in.
DOUBLE_RANKS = level(
    wave(together(grid(LINE, SHARD, enter=SIDE_IN, hold=MARCH, top=4.2, fire=LIGHT),
                  later(4, grid(RANKS, [HUSK, LANCE], enter=CROSS_IN, hold=SWAY, top=2.8, fire=STEADY)))),
    wave(together(weavers([SHARD, HUSK], fire=STEADY), later(4, corkscrew(HUSK, count=8, carries="upgrade")))),
    wave(rocks(34, big=30, gap=0.2, speed=2.8, angle=-85),
         gifts(7)),
    wave(gears([TWIN, LANCE], fire=HEAVY), only_from="normal"),
    wave(together(pair(U_TURN, SHARD, 5, lag=1.4, speed=3.2, carries="power"),
                  later(3, grid(HONEYCOMB, [HUSK, REAPER], carousel("a", 7), enter=LOOP_IN, hold=STILL, hp=1.5, fire=HEAVY)))),
    upgrades=8,
)

# The great citadel, and a battery before it.
STRONGHOLD = level(
    wave(together(pincer(SHARD, count=6, carries="upgrade"), later(3, battery([HUSK, FOUNDRY, LANCE], fire=STEADY)))),
    wave(together(clover([HUSK, SHARD], fire=STEADY), later(3, zigzag(LANCE, count=4, fire=LIGHT)))),
    wave(mines(-1.5, 1.5),
         grid(CROWN, [SHARD, REAPER], peel_off(ORBIT, "b"), enter=LOOP_IN, hold=STILL, fire=HEAVY)),
    wave(rocks(40, big=40, gap=0.15, speed=3, angle=-105),
         gifts(7)),
    wave(together(sentries(PRISM, fire=STEADY), later(3, crests(HUSK, count=6)))),
    wave(phalanx([LANCE, REAPER], hp=1.3, fire=HEAVY), only_from="normal"),
    wave(curtain(HUSK, count=2, gap=0.6, speed=2, carries="power"),
         citadel([HUSK, MORTAR, REAPER], fire=HEAVY)),
    upgrades=9,
)

PRISM_WARDEN = level(boss(3, hp=800, upgrades=6))


def documents():
    return zone(3, WHEELS, SWAPS, RAIDERS, DOUBLE_RANKS, STRONGHOLD, PRISM_WARDEN)
