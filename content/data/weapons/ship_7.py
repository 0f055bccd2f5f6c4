"""The Blossom: arcs that open wider and follow each other faster."""
from arsenal import database
from arsenal.cannons import gun, pace, straight


def weapons(power):
    return [gun("RainbowCannon", None, pace(7, power), straight(8.5 + 0.1 * power), rainbowPrefab="templates/player/shots/arc",
                maxSize=0.5 + 0.03 * power, lifeTime=1.05, shotsound="sound/player/arc")]


def documents():
    return database(7, weapons)
