"""The view of each pack in a sale slot: a side button with the pack's icon and name, and its countdown below."""
from shop import offers


def view(label, icon):
    return {"extends": "templates/ui/button_icon",
            "SlotSaleView": {"iconPack_Img": "@Icon", "coolDown_Text": "@Countdown/Time", "showBtn": "@"},
            "children": {"Icon": {"Image": {"sprite": f"art/icons/{icon}"}}, "Label": {"UILocalize": {"key": label}, "Text": {"size": [120, 26], "style": {"size": 17, "minSize": 12}}},
                         "Countdown": {"extends": "templates/home/time_tag", "position": [0, -72]}}}


def evolution():
    """The plane of the day, with the rank-up mark on its corner."""
    made = view("s_Evolution_Uper", "upgrade")
    made["SlotSaleEvolution"] = {**made.pop("SlotSaleView"), "iconPlane": "@Plane"}
    made["children"]["Plane"] = {"extends": "templates/ui/picture", "position": [0, 6], "Image": {"size": [84, 84]}}
    made["children"]["Icon"] = {"position": [40, 38], "Image": {"sprite": "art/icons/upgrade", "size": [40, 40]}}
    return made


def documents():
    return {**{f"slot_views/{pack}": view(label, icon) for pack, (label, icon) in offers.VIEWS.items()},
            "slot_views/RapidEvolutionAll": evolution()}
