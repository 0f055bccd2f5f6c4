"""The pack popups: templates/shop/pack_box with each pack's title, icon and popup class, and the few nodes that a
class adds; the gift popups extend templates/shop/gift_pack_box with their goals."""
import shop


VIEW = {"mainPanel": "@Panel", "priceTxt": "@Buy/Label", "buyBtn": "@Buy", "priceOriginSaleTxt": "@WasPrice",
        "vipPointTxt": "@Vip", "crystalBonusObj": "@Bonus", "crystalBonusValue": "@Bonus/Label", "contentPool": "@List",
        "rewardPrefab": "templates/shop/preview_cell"}
LINE = {"extends": "templates/ui/caption", "Text": {"size": [560, 44], "color": "#ffc531", "style": {"size": 30}}}


def line(**text):
    return {**LINE, "Text": {**LINE["Text"], **text}}


def extras(pack, popup_class):
    """The fields and nodes that a popup class adds to the base's."""
    if popup_class == "BeginnerPackView":
        return {"numTurnTxt": "@Turns"}, {"Turns": line()}
    if popup_class == "PreniumPackBox":
        return {"remmingTime_Txt": "@Price/Time"}, {"Price": {"children": {"Time": {**line(), "active": False}}}}
    if popup_class == "SupplyPackView":
        return {"timeCoolDownText": "@Timer", "typePack": pack}, {"Timer": line()}
    if popup_class.startswith("LimitedOffer"):
        return ({"number": int(pack[-1]), "timeCoolDownText": "@Timer", "namePackTxt": "@Title/Label"},
                {"Timer": line(), "@Title": {"children": {"Label": {"UILocalize": None}}},
                 "@Buy": {"children": {"Label": {"position": [24, 0]}, "Currency": {
                     "extends": "templates/ui/picture", "position": [-70, 0],
                     "Image": {"sprite": "art/icons/crystal", "size": [52, 52]}}}}})
    if popup_class == "RapidEvolutionPackView":
        # The plane and its ranks come before the price, which is in crystals and struck through at its 40 % off.
        return ({"namePlaneTxt": "@PlaneName", "rankCurrentTxt": "@Ranks/From", "rankNextTxt": "@Ranks/To",
                 "iconPlane": "@PlaneIcon", "contentPool": None, "rewardPrefab": None},
                {"PlaneIcon": {"extends": "templates/ui/picture"}, "PlaneName": line(color="#ffffff"),
                 "Ranks": {"Rect": {"size": [560, 60]}, "Layout": {"spacing": [24, 0]}, "children": {
                     "From": line(size=[120, 56], style={"size": 44}),
                     "Arrow": line(size=[80, 56], text="→", style={"size": 44}),
                     "To": line(size=[120, 56], style={"size": 44})}},
                 "Price": None,
                 "Pay": {"Rect": {"size": [580, 110]}, "children": {
                     "WasPrice": {"extends": "templates/ui/caption", "active": False, "position": [-220, 0],
                                  "Text": {"size": [120, 40], "color": "#9db6e6", "style": {"size": 28}}, "children": {
                                      "Strike": {"Image": {"sprite": "art/ui/white", "size": [80, 3], "color": "#9db6e6",
                                                           "blocksPointer": False}}}},
                     "Buy": {"extends": "templates/ui/button_green", "Image": {"size": [300, 104]},
                             "Button": {"onClick": "OnClickBuy"}, "children": {
                                 "Label": {"position": [24, 0], "Text": {"size": [-90, -28], "style": {"size": 38}}},
                                 "Currency": {"extends": "templates/ui/picture", "position": [-70, 0],
                                              "Image": {"sprite": "art/icons/crystal", "size": [52, 52]}}}}}}})
    if popup_class.startswith("CrystalPack") and popup_class != "CrystalPackView":
        return ({"productId": f"crystal{popup_class[len('CrystalPack')]}", "valuePackText": "@Sale"},
                {"Sale": line(color="#ffffff")})
    return {}, {}


