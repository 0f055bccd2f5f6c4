"""The crystal panel: crystals for money or for videos, coins for crystals, and premium. The same nodes are the shop's
Crystal tab (templates/shop/crystal_page) and a popup of their own (resources/Mirel2x/Prefabs/Boxs/InappPanel)."""

CRYSTALS = ["crystalpack", "crystal1", "crystal2", "crystal3"]
COINS = ["coin1", "coin2", "coin3"]


def text(size, font=26, color=None, **more):
    node = {"extends": "templates/ui/caption", "Text": {"size": size, "style": {"size": font}}, **more}
    if color:
        node["Text"]["color"] = color
    return node


def label(key, size, font=22, color="#9db6e6"):
    return {"extends": "templates/ui/label", "UILocalize": {"key": key},
            "Text": {"size": size, "color": color, "style": {"size": font, "minSize": 14, "wrap": True}}}


def cell(name, sprite, icon, children, component=None):
    node = {"name": name, "Image": {"sprite": f"art/ui/{sprite}", "size": [200, 260]}, "children": {
        f"{name}Slot": {"position": [0, 56], "Image": {"sprite": "art/ui/slot", "size": [110, 110]}},
        f"{name}Icon": {"extends": "templates/ui/picture", "position": [0, 56], "Image": {"sprite": f"art/icons/{icon}",
                                                                                     "size": [84, 84]}},
        **children}}
    if component:
        node.update(component)
    return node


def crystal_cell(index, inapp):
    name = f"Crystal{index}"
    return cell(name, "cell_violet", "crystal", {
        f"{name}Amount": text([190, 40], 30, position=[0, -18]),
        f"{name}Vip": {"extends": "templates/ui/label", "position": [0, -50],
                       "Text": {"size": [190, 28], "color": "#9db6e6", "style": {"size": 18}}},
        f"{name}Sale": {"extends": "templates/ui/badge", "active": False, "position": [58, 108],
                        "Image": {"sprite": "art/ui/badge_red", "size": [84, 40]},
                        "children": {"Label": {"Text": {"size": [76, 30], "style": {"size": 20}}}}},
        f"{name}Buy": {"extends": "templates/ui/button_green", "position": [0, -96], "Image": {"size": [176, 64]},
                       "Button": {"onClick": "OnClickBuy"},
                       "children": {"Label": {"Text": {"style": {"size": 28}}}}},
    }, {"InappDiamodItem": {"inappID": inapp, "priceText": f"@{name}Buy/Label", "resultItem_Txt": f"@{name}Amount",
                            "VipPointNotHasOneTime": f"@{name}Vip", "saleObj": f"@{name}Sale",
                            "saleValueTxt": f"@{name}Sale/Label"}})


def free_cell():
    return cell("FreeCrystals", "cell_violet", "crystal", {
        "FreeAmount": {**text([190, 40], 30, position=[0, -18]),
                       "Text": {"size": [190, 40], "text": "8-12", "style": {"size": 30}}},
        "FreeTurns": {"extends": "templates/ui/label", "position": [0, -50],
                      "Text": {"size": [190, 28], "color": "#9db6e6", "style": {"size": 18}}},
        "FreeWatch": {"extends": "templates/ui/button", "position": [0, -96], "Image": {"size": [176, 64]},
                      "Button": {"onClick": "OnClickWatchVideo"}, "children": {
                          "Label": {"UILocalize": {"key": "s_FREE"}, "position": [20, 0], "Text": {"size": [110, 44],
                                                                                              "style": {"size": 28}}},
                          "FreeVideoIcon": {"extends": "templates/ui/picture", "position": [-52, 0],
                                            "Image": {"sprite": "art/icons/video", "size": [44, 44]}}}},
    }, {"InappDiamodItem": {"isWatchVideoToClaim": True, "resultItem_Txt": "@FreeAmount",
                            "turnFreeTxt": "@FreeTurns"}})


