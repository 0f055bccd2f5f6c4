"""Zone 15, the Moss Yards again. Zone 5's gunships, in pairs now, behind screens of lances, and siege
guns that keep watch over the second formation."""
from levels import *

MIX = Mix(passes=[LANCE, HUSK, SPITTER], seats=[LANCE, MORTAR, FOUNDRY], fire=HEAVY, watch=SIEGE)


def documents():
    return zone(
        15,
        # Sentries in a row.
        reprise(MIX, (sentries, pincer, rain), (convoy, battery, hive, citadel), rocks(40, big=35, gap=0.15, speed=3)),
        # Mortar stairs.
        reprise(MIX, (crests, sentries, zigzag), (stairway, spearhead, roundabout, battery), golden(44)),
        # The yards by night.
        reprise(MIX, (braid, corkscrew, comets), (battery, crown, raiders, citadel), rocks(46, big=40, gap=0.13, speed=3.3, angle=-90)),
        # Convoys crossing.
        reprise(MIX, (scissors, halo, arrowhead), (convoy, honeycomb, gears, battery), golden(46, speed=2.8)),
        # The foundry's fire.
        reprise(MIX, (sentries, weavers, scissors), (citadel, stairway, honeycomb, battery), rocks(52, big=45, gap=0.11, speed=3.5, angle=-100)),
        # The Sting Monarch and its drones.
        level(boss(22, hp=1300, upgrades=6)),
    )
