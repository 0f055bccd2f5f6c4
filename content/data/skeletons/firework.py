"""A firework for the interface. Its shell smoulders on the ground in "idle"; in "action" it climbs, bursts into a ring
of stars that drift out, droop and fade, and leaves a soft flash behind. Lengths are canvas pixels."""

import math

STARS = 12
CLIMB = 0.45    # seconds for the shell to reach the top
TOP = 135       # where it bursts, above its launch
REACH = 78      # how far the stars fly out
DROOP = 22      # how far they sink as they fade
FADE = 1.5      # seconds from launch until the stars are out
COLOURS = ["#ffc531", "#ff6ad5", "#3fe6ff", "#5dff8a"]  # by star, round the ring


def alpha(color, a):
    return color + f"{round(a * 255):02x}"


def star(i):
    turn = 360 * i / STARS
    out = [-math.sin(math.radians(turn)) * REACH, math.cos(math.radians(turn)) * REACH]
    color = COLOURS[i % len(COLOURS)]
    bone = {"parent": "Burst", "rotation": turn, "sprite": "art/effects/firework_spark", "additive": True, "active": False}
    keys = {
        "active": [[0, False], [CLIMB, True]],
        "position": [[CLIMB, [0, 0]], [CLIMB + 0.55, out, "OutCubic"], [FADE, [out[0], out[1] - DROOP], "InQuad"]],
        "scale": [[CLIMB, [0.3, 0.3]], [CLIMB + 0.3, [1.4, 1.7], "OutQuad"], [FADE, [0.8, 0.7]]],
        "color": [[CLIMB, "#ffffff"], [CLIMB + 0.25, color], [FADE - 0.4, color], [FADE, alpha(color, 0)]],
    }
    return f"Star{i}", bone, keys


def documents():
    bones = {
        "Root": {},
        "Flash": {"parent": "Root", "position": [0, TOP], "scale": [3.2, 3.2], "sprite": "art/effects/glow",
                  "additive": True, "color": "#ffe08a00"},
        "Shell": {"parent": "Root", "scale": [0.5, 0.5], "sprite": "art/effects/glow", "additive": True, "color": "#ffc531"},
        "Spark": {"parent": "Shell", "sprite": "art/effects/glint", "additive": True},
        "Tail": {"parent": "Shell", "position": [0, -30], "scale": [2.4, 2.4], "sprite": "art/effects/firework_spark",
                 "additive": True, "color": "#ffe08a", "active": False},
        "Burst": {"parent": "Root", "position": [0, TOP]},
    }
    action = {
        "Shell": {"position": [[0, [0, 0]], [CLIMB, [0, TOP], "OutQuad"]],
                  "scale": [[0, [1, 1]], [CLIMB - 0.05, [0.7, 1.3]], [CLIMB, [0, 0]]]},
        "Tail": {"active": [[0, True], [CLIMB, False]]},
        "Flash": {"color": [[CLIMB, "#ffe08a00"], [CLIMB + 0.08, "#ffe08ad0"], [CLIMB + 0.6, "#ff6ad500"]]},
    }
    for i in range(STARS):
        name, bone, keys = star(i)
        bones[name] = bone
        action[name] = keys
    idle = {
        "Shell": {"scale": [[0, [1, 1]], [0.3, [1.25, 1.25]], [0.6, [1, 1]]],
                  "color": [[0, "#ffc531"], [0.3, "#ffe08a"], [0.6, "#ffc531"]]},
        "Spark": {"rotation": [[0, 0], [0.6, 90]], "scale": [[0, [0.6, 0.6]], [0.3, [1, 1]], [0.6, [0.6, 0.6]]]},
    }
    return {"firework": {"class": "SkeletonData", "bones": bones,
                         "animations": {"idle": {"keys": idle}, "action": {"duration": FADE + 0.1, "keys": action}}}}