def coin_video_cell():
    return cell("CoinVideo", "cell_steel", "coins", {
        "CoinVideoAmount": text([190, 40], 30, position=[0, -18]),
        "CoinVideoNote": {**label("s_ShopWatchForCoins", [190, 28], 18), "position": [0, -50]},
        "CoinVideoWatch": {"extends": "templates/ui/button", "position": [0, -96], "Image": {"size": [176, 64]},
                           "Button": {"onClick": "OnClickWatchVideo"}, "children": {
                               "Label": {"UILocalize": {"key": "s_FREE"}, "position": [20, 0],
                                         "Text": {"size": [110, 44], "style": {"size": 28}}},
                               "CoinVideoIcon": {"extends": "templates/ui/picture", "position": [-52, 0],
                                                 "Image": {"sprite": "art/icons/video", "size": [44, 44]}}}},
    })


def coin_cell(index, inapp):
    name = f"Coins{index}"
    return cell(name, "cell_steel", "coins", {
        f"{name}Amount": text([190, 40], 30, position=[0, -18]),
        f"{name}Buy": {"extends": "templates/ui/button_green", "position": [0, -96], "Image": {"size": [176, 64]},
                       "children": {
                           "Label": {"position": [14, 0], "Text": {"size": [120, 44], "style": {"size": 28}}},
                           f"{name}Currency": {"extends": "templates/ui/picture", "position": [-56, 0],
                                               "Image": {"sprite": "art/icons/crystal", "size": [40, 40]}}}},
    }, {"InappCoinItem": {"inappID": inapp, "priceText": f"@{name}Buy/Label", "receiveText": f"@{name}Amount",
                          "buyBtn": f"@{name}Buy"}})


def premium_row():
    return {"name": "Premium", "Image": {"sprite": "art/ui/cell_blue", "size": [624, 150]}, "children": {
        "PremiumSlot": {"position": [-236, 0], "Image": {"sprite": "art/ui/slot", "size": [110, 110]}},
        "PremiumIcon": {"extends": "templates/ui/picture", "position": [-236, 0],
                        "Image": {"sprite": "art/icons/vip", "size": [84, 84]}},
        "PremiumName": {**label("s_PackPremium", [260, 40], 30, "#ffffff"), "position": [-30, 36]},
        "PremiumAbout": {**label("s_PremiumAbout", [250, 60], 18), "position": [-40, -18]},
        "PremiumBuy": {"extends": "templates/ui/button_green", "position": [212, 0], "Image": {"size": [176, 72]},
                       "children": {"Label": {"Text": {"style": {"size": 28}}}}},
        "PremiumLeft": {"active": False, "position": [212, 0], "Image": {"sprite": "art/ui/button_slate",
                                                                          "size": [176, 72]},
                        "children": {"PremiumTime": text([160, 40], 24)}},
    }, "PremiumItemShop": {"CoolDown_Obj": "@PremiumLeft", "CoolDown_Txt": "@PremiumTime", "buy_Btn": "@PremiumBuy",
                           "priceText": "@PremiumBuy/Label"}}


def row(name, cells):
    return {"name": name, "Rect": {"size": [624, 260]}, "Layout": {"spacing": [12, 0]},
            "children": {node["name"]: {k: v for k, v in node.items() if k != "name"} for node in cells}}


def page(size):
    """The scrolled list, to be placed as a node named CrystalList, and the panel's fields over it."""
    rows = [
        row("CrystalRowA", [crystal_cell(i, inapp) for i, inapp in enumerate(CRYSTALS[:3])]),
        row("CrystalRowB", [crystal_cell(3, CRYSTALS[3]), free_cell(), coin_video_cell()]),
        {"name": "CoinHeading", "extends": "templates/ui/heading",
         "children": {"Label": {"UILocalize": {"key": "s_ShopCoins_Uper"}}}},
        row("CoinRow", [coin_cell(i, inapp) for i, inapp in enumerate(COINS)]),
        premium_row(),
    ]
    items = {node["name"]: {k: v for k, v in node.items() if k != "name"} for node in rows}
    node = {"extends": "templates/ui/scroll_list", "Image": {"size": size}, "children": {"Items": {"children": items}}}
    fields = {"inappTextPrice": [f"@Crystal{i}" for i in range(4)] + ["@FreeCrystals"],
              "coinInapp": [f"@Coins{i}" for i in range(3)], "preniumPack": "@Premium",
              "videoRewardText": "@CoinVideoAmount", "watchVideoGroup": "@CoinVideo", "contentScroll": "@CrystalList/Items"}
    return node, fields
