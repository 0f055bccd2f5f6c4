"""Zone 8, the Deep Sea. Through the ship's own ground: snakes, slaloms and plunges sweep the lower half, and lances
snipe from high up while the ship dodges them. The ship has to give ground and take it back."""
from levels import *

# Snakes down the sides.
SEA_SNAKES = level(
    wave(together(pair(SNAKE, HUSK, 7, speed=3, lag=0.6), later(3, stream(CREST, SHARD, 8, speed=3)))),
    wave(together(pair(SLALOM, SHARD, 6, speed=3.4, lag=1), later(3, grid(LINE, LANCE, enter=SIDE_IN, hold=SWAY, top=4.2, fire=LIGHT)))),
    wave(gifts(7)),
    wave(lances(DART, count=2)),
    wave(together(zigzag(HUSK, count=6, fire=LIGHT), later(3, spearhead([SHARD, REAPER], fire=STEADY)))),
    upgrades=8,
)

# Plunges that turn back up.
UNDERTOWS = level(
    wave(together(pair(PLUNGE, SHARD, 6, speed=3.4, lag=0.8), later(3, sentries(LANCE, fire=STEADY)))),
    wave(together(stream(SLASH, HUSK, 8, speed=3.6, gap=0.3), later(2, stream(mirror(SLASH), HUSK, 8, speed=3.6, gap=0.3)), later(4, halo(SHARD, fire=LIGHT)))),
    wave(rocks(34, big=30, gap=0.18, speed=3.2, angle=-90)),
    wave(laser_frame(seconds=20), only_from="normal"),
    wave(together(sentries(SEARCHLIGHT, fire=STEADY), later(3, crests(SHARD, count=6))), only_from="normal"),
    wave(grid(ARCH, [LANCE, REAPER], pounce("a", count=3), enter=RISE_IN, hold=FLUTTER, fire=HEAVY), only_from="normal"),
    wave(together(pair(SNAKE, SHARD, 7, speed=3.6, carries="power"), later(3, phalanx([HUSK, LANCE], hp=1.4, fire=STEADY)))),
    upgrades=8,
)

# Snipers in the deep: lances and spinners high, raiders low.
SNIPER_REEF = level(
    wave(together(rain(LANCE, count=2, gap=1, fire=STEADY, carries="upgrade"), later(4, pair(SLALOM, HUSK, 6, speed=3.2)))),
    wave(grid(COLUMNS, [SHARD, SPINNER], raid(RAID, "a", count=4), hold=STILL, fire=STEADY),
         together(comets(SHARD, count=4), later(2, comets(HUSK, count=4)))),
    wave(golden(36, speed=2.6)),
    wave(grid(CROSSED, [LANCE, REAPER], peel_off(ORBIT), hold=STILL, fire=HEAVY), only_from="hard"),
    wave(together(scissors(SHARD, count=6, carries="power"), later(3, grid(SPEAR, [LANCE, FOUNDRY], dive("a", count=3), enter=CROSS_IN, hold=ROCK, hp=1.4, fire=STEADY))),
         gifts(7)),
    upgrades=8,
)

# The current: everything sweeps from one side.
THE_CURRENT = level(
    wave(together(stream(SWITCHBACK, [SHARD, HUSK], 14, speed=3.6, gap=0.24, fire=LIGHT, carries="upgrade"), later(5, ambush(LANCE, count=4, fire=STEADY)))),
    wave(together(abreast(SLASH, SHARD, 4, count=2, spacing=0.9, sweep=0.5, speed=3.2), later(4, sentries(MORTAR, fire=SALVO)))),
    wave(rocks(44, big=35, gap=0.13, speed=3.4, angle=-60),
         gifts(8)),
    wave(together(pair(SNAKE, REAPER, 5, speed=3, fire=HEAVY), later(3, mines(-1.2, 1.2))), only_from="normal"),
    wave(together(zigzag(SHARD, count=6, speed=3.4, carries="power"), later(3, grid(HONEYCOMB, [LANCE, REAPER], hunt("b", count=2), enter=RISE_IN, hold=SWARM, hp=1.3, fire=HEAVY)))),
    upgrades=9,
)

# The trench: the lowest and the fastest.
THE_TRENCH = level(
    wave(together(pair(PLUNGE, HUSK, 7, speed=3.6, lag=0.5, carries="upgrade"), later(3, clover([LANCE, SHARD], fire=STEADY)))),
    wave(together(stream(SPIRAL, SHARD, 14, speed=4, gap=0.2, fire=STEADY), later(4, pair(FLANK, REAPER, 3, lag=1.2, fire=STEADY)))),
    wave(mines(-1.8, 0, 1.8),
         stairway([LANCE, MORTAR], fire=HEAVY)),
    wave(rocks(48, big=40, gap=0.12, speed=3.5, angle=-100),
         gifts(8)),
    wave(grid(CHECKER, [REAPER, LANCE], dive("a", count=4), hunt("b"), enter=RISE_IN, hold=FLUTTER, fire=FIERCE), only_from="normal"),
    wave(curtain(SHARD, count=2, gap=0.5, speed=2.4, carries="power"),
         grid(FORTRESS, [REAPER, MORTAR, LANCE], dive("a", count=3), last_stand("c"), enter=RISE_IN, hp=1.2, fire=HEAVY)),
    upgrades=9,
)

# A race against the clock, as in zone 7, with its alerts.
WORLD_RACE = level(boss(8), wave(gifts(8)))


def documents():
    return zone(8, SEA_SNAKES, UNDERTOWS, SNIPER_REEF, THE_CURRENT, THE_TRENCH, WORLD_RACE)
