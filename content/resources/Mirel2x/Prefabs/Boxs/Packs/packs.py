"""The pack popups: templates/shop/pack_box with each pack's title and icon."""
import shop


# The crystal popups that write their sale's bonus over the amount.
SALE_TEXT = {"CrystalPack1": "crystal1", "CrystalPack2": "crystal2", "CrystalPack3": "crystal3"}


VIEW = {"mainPanel": "@Panel", "priceTxt": "@Buy/Label", "buyBtn": "@Buy", "priceOriginSaleTxt": "@WasPrice",
        "vipPointTxt": "@Vip", "crystalBonusObj": "@Bonus", "crystalBonusValue": "@Bonus/Label", "contentPool": "@List",
        "rewardPrefab": "templates/shop/preview_cell"}


def popup(pack, title, icon):
    document = {"extends": "templates/shop/pack_box", "BasePackView": VIEW, "children": {
        "@Title": {"children": {"Label": {"UILocalize": {"key": title}}}},
        "@Emblem": {"Image": {"sprite": f"art/icons/{icon}"}}}}
    if pack in SALE_TEXT:
        del document["BasePackView"]
        document["CrystalPackSaleView"] = {**VIEW, "productId": SALE_TEXT[pack], "valuePackText": "@Sale"}
        document["children"]["@Panel"] = {"children": {"Sale": {
            "extends": "templates/ui/caption", "Text": {"size": [560, 44], "style": {"size": 32}}}}}
    return document


def documents():
    return {name: popup(pack, title, icon) for pack, name, title, icon in shop.POPUPS}
