"""Zone 17, the Brass Vaults again. Zone 7's raiders, faster, and the golden enemy guarded by lances, and
stalkers that hunt from up high over the second formation."""
from levels import *

MIX = Mix(passes=[SHARD, REAPER, BLOOM], seats=[LANCE, REAPER, MORTAR], fire=HEAVY, watch=STALKER)


def documents():
    return zone(
        17,
        # Raids on the strongroom.
        reprise(MIX, (pincer, comets, rain), (raiders, stairway, hive, battery), golden(48, seconds=12, speed=3)),
        # Swoopers.
        reprise(MIX, (scissors, crests, zigzag), (raiders, spearhead, crown, citadel), rocks(46, big=35, gap=0.13, speed=3.3, angle=-70)),
        # Gold under guard.
        reprise(MIX, (corkscrew, fountain, arrowhead), (convoy, honeycomb, gears, battery), golden(50, seconds=12, speed=3.2)),
        # The vault doors.
        reprise(MIX, (weavers, ambush, scissors), (stairway, hawks, raiders, citadel), rocks(50, big=40, gap=0.12, speed=3.4, angle=-110)),
        # The last vault.
        reprise(MIX, (clover, braid, comets), (crown, raiders, stairway, battery), golden(52, seconds=12, speed=3.4)),
        # The Clockwork Hydra reaches out with its six hands.
        level(boss(24, hp=1500, upgrades=6)),
    )
