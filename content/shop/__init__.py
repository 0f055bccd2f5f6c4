"""What the shop sells: every product, the pack that shows each, and the rows of the shop's tabs.

A product's id names its stored purchases, so an id never changes. Prices keep pace with `gold` in data/rewards.py:
a level pays a few hundred coins early on, so a pack of coins is worth several levels, and crystals are dear.
"""

COUNTED = {"Diamod", "Upgrade", "Max", "Bomb", "UpTo5", "ShipSelect", "Pow", "Shield", "CardShip_All",
           "CardMiniShip_All", "UniverseKey", "TreasureKey", "EndlessTicket"}
# Kinds that a product grants but the wallet does not count: their records only name the kind and its icon.
NAMED = {"Coin": ("coins", "s_Coin"), "Energy": ("energy", "s_EnergyTitle"),
         "RandomShipCard": ("random_ship_card", "s_SSCard"), "RandomMSCard": ("random_wingman_card", "s_WSCard")}


def kind_path(kind):
    return f"data/items/{kind}" if kind in COUNTED else f"data/shop/kinds/{kind}"


def items(**amounts):
    return [{"items": kind_path(kind), "amount": amount} for kind, amount in amounts.items()]


def money(id, price, vip, contents, **more):
    return {"inappID": id, "typeBuy": "Inapp", "costBase": f"${price}", "VipPoint": vip, **contents, **more}


def crystals(id, price, contents, **more):
    return {"inappID": id, "typeBuy": "ByDiamod", "priceDiamod": price, "isHasVipPoint": False, **contents, **more}


def coins(id, price, contents, **more):
    return {"inappID": id, "typeBuy": "ByCoin", "priceCoin": price, "isHasVipPoint": False, **contents, **more}


def cards(kind, amount):
    return {"items": items(**{kind: amount})}


SHIP_CARDS, WINGMAN_CARDS = "CardShip_All", "CardMiniShip_All"

# The ship sale box's products: one for each ship it may offer, "ship" and the ship's id, priced by its stars. The SS
# Dragon is sold by a product of its own and by the starter pack.
SHIP_STARS = [1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 6]  # by ship id, as data/ships.py rates them
SHIP_PRICES = {1: ("0.99", 10), 2: ("1.99", 20), 3: ("2.99", 30), 4: ("4.99", 50), 5: ("9.99", 100), 6: ("14.99", 150)}
DRAGON = 5
SHIP_BEFORE_SALE = {6: 7}  # what a ship sold at a sale cost before it (its percent is in data/ships.py)

