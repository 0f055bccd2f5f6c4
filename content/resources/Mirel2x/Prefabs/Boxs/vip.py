"""The benefits of every VIP level, in one list. Each level's part starts where the box scrolls for that level, so
the parts are as tall as the gaps between those stops; levels 11 and 12 share the end of the list."""
from data import vip

STOPS = [292, 708, 1476, 2367, 3252, 4140, 5025, 5905, 6794, 7557, 8090]  # levels 1 to 11, from the top
VIEW = [620, 880]
LAST = [VIEW[1] // 2, VIEW[1] - VIEW[1] // 2]  # levels 11 and 12 fill the last view
GAP = 20
ROW = 86


def value(amount):
    return f"{amount:g}"


def intro():
    return {"Rect": {"size": [VIEW[0], STOPS[0]]}, "children": {"Card": {
        "Rect": {"size": [VIEW[0] - 20, STOPS[0] - GAP]}, "children": {
            "Crown": {"extends": "templates/ui/picture", "position": [-200, 8], "Image": {"sprite": "art/icons/vip", "size": [150, 150]}},
            "Note": {"extends": "templates/ui/label", "position": [80, 8], "UILocalize": {"key": "s_VipInfoNote"},
                     "Text": {"size": [380, 220], "style": {"size": 24, "minSize": 16, "wrap": True}}},
        }}}}


def level(index, points, benefits, height):
    number = index + 1
    card = height - GAP
    top = card / 2
    rows = {f"Benefit{row}": {
        "extends": "templates/rewards/vip_benefit", "position": [0, top - 150 - row * ROW],
        "children": {"Icon": {"Image": {"sprite": f"art/icons/{vip.ICONS[name]}"}},
                     "Detail": {"UILocalize": None, "UILocalizeWithValue": {"key": f"s_Vip{name}", "value": value(amount)}}}}
        for row, (name, amount) in enumerate(benefits.items())}
    more = {} if number == 1 else {"Before": {
        "extends": "templates/ui/label", "position": [0, top - 150 - len(benefits) * ROW + 10],
        "UILocalize": None, "UILocalizeWithValue": {"key": "s_VipKeepsBefore", "value": str(number - 1)},
        "Text": {"size": [540, 40], "color": "#9db6e6", "style": {"size": 20, "minSize": 14}}}}
    # The level's badge, faint, fills what the rows leave of a tall part.
    below = top - 150 - len(benefits) * ROW - 20
    room = below + card / 2
    mark = {} if room < 220 else {"Mark": {
        "extends": "templates/ui/picture", "position": [0, below - room / 2],
        "Image": {"sprite": f"art/icons/vip_{number}", "size": [min(room - 40, 320)] * 2, "color": "#ffffff2e"}}}
    return {"Rect": {"size": [VIEW[0], height]}, "children": {"Card": {
        "Image": {"sprite": "art/ui/cell_blue", "size": [VIEW[0] - 20, card]}, "children": {
            "Badge": {"extends": "templates/ui/picture", "position": [-222, top - 66], "Image": {"sprite": f"art/icons/vip_{number}", "size": [100, 100]}},
            "Name": {"extends": "templates/ui/caption", "position": [30, top - 48], "UILocalize": None,
                     "UILocalizeWithNumber": {"key": "s_VIP", "number": number},
                     "Text": {"size": [380, 52], "color": "#ffc531", "style": {"size": 40, "minSize": 22, "align": "Left"}}},
            "Needs": {"extends": "templates/ui/label", "position": [30, top - 92], "UILocalize": None,
                      "UILocalizeWithValue": {"key": "s_VipPointsNeeded", "value": f"{points:,}"},
                      "Text": {"size": [380, 32], "color": "#9db6e6", "style": {"size": 22, "minSize": 14, "align": "Left"}}},
            **mark, **rows, **more}}}}


def documents():
    heights = [b - a for a, b in zip(STOPS, STOPS[1:])] + LAST
    parts = {"Intro": intro()}
    for index, ((points, benefits), height) in enumerate(zip(vip.LEVELS, heights)):
        parts[f"Vip{index + 1}"] = level(index, points, benefits, height)
    return {"Vip": {
        "extends": "templates/popups/base_box",
        "VipInfoBox": {"mainPanel": "@Panel", "contentScoll": "@List", "becomeVIP_Btn": "@BecomeVip"},
        "children": {"Panel": {"Image": {"size": [680, 1110]}, "children": {
            "@Title": {"children": {"Label": {"UILocalize": {"key": "s_VipBenefits_Uper"}}}},
            "List": {"extends": "templates/ui/scroll_list", "position": [0, 20], "Image": {"size": VIEW},
                     "children": {"Items": {"Layout": {"spacing": [0, 0]}, "children": parts}}},
            "BecomeVip": {"extends": "templates/ui/button_gold", "position": [0, -480], "Image": {"size": [340, 100]},
                          "children": {"Label": {"UILocalize": {"key": "s_BecomeVip_Uper"}}}},
        }}},
    }}
