"""Zone 18, the Deep Sea again. Zone 8's depths: snakes of lances through the ship's ground, reapers above, jugglers at
the heart of the formations, and a quarry that walls off the second."""
from levels import *

MIX = Mix(passes=[LANCE, SHARD, BLOOM], seats=[REAPER, LANCE, JUGGLER], fire=HEAVY, hp=1.1, watch=QUARRY, watchers=1)


def then(tree, last):
    """The level `tree` with `last` as one more main wave."""
    waves = tree["children"]
    waves[f"Wave{len(waves) + 1}"] = last
    return tree


def documents():
    return zone(
        18,
        # Sea snakes.
        reprise(MIX, (zigzag, crests, rain), (spearhead, hive, raiders, battery), rocks(46, big=35, gap=0.13, speed=3.4)),
        # Undertow.
        reprise(MIX, (ambush, zigzag, comets), (hawks, roundabout, honeycomb, citadel), golden(48, speed=3)),
        # The reef.
        reprise(MIX, (comets, weavers, arrowhead), (raiders, crown, gears, battery), rocks(50, big=40, gap=0.12, speed=3.5, angle=-60)),
        # The current.
        reprise(MIX, (scissors, corkscrew, zigzag), (stairway, phalanx, hive, citadel), golden(50, speed=3.2)),
        # The trench again, and the Twin Forge at its foot.
        then(reprise(MIX, (zigzag, clover, scissors), (honeycomb, spearhead, stairway, battery), rocks(54, big=40, gap=0.11, speed=3.6, angle=-100)),
             wave(boss(26, hp=450))),
        # The Ember Wyvern comes in dark.
        level(boss(25, hp=1600, upgrades=6)),
    )