# The products bought for money: (id, price text, VIP points, contents, further fields).
MONEY = [
    money("starterpack1", "4.99", 50, {"items": items(Diamod=300, Coin=20000), "shipIds": [5]}),
    money("starterpack2", "2.99", 30, {"items": items(Diamod=300, Coin=20000), "shipIds": [5]}),
    money("starterpack3", "1.99", 20, {"items": items(Diamod=300, Coin=20000), "shipIds": [5]}),
    money("ssbabydragon", "3.99", 40, {"shipIds": [5]}, typePopupConfirm="PanelUnlockShip"),
    money("beginnerpack", "0.99", 10, {"items": items(Diamod=100, Coin=5000, Bomb=3)},
          isLimitedBuy=True, numMaxTurnBuy=3),
    money("preniumpack", "9.99", 100, {"items": items(Diamod=300)}),
    money("supplypack1", "1.99", 20, {"items": items(Coin=15000, Upgrade=3, Shield=2)}),
    money("supplypack2", "4.99", 50, {"items": items(Diamod=200, Coin=30000, Bomb=3, Pow=3)}),
    money("supplypack3", "9.99", 100, {"items": items(Diamod=500, Coin=60000, Upgrade=6, Shield=5)}),
    money("coinpack", "1.99", 20, {"items": items(Coin=50000)}),
    money("usefulitems51", "2.99", 30, {"items": items(Upgrade=6, Bomb=6, Pow=6, Shield=6)}),
    money("normalticket51", "2.99", 30, {"ticketRentshipItems": [
        {"typePlane": "Ship", "IDPlane": ship, "valueTicket": 6} for ship in (4, 7)]}),
    money("premiumticket51", "4.99", 50, {"ticketRentshipItems": [
        {"typePlane": "Ship", "IDPlane": ship, "valueTicket": 6} for ship in (9, 10)]}),
    money("ssevolutionpack", "4.99", 50, cards(SHIP_CARDS, 60)),
    money("wsevolutionpack", "4.99", 50, cards(WINGMAN_CARDS, 60)),
    *[money(f"ssevolutionpack{n}", price, vip, cards(SHIP_CARDS, amount))
      for n, (amount, price, vip) in enumerate([(10, "0.99", 10), (50, "2.99", 30), (100, "4.99", 50),
                                                (300, "9.99", 100), (500, "19.99", 200)], 1)],
    *[money(f"wsevolutionpack{n}", price, vip, cards(WINGMAN_CARDS, amount))
      for n, (amount, price, vip) in enumerate([(10, "0.99", 10), (50, "2.99", 30), (100, "4.99", 50),
                                                (300, "9.99", 100), (500, "19.99", 200)], 1)],
    money("fantastic3", "19.99", 200, {"miniShipIds": [1, 2, 3], "items": items(Diamod=500)}),
    money("doublecommanders", "14.99", 150, {"shipIds": [6, 7], "items": items(Coin=50000)}),
    money("ssimperialpack", "24.99", 250, {"shipIds": [9], "items": items(Diamod=800)},
          typePopupConfirm="PanelUnlockShip"),
    money("wingshippack1", "4.99", 50, {"miniShipIds": [4], "cardPlaneItems": [
        {"typePlane": "MiniShip", "IDPlane": 4, "valueCard": 20}]}),
    money("wingshippack2", "9.99", 100, {"miniShipIds": [5], "cardPlaneItems": [
        {"typePlane": "MiniShip", "IDPlane": 5, "valueCard": 40}]}),
    money("crystalpack", "0.99", 10, {"items": items(Diamod=80)}, isPackCrystalOnly=True),
    money("crystal1", "1.99", 20, {"items": items(Diamod=200)}, isPackCrystalOnly=True),
    money("crystal2", "4.99", 50, {"items": items(Diamod=550)}, isPackCrystalOnly=True),
    money("crystal3", "9.99", 100, {"items": items(Diamod=1200)}, isPackCrystalOnly=True),
    *[money(f"ship{id}", *SHIP_PRICES[stars], {"shipIds": [id]}, typePopupConfirm="PanelUnlockShip",
            **({"priceOrigin": SHIP_BEFORE_SALE[id]} if id in SHIP_BEFORE_SALE else {}))
      for id, stars in enumerate(SHIP_STARS) if id != DRAGON],
    # The gift packs, each taken once; all but the novice gift pay crystals later for goals met.
    money("novicegiftpack1", "0.99", 10, {"items": items(Diamod=120, Coin=10000, Upgrade=2)}, isLimitedBuy=True),
    money("adventuregiftpack1", "4.99", 50, {"items": items(Diamod=300, Coin=20000)}, isLimitedBuy=True),
    money("adventuregiftpack2", "9.99", 100, {"items": items(Diamod=600, Coin=40000)}, isLimitedBuy=True),
    money("adventuregiftpack3", "19.99", 200, {"items": items(Diamod=1200, Coin=80000)}, isLimitedBuy=True),
    money("sscolectiongiftpack", "4.99", 50, {"items": items(Diamod=200, CardShip_All=30)}, isLimitedBuy=True),
    money("wscolectiongiftpack", "2.99", 30, {"items": items(Diamod=100, CardMiniShip_All=30)}, isLimitedBuy=True),
]

