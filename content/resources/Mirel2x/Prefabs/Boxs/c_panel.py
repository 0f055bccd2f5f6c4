"""The cheat panel: two numbers and a grid of buttons."""

CHEATS = {
    "Speed": "OnClickSpeed", "Coins": "OnClickGold", "Crystals": "AddDiamod", "Energy": "AddEnergy(100)",
    "All levels": "OnClickUnlockAll", "Hard track": "OnClickUnlockLevelHard", "All ships": "OnFullShip",
    "Level, mode": "ApplyLevelModeHack", "Boss level": "ApplyHackBoss5", "Ship cards": "ApplyHackCardShip",
    "Wing cards": "ApplyHackCardMS", "Ship wilds": "ApplyHackCardShipAll", "Wing wilds": "ApplyHackCardMSAll",
    "VIP points": "ApplyHackVipPoint", "Close": "OnClickClose",
}


def field(x, hint):
    return {"extends": "templates/ui/input_field", "position": [x, 270], "Image": {"size": [280, 72]},
            "children": {"Placeholder": {"Text": {"text": hint}}}}


def button(label, operation):
    return {"extends": "templates/ui/button", "Image": {"size": [196, 96]}, "Button": {"onClick": operation},
            "children": {"Label": {"Text": {"text": label}}}}


def documents():
    grid = {"position": [0, -48], "Rect": {"size": [600, 520]}, "Layout": {"kind": "Grid", "spacing": [4, 4]},
            "children": {label: button(label, operation) for label, operation in CHEATS.items()}}
    panel = {"extends": "templates/ui/panel", "Image": {"size": [656, 720]},
             "children": {"Subject": field(-148, "Level or id"), "Amount": field(148, "Mode or count"), "Cheats": grid}}
    return {"CPanel": {"Canvas": {"order": 100}, "children": {"Panel": panel},
                       "CPanel": {"panelHack": "@Panel", "subject": "@Subject", "amount": "@Amount"}}}
