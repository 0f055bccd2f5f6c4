"""Zone 14, the Violet Reach again. Zone 4's ambushes, flown by reapers that hunt as soon as they arrive and by sweepers
that close in from both sides, and a minelayer over the second formation."""
from levels import *

MIX = Mix(passes=[SHARD, REAPER, SWEEPER], seats=[REAPER, LANCE, FOUNDRY], fire=HEAVY, hp=0.7, watch=MINELAYER,
          watchers=1)


def documents():
    return zone(
        14,
        # From below, and hunted.
        reprise(MIX, (ambush, crests, rain), (hawks, honeycomb, hive, battery), rocks(40, big=30, gap=0.15, speed=3.2, angle=-60)),
        # Flankers and a spear.
        reprise(MIX, (scissors, ambush, zigzag), (spearhead, raiders, gears, citadel), golden(44, speed=2.8)),
        # The pack, and the Pitch Tyrant kicking in their midst.
        reprise(MIX, (weavers, corkscrew, comets), (honeycomb, phalanx, roundabout, battery), boss(14, hp=450)),
        # Turnabout.
        reprise(MIX, (fountain, ambush, arrowhead), (stairway, crown, raiders, citadel), golden(46, speed=3)),
        # Surrounded again.
        reprise(MIX, (ambush, crests, scissors), (raiders, convoy, stairway, battery), rocks(50, big=40, gap=0.12, speed=3.5, angle=-80)),
        # The Stone Reaver throws its rocks about.
        level(boss(19, hp=1000, upgrades=6)),
    )