# What a money row lists under its name, a text key a line, as the products above hold it; two lines at most, clear
# of the VIP points.
ROW_LINES = {
    "starterpack1": ["s_LineStarter1", "s_LineStarter2"],
    "ssevolutionpack": ["s_LineShipCards60"],
    "wsevolutionpack": ["s_LineWingmanCards60"],
    "fantastic3": ["s_LineFantastic1", "s_LineCrystals500"],
    "doublecommanders": ["s_LineCommanders1", "s_LineCoins50000"],
    "ssimperialpack": ["s_LineImperial1", "s_LineCrystals800"],
    "usefulitems51": ["s_LineUseful1", "s_LineUseful2"],
    "normalticket51": ["s_LineTickets1", "s_LineTickets2"],
    "premiumticket51": ["s_LineTickets3", "s_LineTickets4"],
    "supplypack1": ["s_LineSupply1a", "s_LineSupply1b"],
    "supplypack2": ["s_LineSupply2a", "s_LineSupply2b"],
    "supplypack3": ["s_LineSupply3a", "s_LineSupply3b"],
}

# Bought with crystals or coins.
OTHER = [
    # Once each: taking one sells it out, which ends it and hides its row.
    crystals("limitedoffer1", 120, {"items": items(Coin=20000, Upgrade=3)}, isLimitedBuy=True),
    crystals("limitedoffer2", 300, {"items": items(Coin=50000, Upgrade=5, Shield=3)}, isLimitedBuy=True),
    crystals("limitedoffer3", 600, {"items": items(Coin=100000, Upgrade=10, Bomb=5)}, isLimitedBuy=True),
    # It grants nothing of its own: the rank-up is the pack's, and the player is told so.
    # The SS Dragon once its stage is cleared: the same product as the money one, in this list.
    crystals("ssbabydragon", 800, {"shipIds": [5]}, typePopupConfirm="PanelUnlockShip"),
    {"inappID": "rapidevolution", "typeBuy": "DiamodHandle", "isHasVipPoint": False, "typePopupConfirm": "TextOnly",
     "textOnlyPopup": "s_EvolutionComplete"},
    crystals("coin1", 20, {"items": items(Coin=4000)}),
    crystals("coin2", 90, {"items": items(Coin=20000)}),
    crystals("coin3", 400, {"items": items(Coin=100000)}),
    crystals("bomb3", 20, {"items": items(Bomb=3)}),
    crystals("shield3", 25, {"items": items(Shield=3)}),
    crystals("pow3", 20, {"items": items(Pow=3)}),
    crystals("upgrade3", 12, {"items": items(Upgrade=3)}),
    crystals("randomshipcard", 50, {"items": items(RandomShipCard=5)}),
    crystals("randomwingmancard", 50, {"items": items(RandomMSCard=5)}),
    coins("energy50", 5000, {"items": items(Energy=50)}),
]

# The pack of each type: its product, its popup's title, and whether the popup lists the product's contents.
PACKS = {
    "StarterPack": "starterpack1", "StarterPackSale2": "starterpack2", "StarterPackSale3": "starterpack3",
    "BeginnerPack": "beginnerpack", "PreniumPack": "preniumpack",
    "SupplyPack2": "supplypack1", "SupplyPack3": "supplypack2", "SupplyPack4": "supplypack3",
    "LimitedOffer1": "limitedoffer1", "LimitedOffer2": "limitedoffer2", "LimitedOffer3": "limitedoffer3",
    "RapidEvolutionAll": "rapidevolution", "CoinPack": "coinpack", "UsefulItems_5_1": "usefulitems51",
    "NormalTicket_5_1": "normalticket51", "PremiumTicke_5_1": "premiumticket51",
    "SSEvolutionPack": "ssevolutionpack", "WSEvolutionPack": "wsevolutionpack",
    **{f"SSEvolutionPack{n}": f"ssevolutionpack{n}" for n in range(1, 6)},
    **{f"WSEvolutionPack{n}": f"wsevolutionpack{n}" for n in range(1, 6)},
    "Fantastic3": "fantastic3", "DoubleCommanders": "doublecommanders", "SSImperialPack": "ssimperialpack",
    "WingShipPack_1": "wingshippack1", "WingShipPack_2": "wingshippack2",
    "CrystalPack": "crystalpack", "CrystalPack1": "crystal1", "CrystalPack2": "crystal2", "CrystalPack3": "crystal3",
    "NoviceGiftPackI": "novicegiftpack1", **{f"AdventureGiftPack_{n}": f"adventuregiftpack{n}" for n in (1, 2, 3)},
    "SSColectionGiftPack": "sscolectiongiftpack", "WSColectionGiftPack": "wscolectiongiftpack",
}

