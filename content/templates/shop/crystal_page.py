"""The shop's Crystal tab: the crystal panel in place of the list of rows."""
from shop import crystal


def documents():
    node, fields = crystal.page([640, 820])
    return {"crystal_page": {
        "abstract": True, "Rect": {"size": [640, 820]},
        "InappPanel": {**fields, "isStack": False, "isAnim": False},
        "children": {"CrystalList": node},
    }}
