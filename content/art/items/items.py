"""The item pictures of reward cells, which show a picture at its own size times a scale by the item's kind: each is
its icon at the size that brings it to about 60 pixels there, so that crystals, coins and cards stand alike."""

SHOWN = 60  # canvas pixels

# icon, the scale of its kind in a reward cell
ICONS = [
    ("upgrade", 0.3), ("crystal", 0.3), ("bomb", 0.3), ("pow", 0.3), ("shield", 0.3), ("energy", 0.3),
    ("unlimited", 0.3), ("ship_card", 0.8), ("wingman_card", 0.8), ("universe_key", 0.6), ("endless_ticket", 0.6),
    ("crate", 0.7), ("coins", 0.6), ("random_ship_card", 0.95), ("random_wingman_card", 0.95), ("treasure_key", 1),
    ("premium_card", 0.3), ("video_chest", 0.3), ("gift", 0.3), ("random_ticket", 0.3), ("ship_chest", 0.3),
    ("wingman_chest", 0.3), ("supply_chest", 0.3),
]


def documents():
    return {icon: {"extends": f"art/icons/{icon}", "size": [round(SHOWN / scale)] * 2} for icon, scale in ICONS}
