"""The steps that a level is made of. Each function gives a node of the level's template."""
from itertools import cycle, islice
from typing import NamedTuple

from .attacks import BOB
from .kinds import GUNSHIPS, SALVO
from .paths import CURL_IN, mirror, shift

CELL_WIDTH, CELL_HEIGHT = 0.75, 0.5  # as in EnemyHouseController


def _as_list(value):
    return value if isinstance(value, list) else [value]


def _named(prefix, nodes):
    return {f"{prefix}{number}": node for number, node in enumerate(nodes, 1)}


def _drops(items):
    """Spreads pickups evenly over the hit points of whoever carries them."""
    return {"arrItemDrop": sorted(set(items)),
            "arrHealthPercentDropItem": [1 - (i + 1) / len(items) for i in range(len(items))]}


# Flights

def stream(path, kinds, count=5, *, speed=2.6, gap=0.35, delay=0, hp=1, fire=None, patrol=None, turns=0, carries=None):
    """Enemies in single file along a path. A list of kinds is repeated to make up the count."""
    group = {"enemieIdsOnWave": list(islice(cycle(_as_list(kinds)), count)), "enemiesSameForWave": False,
             "startMoveNodesData": {"pathArray": path[1:], "delay": delay},
             "speedMove": speed, "rotationSpeed": 0.12, "moveOffset": gap, "HPMultiValue": hp, "numOfTurnaway": turns}
    if patrol:
        group["startMoveNodesData"]["pathArray"] = path[1:] + patrol[:1]
        group["endMoveNodesData"] = {"pathArray": patrol[1:], "isClosePath": True, "loopValue": -1}
    if fire:
        group |= {"maxBulletCanShoot": -1, "shootPercent": fire.percent, "shootUpdateTime": fire.period,
                  "shootStartDelay": fire.first, "BulletSpeedMultiValue": fire.speed}
    if carries == "power":
        group["dropMaxPowerItem"] = True
    elif carries == "ship":
        group["dropChangeShipItem"] = True
    elif carries == "upgrade":
        group["dropItemInfo"] = [{"enemyIndex": count - 1, "itemDropConfig": _drops(["Upgrade1"])}]
    elif carries:
        raise ValueError(f"nobody can carry '{carries}'")
    return {"position": path[0], "EnemyMoveController": group}


def together(*steps, speed=None):
    """Steps that run at the same time. The streams among them fly at `speed`, if that is given."""
    return {"WaveContainManager": {}, "EnemyMoveWaveController": speed and {"speedMove": speed},
            "children": _named("Part", steps)}


def later(seconds, step):
    """A flight that sets out so much later; for use in `together`."""
    if "EnemyMoveController" in step:
        step["EnemyMoveController"]["startMoveNodesData"]["delay"] += seconds
    for part in step.get("children", {}).values():
        later(seconds, part)
    return step


def _share(options, index, flights):
    """The options of one of several flights that act as one: they fire in turn, and only the first carries anything."""
    fire = options.get("fire")
    return options | {"carries": options.get("carries") if index == 0 else None, "fire": fire and fire._replace(
        period=fire.period * flights, first=fire.first + fire.period * index)}


def pair(path, kinds, count=5, *, lag=0, delay=0, **options):
    """A stream of `count` and, `lag` seconds later, its mirror image."""
    return together(stream(path, kinds, count, delay=delay, **_share(options, 0, 2)),
                    stream(mirror(path), kinds, count, delay=delay + lag, **_share(options, 1, 2)))


def abreast(path, kinds, lanes, count=1, *, spacing=1, sweep=0, wedge=0, delay=0, **options):
    """Streams side by side. Each sets out `sweep` seconds after the one on its left, and `wedge` after its inner one."""
    places = [lane - (lanes - 1) / 2 for lane in range(lanes)]
    return together(*(stream(shift(path, place * spacing), kinds, count, delay=delay + lane * sweep + abs(place) * wedge,
                             **_share(options, lane, lanes)) for lane, place in enumerate(places)))


