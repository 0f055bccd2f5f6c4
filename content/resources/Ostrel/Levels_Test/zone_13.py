"""Zone 13, the Ice Field again. Zone 3's formations, with wraiths at their heart and hunters in their seats, and a
brood that lays its eggs over the second."""
from levels import *

MIX = Mix(passes=[SHARD, HUSK], seats=[REAPER, TWIN, WRAITH], fire=STEADY, watch=BROOD, watchers=1)


def documents():
    return zone(
        13,
        # Wheels within wheels.
        reprise(MIX, (halo, braid, rain), (roundabout, gears, honeycomb, citadel), rocks(38, big=30, gap=0.16, speed=3)),
        # Swaps and raids.
        reprise(MIX, (crests, pincer, zigzag), (raiders, phalanx, stairway, battery), golden(42)),
        # The crown and its raiders, and the Gourd Wraith rolling pumpkins through them.
        reprise(MIX, (weavers, scissors, comets), (crown, hive, raiders, citadel), boss(13)),
        # Two rings at once.
        reprise(MIX, (corkscrew, fountain, arrowhead), (gears, spearhead, roundabout, battery), golden(46, speed=2.6)),
        # The frozen citadel.
        reprise(MIX, (clover, braid, scissors), (honeycomb, stairway, crown, citadel), rocks(48, big=40, gap=0.12, speed=3.4, angle=-110)),
        # The Loom Regent's hands burn rows of beams down the field.
        level(boss(18, hp=1100, upgrades=6)),
    )
