"""The two maps. Places are in canvas pixels from the middle of the bottom edge."""
import random

ZONES = 20
FIRST_NODE = 220  # clear of the tab bar
HEADROOM = 720    # above the last node

# A zone's six nodes: across to the right, and back to its boss.
ZONE = [(-120, 0), (60, 16), (250, 40), (140, 204), (-36, 216), (-220, 240)]
ZONE_HEIGHT = 500
BOSS_STEP = 290  # in boss mode
BOSS_X = 70      # either side of the middle: the widest boss's picture keeps clear of the offer at the top right
PLANETS = ["planet_ringed", "planet_green", "planet_violet", "planet_blue"]
# Each boss's picture on the maps, by its number: the body of its own drawing.
BOSS_ART = {1: "boss/body", 2: "boss2/bastion", 3: "boss3/prism", 4: "boss_keep/body", 5: "boss_seer/body", 6: "boss6/body",
            7: "boss7/body", 8: "boss8/body", 9: "boss/seraph_body", 10: "boss/drevalon_shell", 11: "snake/head",
            12: "mid_autumn/body", 13: "halloween/body", 14: "soccer/body"} | {
    number: f"boss{number}/body" for number in (15, 17, 18, 19, 22, 23, 24, 25, 26, 27, 28, 29)}
# The boss that waits at the end of each zone of the campaign, and the boss of each level of boss mode.
CAMPAIGN_BOSSES = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 17, 18, 19, 22, 23, 24, 25, 27, 29]
BOSS_MODE_BOSSES = [1, 2, 3, 4, 11, 12, 13, 14, 15, 17, 18, 19, 22, 23, 24, 25, 26, 27, 28, 29]


def portrait(boss, level, mode, x, y, scale):
    return {"extends": "templates/map/boss_portrait", "position": [x, y], "scale": scale,
            "Image": {"sprite": f"art/{BOSS_ART[boss]}"}, "ChangeBossUISprite": {"modeGame": mode, "level": level}}


def scenery(height):
    """A planet at alternate edges, and rocks strewn between."""
    dice = random.Random(height)
    things = {}
    for index, y in enumerate(range(660, height, ZONE_HEIGHT)):
        planet = PLANETS[index % len(PLANETS)]
        things[f"Planet{index}"] = {"position": [-340 if index % 2 else 310, y - 40 * (index % 2)], "scale": 0.5 if planet == "planet_blue" else 0.8,
                                    "Image": {"sprite": f"art/space/{planet}", "color": "#c4c8e0"}}
    for index, y in enumerate(range(160, height, 130)):
        things[f"Rock{index}"] = {"position": [dice.randint(-340, 340), y], "rotation": dice.randint(0, 359), "scale": round(dice.uniform(0.3, 0.7), 2),
                                  "Image": {"sprite": f"art/space/rock_{index % 3 + 1}", "color": "#9a9cc0"}}
    return things


def level_map(nodes, portraits, **fields):
    height = max(node["position"][1] for node in nodes.values()) + HEADROOM
    return {"extends": "templates/map/map", "LevelMap": {"warpList": [f"@{name}" for name in nodes], **fields},
            "children": {"@Content": {"Rect": {"size": [0, height]}}, "@Scenery": {"children": scenery(height)},
                         "@Portraits": {"children": portraits}, "@Nodes": {"children": nodes}}}


def campaign():
    nodes, portraits = {}, {}
    for level in range(ZONES * len(ZONE)):
        zone, place = divmod(level, len(ZONE))
        x, y = ZONE[place][0], FIRST_NODE + zone * ZONE_HEIGHT + ZONE[place][1]
        is_boss = place == len(ZONE) - 1
        nodes[f"Level{level + 1}"] = {"extends": f"templates/map/{'boss_node' if is_boss else 'node'}", "position": [x, y]}
        if is_boss:
            portraits[f"Portrait{zone + 1}"] = portrait(CAMPAIGN_BOSSES[zone], level, "MISSION", x, y + 92, 0.4)
    map = level_map(nodes, portraits, shownAtStart=11)
    # Where the road ends, our other games.
    top = max(node["position"][1] for node in nodes.values())
    map["children"]["@Origin"] = {"children": {"MoreGames": {"extends": "templates/promotion/panel", "position": [0, top + 320],
                                                             "MoreGamePanel": {"type": "SceneChoose"}}}}
    return map


def boss_mode():
    places = [(BOSS_X if level % 2 else -BOSS_X, FIRST_NODE + 30 + level * BOSS_STEP) for level in range(ZONES)]
    map = level_map({f"Boss{level + 1}": {"extends": "templates/map/boss_mode_node", "position": [x, y]} for level, (x, y) in enumerate(places)},
                    {f"Portrait{level + 1}": portrait(BOSS_MODE_BOSSES[level], level, "BOSS_MODE", x, y + 116, 0.55) for level, (x, y) in enumerate(places)},
                    shownAtStart=3, isBossMode=True)
    # Each node shows the ship that its boss is flown with, and the marker's ship would cover the boss.
    map["children"]["@Ship"] = {"active": False}
    return map


def documents():
    return {"campaign": campaign(), "boss_mode": boss_mode()}