class Seat(NamedTuple):
    slot: int
    letter: str
    x: float
    y: float  # from the top row, which a grid puts at the height `top`


def grid(formation, kinds, *attacks, enter=CURL_IN, hold=BOB, top=3.6, shielded=True, speed=4.5, gap=0.18, **options):
    """A formation, filled from both sides. Gunships come straight down, and keep their own rate of fire."""
    rows = [line.split()[::-1] for line in formation.strip().splitlines()]  # the game reads a row from the right
    cells = [(letter, ((len(row) - 1) / 2 - column) * CELL_WIDTH, -line * CELL_HEIGHT)
             for line, row in enumerate(rows) for column, letter in enumerate(row) if letter != "."]
    seats = [Seat(slot, *cell) for slot, cell in enumerate(cells)]
    middle = top - (len(rows) / 2 - 1) * CELL_HEIGHT
    kinds = _as_list(kinds)

    def kind(seat):
        return kinds[min(ord(seat.letter) - ord("a"), len(kinds) - 1)]

    def flight(path, wing, **options):
        group = stream(path, [kind(seat) for seat in wing], len(wing), **options)
        group["EnemyMoveController"] |= {"houseAssetPosition": [seat.slot for seat in wing], "moveSameTime": True}
        return group | {"position": shift(path, up=-middle)[0]}

    swarm = sorted((seat for seat in seats if kind(seat) not in GUNSHIPS), key=lambda seat: (-seat.y, abs(seat.x)))
    centre = [seat for seat in swarm if seat.x == 0]
    wings = [(path, wing) for path, wing in [
        (enter, [seat for seat in swarm if seat.x < 0 or seat in centre[::2]]),
        (mirror(enter), [seat for seat in swarm if seat.x > 0 or seat in centre[1::2]])] if wing]
    groups = [flight(path, wing, speed=speed, gap=gap, **_share(options, index, len(wings)))
              for index, (path, wing) in enumerate(wings)]
    for index, seat in enumerate(seat for seat in seats if kind(seat) in GUNSHIPS):
        fire = options.get("fire") and SALVO._replace(first=1.2 * index)
        groups.append(flight([(seat.x, 5.8), (seat.x, 5.4)], [seat], speed=1.3, **options | {"fire": fire, "carries": None}))

    house = {"mapRoot": "@", "canTakeDamOnFlyIn": not shielded, **hold,
             "StandData": ".".join(",".join(row).translate({ord("."): "0"}) for row in rows)}
    for attack in attacks:
        for field, value in attack(seats).items():
            house[field] = house.get(field, []) + value if isinstance(value, list) else value
    return {"position": [0, middle], "EnemyHouseController": house, "WaveContainManager": {},
            "children": _named("Wing", groups)}


# Events

def _event(kind, **fields):
    return {"WaveEvent": {"waveEvent": kind, **fields}}


def rocks(count=20, *, big=30, gap=0.35, speed=2.5, angle=-90):
    """A shower of rocks, `big` percent of them large."""
    return _event("CALLROCKATTACK", timeToNextAction=5 / speed, overrideRockAttackData=True, rockAttackData={
        "totalRock": count, "percentBigRock": big, "offsetRock": gap, "speedRock": speed, "angleRock": angle})


def gifts(count=6, *, gap=0.7, speed=1.8, angle=-90):
    """A shower of crates full of coins."""
    return _event("CALLGIFTATTACK", timeToNextAction=4 / speed, overrideGiftAttackData=True, giftAttackData={
        "totalGift": count, "offset": gap / 2, "speed": speed, "angle": angle})


def golden(coins=30, *, seconds=10, speed=2):
    """The golden enemy, which loses a coin to every hit."""
    return _event("CALLGOLDATTACK", goldAttackData={"maxCoin": coins, "maxTime": seconds, "speed": speed})


