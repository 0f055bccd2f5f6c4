"""The crystal panel as a popup of its own, over any screen."""
from shop import crystal


def documents():
    node, fields = crystal.page([640, 820])
    return {"InappPanel": {
        "extends": "templates/popups/base_box",
        "InappPanel": {**fields, "mainPanel": "@Panel", "vipDetailView": "@Vip"},
        "children": {"Panel": {"Image": {"size": [700, 1060]}, "position": [0, -40], "children": {
            "@Title": {"children": {"Label": {"UILocalize": {"key": "s_PackCrystals"}}}},
            "Vip": {"extends": "templates/rewards/vip_strip", "position": [0, 386]},
            "CrystalList": {**node, "position": [0, -80]},
        }}},
    }}