def goal_slot(crystals):
    """One goal of a gift popup: the goal's text, what it pays, and its claim button beside the mark "Claimed"."""
    return {"Image": {"sprite": "art/ui/cell_steel", "size": [580, 96]}, "children": {
        "Title": {"position": [-100, 0], "children": {"Detail Text": {
            "extends": "templates/ui/label",
            "Text": {"size": [340, 76], "style": {"size": 22, "minSize": 14, "align": "Left", "wrap": True}}}}},
        "Reward": {"position": [112, 0], "children": {
            "Icon": {"extends": "templates/ui/picture", "position": [-30, 0],
                     "Image": {"sprite": "art/icons/crystal", "size": [40, 40]}},
            "Amount": {"extends": "templates/ui/caption", "position": [18, 0],
                       "Text": {"text": str(crystals), "size": [60, 34], "style": {"size": 24, "align": "Left"}}}}},
        "Claim": {"position": [214, 0], "children": {
            "Button": {"extends": "templates/ui/button_green", "Image": {"size": [132, 64]}, "children": {
                "Label": {"UILocalize": {"key": "s_Claim_Uper"}, "Text": {"style": {"size": 22, "minSize": 14}}}}},
            # Over the button, which stays until the popup is drawn again.
            "Claimed": {"active": False, "Image": {"sprite": "art/ui/button_slate", "size": [132, 64]}, "children": {
                "Tick": {"extends": "templates/ui/picture", "position": [-46, 0],
                         "Image": {"sprite": "art/icons/tick", "size": [34, 34]}},
                "Label": {"extends": "templates/ui/caption", "position": [14, 0], "UILocalize": {"key": "s_GiftClaimed_Uper"},
                          "Text": {"color": "#7dffa0", "size": [84, 30], "style": {"size": 18, "minSize": 11}}}}}}}}}


def gift_popup(popup_class):
    """A gift popup: the pack's contents first and its goals under them, which the code reorders once it is taken."""
    count, crystals = shop.GIFT_GOALS[popup_class]
    buttons = "claimReward_Btns" if popup_class.startswith("Adventure") else "claimShip_Btns"
    view = {**VIEW, "contentPool": "@Now/List", "imediatlyReward": "@Now", "imediatlyRewarded": "@Taken",
            "parentScroll": "@Goals/Items", buttons: [f"@Goal{k}/Claim/Button" for k in range(count)]}
    slots = {f"Goal{k}": goal_slot(crystals) for k in range(count)}
    return view, {"@Goals": {"children": {"Items": {"children": slots}}}}


def popup(pack, title, icon, popup_class):
    if popup_class in shop.GIFT_GOALS:
        view, nodes = gift_popup(popup_class)
        return {"extends": "templates/shop/gift_pack_box", popup_class: view, "children": {
            "@Title": {"children": {"Label": {"UILocalize": {"key": title}}}},
            "@Emblem": {"Image": {"sprite": f"art/icons/{icon}"}}, **nodes}}
    fields, nodes = extras(pack, popup_class)
    view = {key: value for key, value in {**VIEW, **fields}.items() if value is not None}
    document = {"extends": "templates/shop/pack_box", popup_class: view, "children": {
        "@Title": {"children": {"Label": {"UILocalize": {"key": title}}}},
        "@Emblem": {"Image": {"sprite": f"art/icons/{icon}"}}}}
    for name, node in nodes.items():
        target = document["children"] if name.startswith("@") else document["children"].setdefault(
            "@Panel", {"children": {}})["children"]
        target[name] = {**target.get(name, {}), **node} if name.startswith("@") else node
    if popup_class == "RapidEvolutionPackView":
        document["children"]["@Panel"]["children"]["List"] = {"active": False}
    return document


def documents():
    return {name: popup(pack, title, icon, popup_class) for pack, name, title, icon, popup_class in shop.POPUPS}
