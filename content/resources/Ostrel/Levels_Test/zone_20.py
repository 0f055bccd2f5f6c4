"""Zone 20, the Teal Gate again. The last zone: every kind at once, at the fiercest fire, before the Obsidian Hierarch.
Sweepers fly in the passes, widows sit at the heart of the formations, and a minelayer watches over the second."""
from levels import *

MIX = Mix(passes=[SHARD, LANCE, REAPER, SPITTER, POD, SWEEPER], seats=[REAPER, LANCE, WIDOW], fire=FIERCE, hp=0.8,
          watch=MINELAYER, watchers=1)


def documents():
    return zone(
        20,
        # Every pass at once.
        reprise(MIX, (comets, ambush, rain), (spearhead, honeycomb, gears, citadel), rocks(52, big=40, gap=0.11, speed=3.5)),
        # The gate's wheels.
        reprise(MIX, (corkscrew, crests, zigzag), (roundabout, raiders, hive, battery), golden(54, speed=3.4)),
        # Pinned at the gate.
        reprise(MIX, (sentries, scissors, arrowhead), (stairway, crown, honeycomb, citadel), rocks(56, big=45, gap=0.1, speed=3.6, angle=-95)),
        # The last swarm.
        reprise(MIX, (halo, weavers, curtain), (hive, hawks, raiders, battery), golden(56, seconds=12, speed=3.6)),
        # The gate itself.
        reprise(MIX, (clover, fountain, scissors), (citadel, spearhead, stairway, battery), rocks(60, big=45, gap=0.1, speed=3.8, angle=-85)),
        # The Obsidian Hierarch, which keeps the gate.
        level(boss(29, upgrades=6)),
    )
