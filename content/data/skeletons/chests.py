"""The chests that the reward view opens, one for each kind. Each is a body, a lid on its hinge, a lock and its lights,
and they all move alike:
- "appear": it lands, squashes and settles, as the view drops it in;
- "idle": closed, it breathes and its trim glints;
- "open": the lock shakes and springs off, the lid flies back on its hinge and light bursts out;
- "opened": the lid hangs open and the light pulses;
- "pop": a flash from inside as a card leaves, played on track 1 over the rest.
Their events "open" and "card" are for the sounds of the lid and of each card after the first."""

# Pixels to a unit of the drawings (content/art/chests), so that the bigger kinds are the dearer ones; the light's
# colour; and the lid's colour when it shows its inside.
KINDS = {
    "box": (2.0, "#b8d4ff", "#8c96ac"),
    "normal": (2.25, "#5cb8ff", "#8aa6e6"),
    "epic": (2.35, "#5dff8a", "#8ac08a"),
    "legend": (2.45, "#ffc531", "#b08ad8"),
    "universe": (2.55, "#3fe6ff", "#7a78c8"),
}

CRESTED = {"legend", "universe"}  # their lids wear a crest, which folds away behind them as they open
BOTTOM = 50  # of the body, below the seam of body and lid
HINGE = 44   # of the lid, above the seam
MOUTH = 2.5  # the inside is drawn at this size for every kind


def alpha(color, a):
    return color + f"{round(a * 255):02x}"