# Popups: (pack type, template name, title key, icon, popup class).
POPUPS = [
    ("StarterPack", "StarterPackBox", "s_PackStarter", "offer", "StarterPackView"),
    ("BeginnerPack", "BeginnerPackBox", "s_PackBeginner", "gift", "BeginnerPackView"),
    ("PreniumPack", "PreniumPackBox", "s_PackPremium", "vip", "PreniumPackBox"),
    ("SupplyPack2", "SupplyPack1", "s_PackSupply1", "supply_chest", "SupplyPackView"),
    ("SupplyPack3", "SupplyPack2", "s_PackSupply2", "supply_chest", "SupplyPackView"),
    ("SupplyPack4", "SupplyPack3", "s_PackSupply3", "supply_chest", "SupplyPackView"),
    ("LimitedOffer1", "LimitedOffer1Box", "s_LimiedOffer1", "offer", "LimitedOffer1View"),
    ("LimitedOffer2", "LimitedOffer2Box", "s_LimiedOffer2", "offer", "LimitedOffer2View"),
    ("LimitedOffer3", "LimitedOffer3Box", "s_LimiedOffer3", "offer", "LimitedOffer3View"),
    ("RapidEvolutionAll", "RapidEvolutionBox", "s_PackRapidEvolution", "upgrade", "RapidEvolutionPackView"),
    ("CoinPack", "CoinPackBox", "s_PackCoins", "coins", "CoinPackView"),
    ("UsefulItems_5_1", "UsefulItems51PackBox", "s_PackUsefulItems", "bomb", "UsefulItemsPackView"),
    ("NormalTicket_5_1", "NormalTicket51PackBox", "s_PackTickets", "random_ticket", "NormalticketPackView"),
    ("PremiumTicke_5_1", "PremiumTicket51PackBox", "s_PackPremiumTickets", "random_ticket",
     "PremiumTicketPackView"),
    ("SSEvolutionPack", "SSEvolutionPackBox", "s_PackShipCards", "ship_card", "SSEvolutionPackView"),
    ("WSEvolutionPack", "WSEvolutionPackBox", "s_PackWingmanCards", "wingman_card", "WSEvolutionPackView"),
    *[(f"SSEvolutionPack{n}", f"SSEvolutionPack{n}Box", "s_PackShipCards", "ship_card", f"SSEvolutionPack{n}View")
      for n in range(1, 6)],
    *[(f"WSEvolutionPack{n}", f"WSEvolutionPack{n}Box", "s_PackWingmanCards", "wingman_card",
       f"WSEvolutionPack{n}View") for n in range(1, 6)],
    ("Fantastic3", "Fantastic3PackBox", "s_PackFantastic3", "wingmen", "Fantastic3PackView"),
    ("DoubleCommanders", "DoubleCommandersPackBox", "s_PackDoubleCommanders", "hangar", "DoubleCommandersPackView"),
    ("SSImperialPack", "SSImperialPackBox", "s_PackImperial", "hangar", "SSImperialPackView"),
    ("WingShipPack_1", "WingShipPackIPackBox", "s_PackWingman1", "wingmen", "WingShipPackView1"),
    ("WingShipPack_2", "WingShipPackIIPackBox", "s_PackWingman2", "wingmen", "WingShipPackView2"),
    ("CrystalPack", "CrystalBox", "s_PackCrystals", "crystal", "CrystalPackView"),
    ("CrystalPack1", "CrystalBox1", "s_PackCrystals", "crystal", "CrystalPack1View"),
    ("CrystalPack2", "CrystalBox2", "s_PackCrystals", "crystal", "CrystalPack2View"),
    ("CrystalPack3", "CrystalBox3", "s_PackCrystals", "crystal", "CrystalPack3View"),
    ("NoviceGiftPackI", "NoviceGiftPackIBox", "s_PackNoviceGift", "gift", "NoviceGiftPack1View"),
    *[(f"AdventureGiftPack_{n}", f"AdventureGiftPack{n}", f"s_PackAdventure{n}", f"difficulty_{mode}",
       f"AdventureGiftPack{n}") for n, mode in ((1, "easy"), (2, "normal"), (3, "hard"))],
    ("SSColectionGiftPack", "SSColectionGiftPackBox", "s_PackShipCollection", "hangar", "SSColectionGiftPackView"),
    ("WSColectionGiftPack", "WSColectionGiftPackBox", "s_PackWingmanCollection", "wingmen", "WSColectionGiftPackView"),
]

