"""The view of each pack in a sale slot: a side button with the pack's icon and name, and its countdown below."""
from shop import offers


def view(label, icon):
    return {"extends": "templates/ui/button_icon",
            "SlotSaleView": {"iconPack_Img": "@Icon", "coolDown_Text": "@Countdown/Time", "showBtn": "@"},
            "children": {"Icon": {"Image": {"sprite": f"art/icons/{icon}"}}, "Label": {"UILocalize": {"key": label}, "Text": {"size": [150, 26], "style": {"size": 17}}},
                         "Countdown": {"extends": "templates/home/time_tag", "position": [0, -72]}}}


def documents():
    return {f"slot_views/{pack}": view(label, icon) for pack, (label, icon) in offers.VIEWS.items()}
