"""Zone 11, the Husk Reaches again. Zone 1's ground, now held by reapers and lances: the swarm has learnt to shoot back.
Widows spin webs at the heart of the formations, and a kraken looks down on the second."""
from levels import *

MIX = Mix(passes=[HUSK, SHARD, SPITTER], seats=[REAPER, LANCE, WIDOW], fire=STEADY, hp=0.65, watch=KRAKEN, watchers=1)


def documents():
    return zone(
        11,
        # Pincers and a phalanx.
        reprise(MIX, (pincer, braid, rain), (phalanx, hawks, hive, battery), rocks(36, big=30, gap=0.18, speed=3)),
        # Fountains and wheels.
        reprise(MIX, (fountain, crests, arrowhead), (roundabout, spearhead, gears, citadel), golden(40)),
        # Halos round a convoy, and the Jade Serpent winds through the field in their midst.
        reprise(MIX, (halo, scissors, zigzag), (convoy, honeycomb, raiders, battery), boss(11, hp=450)),
        # Ambushes under a crown.
        reprise(MIX, (ambush, corkscrew, comets), (crown, hawks, stairway, citadel), golden(44, speed=2.6)),
        # Every pass of zone 1.
        reprise(MIX, (braid, weavers, scissors), (hive, raiders, roundabout, battery), rocks(44, big=40, gap=0.14, speed=3.2, angle=-100)),
        # The Bone Harrow fences the field in.
        level(boss(15, hp=1100, upgrades=6)),
    )
