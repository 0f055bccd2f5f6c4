"""The root's pack registry: a controller for each pack that the catalogue names."""
import shop


def documents():
    return {"packs": {
        "PackController": {"packs": [f"@{pack}" for pack in shop.PACKS]},
        "children": {pack: {"PackBase": {"typePack": pack}} for pack in shop.PACKS},
    }}
