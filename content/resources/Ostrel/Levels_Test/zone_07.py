"""Zone 7, the Brass Vaults. Treasure and its keepers: golden enemies, crates and raiders that dart out of their
seats to guard them. Coins come often here, and so do enemies that leave their places to take them back."""
from levels import *

# Crates in the crossfire.
STRONGROOM = level(
    wave(together(pincer(HUSK, count=6), later(3, gifts(6))),
         grid(RANKS, [SHARD, HUSK], raid(FEINT, "b", count=2), enter=CROSS_IN, hold=STILL, fire=LIGHT)),
    wave(together(crests(SHARD, count=6, fire=LIGHT), later(3, stream(EIGHT, HUSK, 8, speed=3.2)))),
    wave(golden(40, seconds=12)),
    wave(drag_ship()),
    wave(together(fountain(REAPER, count=4, fire=STEADY), later(3, raiders([HUSK, SHARD], fire=STEADY))),
         gifts(7)),
    upgrades=8,
)

# Raiders that swoop from their seats, while spinners behind them wind spirals.
SWOOPERS = level(
    wave(together(comets(SHARD, count=4), later(3, grid(COLUMNS, [HUSK, SPINNER], raid(SWOOP, "a", count=4), hold=STILL, fire=LIGHT)))),
    wave(together(weavers([HUSK, BRUTE], count=6, fire=STEADY), later(4, scissors(SHARD, count=5)))),
    wave(rocks(32, big=30, gap=0.2, angle=-70),
         gifts(7)),
    wave(grid(SPEAR, [LANCE, REAPER], raid(RAID, "a", count=3), enter=CROSS_IN, hold=STILL, fire=HEAVY), only_from="normal"),
    wave(together(pair(SLALOM, HUSK, 6, speed=3.4, carries="power"), later(3, stairway([SHARD, FOUNDRY], hp=1.4, fire=STEADY)))),
    upgrades=8,
)

# The golden enemy, twice, with escorts.
GOLD_RUSH = level(
    wave(together(stream(CORKSCREW, [HUSK, SHARD], 12, speed=3.4, carries="upgrade"), later(4, golden(30, speed=2.4)))),
    wave(convoy([REAPER, FOUNDRY], fire=STEADY),
         together(ambush(SHARD, count=5), later(3, crests(LANCE, count=5, fire=STEADY)))),
    wave(golden(40, seconds=12, speed=2.8)),
    wave(grid(CHECKER, [LANCE, REAPER], peel_off(BOW_TIE, "a"), enter=LOOP_IN, hold=STILL, fire=HEAVY), only_from="hard"),
    wave(together(rain(SHARD, count=3, gap=0.8, carries="power"), later(4, honeycomb([HUSK, REAPER], hp=1.4, fire=STEADY))),
         gifts(8)),
    upgrades=8,
)

# Vault guards: lances in a crown, mortars behind.
VAULT_GUARDS = level(
    wave(together(pincer(LANCE, count=5, fire=LIGHT, carries="upgrade"), later(3, crown([SHARD, LANCE], fire=STEADY)))),
    wave(together(sentries(MORTAR, fire=SALVO), later(3, pair(U_TURN, HUSK, 6, lag=1.2, speed=3.2)))),
    wave(rocks(40, big=40, gap=0.15, speed=3, angle=-110),
         gifts(8)),
    wave(together(mines(-1.5, 0, 1.5), later(3, raiders([REAPER, LANCE], fire=HEAVY))), only_from="normal"),
    wave(together(pair(PLUNGE, SHARD, 6, speed=3.6, carries="power"), later(3, battery([REAPER, MORTAR, LANCE], hp=1.3, fire=HEAVY)))),
    upgrades=9,
)

# The deepest vault.
DEEP_VAULT = level(
    wave(together(stream(SPIRAL, [SHARD, HUSK], 14, speed=3.8, gap=0.22, fire=STEADY, carries="upgrade"), later(4, golden(30)))),
    wave(together(grid(STAIRS, [REAPER, SPINNER], raid(FEINT, "a", count=3), enter=SIDE_IN, hold=STILL, fire=STEADY),
                  later(6, comets(SHARD, count=4)))),
    wave(mines(-1.8, 1.8),
         clover([LANCE, REAPER], fire=HEAVY)),
    wave(rocks(46, big=40, gap=0.12, speed=3.3, angle=-85),
         gifts(8)),
    wave(grid(HONEYCOMB, [LANCE, REAPER], hunt("b", count=3), enter=RISE_IN, hold=SHUFFLE, fire=HEAVY), only_from="normal"),
    wave(curtain(SHARD, count=2, gap=0.5, speed=2.2, carries="power"),
         citadel([HUSK, MORTAR, LANCE], hp=1.3, fire=HEAVY)),
    upgrades=9,
)

# A race against the clock: the vault boss cannot be killed, only hurt as much as the time allows.
WORLD_RACE = level(boss(7), wave(gifts(8)))


def documents():
    return zone(7, STRONGROOM, SWOOPERS, GOLD_RUSH, VAULT_GUARDS, DEEP_VAULT, WORLD_RACE)