def call(*templates, seconds):
    """Objects of any kind, given as (template, x, y), which stay for so many seconds."""
    objects = [{"extends": template, "position": [x, y]} for template, x, y in templates]
    return _event("CALLOBJECT", object2Call="@Called", timeToNextAction=seconds) | {
        "children": {"Called": {"active": False, "children": _named("Object", objects)}}}


def capsule(x=0, *, seconds=9):
    """A warp capsule let go at the top of the field at `x`, which drifts down: the ship that takes it keeps it."""
    return call(("templates/pickups/drifting_capsule", x, 5.4), seconds=seconds)


def urchins(*places, seconds=14):
    """Crystal stars that hang at each (x, y) for so many seconds, and wound the ship that touches them."""
    return call(*(("templates/enemies/shard_urchin", x, y) for x, y in places), seconds=seconds)


def drag_ship(*, height=2.6, leftward=False, each_way=6):
    """A hauler drags a captured ship across the field and back, `each_way` seconds a crossing. Shot down, it frees
    the ship, which then fights beside the player for a while."""
    ends = [[-3.8, height], [3.8, height]]
    start, end = ends[::-1] if leftward else ends
    step = call(("templates/enemies/drag_ship", 0, 0), seconds=2 * each_way + 1.5)
    step["children"]["Called"]["children"]["Object1"]["EnemyDragShipController"] = {
        "startPoint": start, "endPoint": end, "timeMove": each_way}
    return step


def laser_frame(x=0, y=1.6, *, seconds=30):
    """Four corners strung on a laser, which spin and then lunge one by one at the ship for so many seconds."""
    return call(("templates/enemies/laser_frame", x, y), seconds=seconds)


def boss(zone, *, mini=False, hp=None, upgrades=0):
    """A zone's boss. It is a main wave, or the first step of one. Giving `hp` also switches slow motion off."""
    fields = {"BossZoneID": zone, "bossType": "MINIBOSS" if mini else "BIGBOSS", "delayShow": 1}
    if hp:
        fields |= {"overrideBossInfor": True, "BossHP": hp}
    if upgrades:  # all within the first quarter of its hit points, while they are still of use
        fields["dropItemConfig"] = {"arrItemDrop": ["Upgrade1"], "arrHealthPercentDropItem": [
            0.99 - 0.25 * (i / upgrades) ** 1.5 for i in range(upgrades)]}
    return _event("CALLBOSSSTART", **fields)


def timeline_boss(name, *, hp=300, seconds=1):
    """A boss that flies by itself, called as an object: resources/Veldspur/Prefabs/Boss_new/`name`. It takes `hp`
    times the difficulty, and ends its wave `seconds` after it has fled and the enemies that it dropped are gone."""
    return _event("CALLOBJECT", object2Call="@Boss", BossHP=hp, timeToNextAction=seconds) | {
        "children": {"Boss": {"extends": f"resources/Veldspur/Prefabs/Boss_new/{name}", "active": False}}}


# Waves and levels

def wave(*steps, only_from="easy"):
    """A main wave: steps played one after another. `only_from` "normal" or "hard" keeps it out of easier games."""
    rank = ["easy", "normal", "hard"].index(only_from)
    return {"WaveCount": {"excludeEasy": rank > 0, "excludeNormal": rank > 1}, "children": _named("Step", steps)}


def level(*waves, upgrades=0, wingmen=2):
    """Main waves, and how many weapon upgrades and wingman pickups are spread over their enemies."""
    return {"WaveSpawnManager": {"Item_Upgrade_Number": upgrades, "RandomRange": 1, "WS_Num": wingmen,
                                 "showTextWaveCount": len(waves) > 1}, "children": _named("Wave", waves)}


def zone(number, *levels):
    """The documents of a zone's six levels, named as data/level_database.py lists them."""
    if len(levels) != 6:
        raise ValueError(f"zone {number} has {len(levels)} levels, not 6")
    return {f"Level_{number}-{place}": tree for place, tree in enumerate(levels, 1)}