def skeleton(kind, px, light, inside):
    glow, lid_open = alpha(light, 0.3), [0, -(HINGE - 10) * px]
    bones = {
        "Root": {},
        "Glow": {"parent": "Root", "position": [0, 10 * px], "scale": [2.6 * px, 2.2 * px], "sprite": "art/effects/glow",
                 "additive": True, "color": glow},
        "Base": {"parent": "Root", "position": [0, -BOTTOM * px]},
        "Mouth": {"parent": "Body", "scale": [px / MOUTH, px / MOUTH], "sprite": "art/chests/mouth"},
        "Beam": {"parent": "Body", "position": [0, 30 * px], "scale": [1.5 * px, 1.5 * px], "sprite": "art/effects/glow",
                 "additive": True, "color": alpha(light, 0)},
        "Body": {"parent": "Base", "position": [0, BOTTOM * px], "sprite": f"art/chests/{kind}_body"},
        "Hinge": {"parent": "Body", "position": [0, HINGE * px]},
        **({"Crest": {"parent": "Hinge", "sprite": f"art/chests/{kind}_crest"}} if kind in CRESTED else {}),
        "Lid": {"parent": "Hinge", "sprite": f"art/chests/{kind}_lid"},
        "Lock": {"parent": "Body", "position": [0, -2 * px], "sprite": f"art/chests/{kind}_lock"},
        "Flash": {"parent": "Body", "position": [0, 6 * px], "scale": [2.2 * px, 1.2 * px], "sprite": "art/effects/glow",
                  "additive": True, "color": "#ffffff00"},
        "GlintLid": {"parent": "Lid", "position": [-38 * px, -14 * px], "sprite": "art/effects/glint",
                     "additive": True, "active": False},
        "GlintBody": {"parent": "Body", "position": [40 * px, -38 * px], "sprite": "art/effects/glint",
                      "additive": True, "active": False},
    }
    pulse = lambda low, high, length: [[0, alpha(light, low)], [length / 2, alpha(light, high)], [length, alpha(light, low)]]
    twinkle = lambda at: [[0, [0, 0]], [at, [0, 0]], [at + 0.2, [0.7, 0.7]], [at + 0.45, [0, 0]]]
    open_pose = {
        "Hinge": {"position": [[0, lid_open]]},
        "Lid": {"scale": [[0, [1.04, -0.8]]], "color": [[0, inside]]},
        "Lock": {"scale": [[0, [0, 0]]]},
        "Crest": {"scale": [[0, [1, 0]]]},
    }
    animations = {
        "appear": {"duration": 0.75, "keys": {
            "Base": {"scale": [[0, [1, 1]], [0.4, [1, 1]], [0.5, [1.12, 0.86], "OutQuad"], [0.62, [0.96, 1.05]], [0.75, [1, 1]]]},
            "Glow": {"color": [[0, alpha(light, 0)], [0.75, glow]]},
        }},
        "idle": {"duration": 2.4, "keys": {
            "Base": {"scale": [[0, [1, 1]], [1.2, [1.015, 0.985]], [2.4, [1, 1]]]},
            "Glow": {"color": pulse(0.3, 0.5, 2.4)},
            "GlintLid": {"active": [[0, True]], "scale": twinkle(0.4), "rotation": [[0, 0], [2.4, 90]]},
            "GlintBody": {"active": [[0, True]], "scale": twinkle(1.5), "rotation": [[0, 0], [2.4, -90]]},
        }},
        "open": {"duration": 0.6, "keys": {
            "Lock": {"rotation": [[0, 0], [0.04, 12], [0.08, -12], [0.12, 10], [0.16, 0]],
                     "position": [[0, [0, 0]], [0.16, [0, 0]], [0.34, [0, 30 * px], "OutQuad"]],
                     "scale": [[0, [1, 1]], [0.16, [1.2, 1.2]], [0.34, [0, 0], "InQuad"]]},
            "Hinge": {"position": [[0, [0, 0]], [0.14, [0, 0]], [0.36, lid_open, "OutBack"]]},
            "Lid": {"scale": [[0, [1, 1]], [0.14, [1, 1]], [0.36, [1.04, -0.8], "OutBack"]],
                    "rotation": [[0, 0], [0.14, 0], [0.3, -5], [0.45, 0]],
                    "color": [[0, "#ffffff"], [0.2, "#ffffff"], [0.26, inside]]},
            "Crest": {"scale": [[0, [1, 1]], [0.14, [1, 1]], [0.2, [1, 0]]]},
            "Base": {"scale": [[0, [1, 1]], [0.14, [1.08, 0.9]], [0.3, [0.97, 1.05]], [0.45, [1, 1]]]},
            "Flash": {"color": [[0, "#ffffff00"], [0.18, "#ffffff00"], [0.24, "#ffffffff"], [0.6, "#ffffff00"]]},
            "Beam": {"scale": [[0, [1, 0]], [0.18, [1, 0]], [0.4, [1, 2.4], "OutQuad"]],
                     "color": [[0, alpha(light, 0)], [0.18, alpha(light, 0)], [0.3, alpha(light, 0.9)]]},
            "Glow": {"color": [[0, glow], [0.3, alpha(light, 0.9)]]},
        }, "events": [[0.16, "open"]]},
        "opened": {"duration": 1.6, "keys": open_pose | {
            "Hinge": {"position": [[0, lid_open], [0.8, [lid_open[0], lid_open[1] + 2 * px]], [1.6, lid_open]]},
            "Beam": {"scale": [[0, [1, 2.4]], [0.8, [1.1, 2.6]], [1.6, [1, 2.4]]],
                     "color": pulse(0.9, 0.65, 1.6)},
            "Glow": {"color": pulse(0.9, 0.6, 1.6)},
            "GlintBody": {"active": [[0, True]], "scale": twinkle(0.6), "rotation": [[0, 0], [1.6, -90]]},
        }},
        "pop": {"duration": 0.35, "keys": {
            "Flash": {"color": [[0, "#ffffff00"], [0.06, "#ffffffdd"], [0.35, "#ffffff00"]]},
        }, "events": [[0, "card"]]},
    }
    for clip in animations.values():
        if "Crest" not in bones:
            clip["keys"].pop("Crest", None)
    return {"class": "SkeletonData", "bones": bones, "animations": animations}


def documents():
    return {f"chest_{kind}": skeleton(kind, *values) for kind, values in KINDS.items()}
