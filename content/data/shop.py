"""The shop's catalogue and the rows of its tabs, from the tables of content/shop."""
import shop


def documents():
    kinds = {f"shop/kinds/{kind}": {"class": "SelectItemType", "id": 100 + place, "itemType": kind,
                                    "sprite": f"art/icons/{icon}", "decription": text}
             for place, (kind, (icon, text)) in enumerate(shop.NAMED.items())}
    tabs = {f"shop/tab_{tab}": {"class": "ShopGameData", "colorElementBG": "#172a63", "colorElementTopBG": "#213a80",
                                "datas": rows}
            for tab, rows in shop.TABS.items()}
    return {**kinds, **tabs,
            "shop/pack_icons": {"class": "AssetPack", "iconPacks": {
                pack: f"art/icons/{icon}" for pack, _, _, icon, _ in shop.POPUPS}},
            "shop/banner": {"class": "AutoScrollDatabase", "autoScrollList": shop.BANNER},
            "shop/catalogue": {"class": "InappPurchaseDatabase", "InappList": shop.MONEY,
                               "ProductNotInappList": shop.OTHER, "IDIAP_Packs": shop.PACKS}}
