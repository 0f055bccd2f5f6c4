"""What a formation does once it is seated: how it holds, and who leaves it to attack.

An attack names its seats by their letter in the picture, and takes `count` of them, spread evenly, or else all.
"""
import math


def _hold(rule, seconds, **fields):
    return {"_MoveOnHouseRule": rule, "timeMove": seconds, "_MoveOnHouseEase": "InOutSine", **fields}


STILL = {"_MoveOnHouseRule": "NOTMOVE"}
BOB = _hold("STAYANDJUMP", 1.6)
BREATHE = _hold("TWOPARTX", 1.8)  # the halves part sideways; for up to six cells
PULSE = _hold("TWOPARTY", 1.4)  # the upper and lower halves part
FLUTTER = _hold("WAVEJUMP", 0.9)
SWARM = _hold("RANDOM", 1.5)
SWAP = _hold("SWITCH", 2.5)
SHUFFLE = _hold("RANDOMSWITCH", 2.5)
WHEEL = {"_MoveOnHouseRule": "AROUND"}
SWAY = _hold("MOVEX", 1, _MoveOnHouseEase="Linear", MoveOn_StartOffset=[0.3, 0])
MARCH = _hold("MOVEX", 1.4, _MoveOnHouseEase="Linear", MoveOn_StartOffset=[0.9, 0])  # for up to five cells
ROCK = _hold("MOVEXY", 1, MoveOn_StartOffset=[0.4, -0.6], MoveOn_EndOffset=[-0.4, -0.6])


def _pick(seats, letter, count=None):
    chosen = [seat for seat in seats if seat.letter == letter]
    if not chosen:
        raise ValueError(f"the formation has no seat '{letter}'")
    count = min(count or len(chosen), len(chosen))
    return [chosen[(2 * i + 1) * len(chosen) // (2 * count)] for i in range(count)]


def _chase(letter, count, every, time_move, jump):
    def attack(seats):
        chosen = _pick(seats, letter, count)
        return {"chaseEase": "InOutSine", "flyOutsChase": [
            {"EnemyIndex": seat.slot, "StartTime": i * every / len(chosen), "DelayTime": every, "TimeMove": time_move,
             "jumpOnStartMov": jump} for i, seat in enumerate(chosen)]}
    return attack


def dive(letter="a", count=2, every=3, seconds=1.8):
    """Straight at where the ship is, and back."""
    return _chase(letter, count, every, seconds, jump=False)


def pounce(letter="a", count=2, every=3, speed=3):
    """In an arc on to where the ship is, and back."""
    return _chase(letter, count, every, speed, jump=True)


def hunt(letter="a", count=1, every=3, seconds=2.5, speed=2):
    """After the ship wherever it goes, for so many seconds."""
    return lambda seats: {"flyOutsFollow": [
        {"enemyIndex": seat.slot, "delayPerLoopTime": every + i, "followTime": seconds, "speedMove": speed}
        for i, seat in enumerate(_pick(seats, letter, count))]}


def last_stand(letter="a", health=0.5):
    """Pounces once it is down to that fraction of its hit points."""
    return lambda seats: {"hpChase": health, "listEnemyChaseByHP": [seat.slot for seat in _pick(seats, letter)]}


# The next three move their enemies for good, so they go with the hold STILL.

def raid(path, letter="a", count=2, speed=3, gap=1):
    """Along a path and back to the seat, over and over. Seats on the right fly it mirrored."""
    return lambda seats: {"_FallOutMode": "ByPath", "flyOuts": [
        {"startPosID": [seat.slot], "speedMove": speed,
         "pathData": {"pathArray": path, "flipX": seat.x > 0, "delay": 1 + i * gap, "loopValue": -1}}
        for i, seat in enumerate(_pick(seats, letter, count))]}


def peel_off(circuit, letter="a", speed=2.5, gap=0.5):
    """One after another on to a circuit."""
    return lambda seats: {"_FallOutMode": "ByPathLoop", "flyOuts": [
        {"startPosID": [seat.slot for seat in _pick(seats, letter)], "speedMove": speed, "delayPerEnemy": gap,
         "pathData": {"pathArray": circuit, "isClosePath": True, "loopValue": -1}}]}


def carousel(letter="a", seconds=6, turn_after=0):
    """Round and round through each other's seats, changing direction every `turn_after` laps if that is given."""
    def attack(seats):
        ring = _pick(seats, letter)
        x, y = (sum(axis) / len(ring) for axis in zip(*((seat.x, seat.y) for seat in ring)))
        ring.sort(key=lambda seat: -math.atan2(seat.y - y, seat.x - x))
        return {"listEnemyMoveInHouse": [{"enemies": [seat.slot for seat in ring], "speedMove": seconds,
                                          "rotate": turn_after > 0, "numberLoop": turn_after}]}
    return attack
