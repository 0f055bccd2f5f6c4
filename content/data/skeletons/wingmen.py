"""Every wingman hovers on one flame, with a hull of its own."""

IDLE = {"keys": {
    "Hull": {"position": [[0, [0, 0]], [0.3, [0, 3]], [0.6, [0, 0]]]},
    "Flame": {"scale": [[step / 20, [1, 0.85 if step % 2 else 1]] for step in range(13)]}}}


def documents():
    return {f"wingman_{id}": {"class": "SkeletonData", "animations": {"idle": IDLE}, "bones": {
        "Root": {},
        "Nozzle": {"parent": "Hull", "position": [0, -24], "scale": [0.55, 0.55]},
        "Flame": {"parent": "Nozzle", "sprite": "art/ships/engine_flame"},
        "Hull": {"parent": "Root", "sprite": f"art/wingmen/wingman_{id}"}}} for id in range(7)}
