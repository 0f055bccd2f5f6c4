"""The shop's gift pack tab: a header, then a row laid out for each row of the tab's data, in the data's order."""
import shop


def gift_row(row):
    return {"extends": "templates/shop/gift_row", "children": {
        "@Icon": {"Image": {"sprite": row["icon"]}},
        "@Name": {"UILocalize": {"key": row["namePack"]}},
        "@About": {"UILocalize": {"key": row["describle"]}}}}


def documents():
    rows = shop.TABS["SubscriptionGiftPack"]
    header = {"Image": {"sprite": "art/ui/banner_band", "size": [620, 120]}, "children": {
        "Emblem": {"extends": "templates/ui/picture", "position": [-240, 0],
                   "Image": {"sprite": "art/icons/gift", "size": [88, 88]}},
        # between the band's chevrons
        "Label": {"extends": "templates/ui/caption", "position": [0, 0], "UILocalize": {"key": "s_GiftHeader_Uper"},
                  "Text": {"size": [250, 56], "style": {"size": 38, "minSize": 22}}}}}
    return {"gift_page": {
        "abstract": True, "Rect": {"size": [640, 820]},
        "SubGiftTab": {"element": [f"@Gift{i}" for i in range(len(rows))]},
        "children": {"GiftList": {"extends": "templates/ui/scroll_list", "Image": {"size": [640, 820]}, "children": {
            "Items": {"children": {"Header": header, **{f"Gift{i}": gift_row(row) for i, row in enumerate(rows)}}}}}},
    }}
