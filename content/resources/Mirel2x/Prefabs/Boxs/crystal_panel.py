"""The crystal panel as a popup of its own, over any screen."""
from shop import crystal


def documents():
    node, fields = crystal.page([640, 900])
    return {"InappPanel": {
        "extends": "templates/popups/base_box",
        "InappPanel": {**fields, "mainPanel": "@Panel"},
        "children": {"Panel": {"Image": {"size": [700, 1060]}, "position": [0, -40], "children": {
            "@Title": {"children": {"Label": {"UILocalize": {"key": "s_PackCrystals"}}}},
            "CrystalList": {**node, "position": [0, -40]},
        }}},
    }}