# The goals of each gift popup class: how many, and the crystals that each pays (as the popups pay them).
GIFT_GOALS = {"AdventureGiftPack1": (10, 300), "AdventureGiftPack2": (10, 500), "AdventureGiftPack3": (10, 800),
              "SSColectionGiftPackView": (10, 100), "WSColectionGiftPackView": (6, 100)}

# The controller of each pack type that has its own; the others are `PackBase`.
CONTROLLERS = {
    "StarterPack": {"StarterPackController": {}}, "BeginnerPack": {"BeginnerPackController": {}},
    "PreniumPack": {"PreniumPackController": {}},
    **{f"SupplyPack{n + 1}": {"SupplyPackController": {"idSupplyPack": n}} for n in (1, 2, 3)},
    **{f"LimitedOffer{n}": {f"LimitedOffer{n}Controller": {}} for n in (1, 2, 3)},
    "RapidEvolutionAll": {"RapidEvolutionPackController": {}},
}


def row(id, name, tab, life="Infinity", most=0, pack="None", popup=True, icon="offer", **more):
    banner = {"iconScroll": f"art/icons/{icon}"} if tab == "SaleTab" else {}
    lines = {"nameItemsReturn": ROW_LINES[id]} if id in ROW_LINES else {}
    return {"inappID": id, "namePack": name, "typeTab": tab, "typeLife": life, "numMaxBuy": most, "typePack": pack,
            "isShowPackPopup": popup, "icon": f"art/icons/{icon}", **banner, **lines, **more}


def bought(*ids, isbought=False):
    return {"typeCondition": "BoughtProduct",
            "conditionCheckBoughtProduct": {"inappID": list(ids), "isbought": isbought}}


LIMITED_LIFE = 86400  # seconds: the one lifetime of the limited offers


def limited_open(n):
    return {"typeCondition": "LimitedCanShow", "conditionIsLimitedCanShow": {"IDLimited": n}}


def limited_running(n):
    return {"typeCondition": "LimitedOverTimeLife",
            "conditionIsLimitedOverTimeLife": {"IDLimited": n, "timeLife": LIMITED_LIFE, "isOver": False}}


