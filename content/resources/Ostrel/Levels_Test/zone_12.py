"""Zone 12, the Ember Drift again. Zone 2's speed with lances in every pass: the cutters snipe now. Seekers sow homing
seeds from the passes, refractors sit at the heart of the formations, and bastions keep watch over the second."""
from levels import *

MIX = Mix(passes=[SHARD, LANCE, SEEKER], seats=[LANCE, SHARD, REFRACTOR], fire=STEADY, hp=0.8, watch=BASTION)


def documents():
    return zone(
        12,
        # Comets over a spearhead.
        reprise(MIX, (comets, zigzag, scissors), (spearhead, roundabout, hive, battery), rocks(40, big=30, gap=0.15, speed=3.2, angle=-75)),
        # Zigzags and stairs.
        reprise(MIX, (zigzag, fountain, comets), (stairway, hawks, raiders, citadel), golden(42, speed=2.8)),
        # Corkscrews, and the Lantern Empress lighting up the drift.
        reprise(MIX, (corkscrew, crests, rain), (phalanx, honeycomb, gears, battery), boss(12, hp=450)),
        # Scissors and a crown.
        reprise(MIX, (scissors, clover, zigzag), (crown, spearhead, stairway, citadel), golden(44, speed=3)),
        # The drift's last blaze.
        reprise(MIX, (comets, weavers, arrowhead), (convoy, stairway, roundabout, battery), rocks(50, big=40, gap=0.12, speed=3.5, angle=-70)),
        # The Quad Warden strings its robots round the ship.
        level(boss(17, hp=1050, upgrades=6)),
    )
