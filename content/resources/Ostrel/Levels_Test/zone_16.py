"""Zone 16, the Rose Swarm again. Zone 6's crowds, led by reapers: every stream hunts and every hive fires, and
fangs bite from up high over the second formation."""
from levels import *

MIX = Mix(passes=[HUSK, REAPER, POD], seats=[REAPER, SHARD, MORTAR], fire=HEAVY, watch=FANG)


def documents():
    return zone(
        16,
        # The endless stream.
        reprise(MIX, (corkscrew, halo, rain), (hive, phalanx, honeycomb, battery), rocks(42, big=25, gap=0.13, speed=3.2)),
        # Hives in the curtain.
        reprise(MIX, (curtain, crests, arrowhead), (honeycomb, hive, gears, citadel), golden(46, speed=2.8)),
        # Mines in the swarm.
        reprise(MIX, (pincer, clover, scissors), (crown, raiders, hive, battery), rocks(46, big=30, gap=0.12, speed=3.4, angle=-85)),
        # Weavers and wheels.
        reprise(MIX, (weavers, braid, zigzag), (roundabout, hawks, stairway, citadel), golden(48, speed=3)),
        # The queen's return.
        reprise(MIX, (halo, corkscrew, curtain), (hive, spearhead, raiders, battery), rocks(52, big=35, gap=0.11, speed=3.6, angle=-95)),
        # The Skyhook hangs its fence.
        level(boss(23, hp=1400, upgrades=6)),
    )