TABS = {
    "Popularity": [
        row("starterpack1", "s_PackStarter", "Popularity", "OneTime", 1, "StarterPack", icon="offer",
            isBestSeller=True, conditionShow=[bought("starterpack1")]),
        row("ssevolutionpack", "s_PackShipCards", "Popularity", "Weekly", 3, "SSEvolutionPack", icon="ship_card"),
        row("wsevolutionpack", "s_PackWingmanCards", "Popularity", "Weekly", 3, "WSEvolutionPack",
            icon="wingman_card"),
        row("fantastic3", "s_PackFantastic3", "Popularity", "OneTime", 1, "Fantastic3", icon="wingmen"),
        row("doublecommanders", "s_PackDoubleCommanders", "Popularity", "OneTime", 1, "DoubleCommanders",
            icon="hangar"),
        row("ssimperialpack", "s_PackImperial", "Popularity", "OneTime", 1, "SSImperialPack", icon="hangar"),
    ],
    "Consumable": [
        row("bomb3", "s_RowBombs", "Consumable", "Daily", 5, popup=False, icon="bomb"),
        row("shield3", "s_RowShields", "Consumable", "Daily", 5, popup=False, icon="shield"),
        row("pow3", "s_RowPows", "Consumable", "Daily", 5, popup=False, icon="pow"),
        row("upgrade3", "s_RowUpgrades", "Consumable", "Daily", 5, popup=False, icon="upgrade"),
        row("usefulitems51", "s_PackUsefulItems", "Consumable", "Weekly", 2, "UsefulItems_5_1", icon="bomb"),
        row("energy50", "s_RowEnergy", "Consumable", "Daily", 3, popup=False, icon="energy"),
    ],
    # The gift page lays out one row for each of these, in this order, with its name, icon and description.
    "SubscriptionGiftPack": [
        row("novicegiftpack1", "s_PackNoviceGift", "SubscriptionGiftPack", "OneTime", 1, "NoviceGiftPackI", icon="gift",
            describle="s_GiftAboutNovice", conditionShow=[bought("novicegiftpack1")]),
        *[row(f"adventuregiftpack{n}", f"s_PackAdventure{n}", "SubscriptionGiftPack", "OneTime", 1,
              f"AdventureGiftPack_{n}", icon=f"difficulty_{mode}", describle=f"s_GiftAboutAdventure{n}",
              isCanCollect=True, isBestSeller=n == 1)
          for n, mode in ((1, "easy"), (2, "normal"), (3, "hard"))],
        row("sscolectiongiftpack", "s_PackShipCollection", "SubscriptionGiftPack", "OneTime", 1, "SSColectionGiftPack",
            icon="hangar", describle="s_GiftAboutShips", isCanCollect=True),
        row("wscolectiongiftpack", "s_PackWingmanCollection", "SubscriptionGiftPack", "OneTime", 1,
            "WSColectionGiftPack", icon="wingmen", describle="s_GiftAboutWingmen", isCanCollect=True),
    ],
    "SSShop": [
        row("randomshipcard", "s_RowShipCards", "SSShop", "Daily", 5, popup=False, icon="random_ship_card"),
        row("randomwingmancard", "s_RowWingmanCards", "SSShop", "Daily", 5, popup=False,
            icon="random_wingman_card"),
        row("normalticket51", "s_PackTickets", "SSShop", "Weekly", 2, "NormalTicket_5_1", icon="random_ticket"),
        row("premiumticket51", "s_PackPremiumTickets", "SSShop", "Weekly", 2, "PremiumTicke_5_1",
            icon="random_ticket"),
    ],
    "DailyDeal": [
        row("supplypack1", "s_PackSupply1", "DailyDeal", "Daily", 1, "SupplyPack2", icon="supply_chest"),
        row("supplypack2", "s_PackSupply2", "DailyDeal", "Daily", 1, "SupplyPack3", icon="supply_chest"),
        row("supplypack3", "s_PackSupply3", "DailyDeal", "Daily", 1, "SupplyPack4", icon="supply_chest"),
    ],
    # The list's first child is its header, not a row.
    "SaleTab": [
        *[row(f"limitedoffer{n}", f"s_SaleLimited{n}", "SaleTab", "TimeLife", 1, f"LimitedOffer{n}", icon="offer",
              typeBuy="OneTime", timeLife=LIMITED_LIFE, isBestSeller=n == 1,
              conditionShow=[limited_open(n), limited_running(n)]) for n in (1, 2, 3)],
        row("starterpack1", "s_PackStarter", "SaleTab", "OneTime", 1, "StarterPack", icon="offer", typeBuy="OneTime",
            conditionShow=[bought("starterpack1")]),
        row("coin3", "s_SaleCoins", "SaleTab", "Weekly", 1, popup=False, icon="coins", typeBuy="Weekly",
            isSale=True, percentSale=1.5),
        row("supplypack3", "s_PackSupply3", "SaleTab", "DayOfWeek", 1, "SupplyPack4", icon="supply_chest",
            typeBuy="Infinity", conditionShow=[{"typeCondition": "DayOfWeek", "conditionDayOfWeek": {"day": 6}}]),
    ],
}


# The home banner's own entries; the sale tab's rows that may show follow them.
BANNER = [
    {"item": {"namePack": "s_PackRapidEvolution", "iconPack": "art/icons/upgrade", "typePack": "RapidEvolutionAll"},
     "conditionAutoScroll": [{"typeCondition": "Evolution"}]},
    {"item": {"namePack": "s_PackCrystals", "iconPack": "art/icons/crystal", "typePack": "CrystalPack"}},
    {"item": {"namePack": "s_BannerAdventureGift", "iconPack": "art/icons/gift", "typePack": "AdventureGiftPack_1"}},
    {"item": {"namePack": "s_BannerChests", "iconPack": "art/icons/supply_chest", "isPack": False}},
]
