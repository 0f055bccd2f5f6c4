"""Zone 19, the Orchid Rift again. Zone 9's wounded formations, at the fiercest fire: nothing holds still for long.
Seekers fly in the passes, and a bastion watches over the second formation."""
from levels import *

MIX = Mix(passes=[REAPER, LANCE, SEEKER], seats=[LANCE, TWIN, MORTAR], fire=FIERCE, watch=BASTION, watchers=1)


def documents():
    return zone(
        19,
        # Wounded hunters.
        reprise(MIX, (crests, ambush, rain), (honeycomb, hawks, hive, citadel), rocks(48, big=40, gap=0.12, speed=3.4, angle=-80)),
        # Pairs that hunt.
        reprise(MIX, (weavers, zigzag, comets), (gears, spearhead, raiders, battery), golden(50, speed=3.2)),
        # Standing firm.
        reprise(MIX, (sentries, pincer, arrowhead), (convoy, crown, stairway, citadel), rocks(52, big=40, gap=0.11, speed=3.5, angle=-115)),
        # The rift, and the Vesper Carrier that keeps it.
        level(wave(together(ambush(MIX.passes, carries="upgrade"), later(3, roundabout(MIX.seats, fire=HEAVY, hp=MIX.hp)))),
              wave(golden(52, speed=3.4)),
              wave(together(corkscrew(MIX.passes, carries="power"), later(3, honeycomb(MIX.seats, fire=MIX.fire, hp=MIX.hp)))),
              wave(boss(28, upgrades=4)),
              upgrades=8),
        # The rift's heart.
        reprise(MIX, (clover, scissors, pincer), (citadel, raiders, roundabout, battery), rocks(56, big=45, gap=0.1, speed=3.6, angle=-75)),
        # The Shrike Admiral and its lancers.
        level(boss(27, upgrades=6)),
    )
