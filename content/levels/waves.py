"""Named set pieces. Each takes its kinds, and any option of the step that it is built on."""
from .attacks import *
from .formations import *
from .nodes import *
from .paths import *


def _piece(step, shape, *attacks, **defaults):
    return lambda kinds, *more, **options: step(shape, kinds, *attacks, *more, **defaults | options)


# Passes
pincer = _piece(pair, SWOOP, count=4)
scissors = _piece(pair, SLASH, count=4, speed=3, lag=0.2)
fountain = _piece(pair, HOOK, count=5, speed=3)
braid = _piece(pair, RIPPLE, count=5, lag=0.6)
ambush = _piece(pair, RISE, count=4, speed=3.4)
rain = _piece(abreast, DROP, lanes=5, count=2, gap=1.1, speed=2.2, sweep=0.35)
arrowhead = _piece(abreast, DROP, lanes=5, spacing=0.7, wedge=0.25, speed=2.4)
zigzag = _piece(pair, ZIGZAG, count=5, speed=3, lag=0.8)
comets = _piece(pair, COMET, count=3, speed=4.2, gap=0.3, lag=1.2)
crests = _piece(pair, CREST, count=6, speed=2.8, lag=0.5)
corkscrew = _piece(stream, CORKSCREW, count=10, speed=3.2, gap=0.3)
curtain = _piece(abreast, DROP, lanes=7, spacing=0.75, speed=1.5)  # no way round: shoot a hole in it
lances = _piece(abreast, DART_LANE, lanes=4, spacing=1.3, sweep=0.7, speed=9)  # for darts: each warns, then dashes
crossbows = _piece(pair, DART_CROSS, count=3, gap=1.2, lag=0.6, speed=8)

# Patrols
halo = _piece(stream, CROSS[:1], count=10, gap=0.4, patrol=ORBIT)
weavers = _piece(stream, CROSS[:1], count=8, gap=0.55, patrol=BOW_TIE)
clover = _piece(stream, CROSS[:1], count=8, gap=0.5, patrol=CLOVER)
sentries = _piece(stream, DESCEND, count=2, gap=2.8, speed=1.5, patrol=SENTRY)

# Formations
phalanx = _piece(grid, BLOCK, enter=CROSS_IN, hold=SWAY)
hawks = _piece(grid, VEE, dive("a"), enter=SIDE_IN)
roundabout = _piece(grid, RING, carousel("a"), enter=LOOP_IN, hold=STILL)
gears = _piece(grid, TWIN_RINGS, carousel("a", 4), carousel("b", 4), hold=STILL, top=3)
raiders = _piece(grid, COLUMNS, raid(RAID, "a", count=4), hold=STILL)
hive = _piece(grid, CHECKER, enter=LOOP_IN, hold=SWARM)
convoy = _piece(grid, ESCORT, enter=DESCEND, hold=MARCH, speed=3, gap=0.3)
spearhead = _piece(grid, SPEAR, dive("a", count=2), enter=CROSS_IN, hold=ROCK)
stairway = _piece(grid, STAIRS, raid(FEINT, "a", count=2), enter=SIDE_IN, hold=STILL)
crown = _piece(grid, CROWN, peel_off(BOW_TIE, "b"), enter=LOOP_IN, hold=STILL)
honeycomb = _piece(grid, HONEYCOMB, hunt("b", count=2), enter=CURL_IN, hold=SHUFFLE)
citadel = _piece(grid, CITADEL, pounce("a"), last_stand("c"), enter=CROSS_IN, hold=STILL, top=3.4)
battery = _piece(grid, BATTERY, enter=CROSS_IN, hold=BOB, top=3.4)


def mines(*lanes):
    """Star mines that sink on to the field at those x, and burst."""
    return call(*(("templates/showers/star_mine", x, 5.6) for x in lanes), seconds=4)
