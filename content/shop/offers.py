"""What offers itself: the sale slots of the home and map screens, the segment rules and the end-of-level packs.

A slot picks its highest-priority pack that may show; a record's `numMaxShow` counts picks for the life of the game.
"""
from shop import LIMITED_LIFE, bought, limited_open, limited_running

DAY = 86400  # seconds

# The label and icon of each pack's view in a slot.
VIEWS = {
    "StarterPack": ("s_PackStarter", "offer"),
    "BeginnerPack": ("s_PackBeginner", "gift"),
    "PreniumPack": ("s_PackPremium", "crystal"),
    "SupplyPack2": ("s_PackSupply1", "supply_chest"),
    **{f"LimitedOffer{n}": (f"s_SaleLimited{n}", "offer") for n in (1, 2, 3)},
}


def sale(pack, priority, life, **more):
    return {"typePack": pack, "priovity": priority, "typeLifeSale": life, "isShowTimeCoolDown": True,
            "viewPrefab": f"templates/shop/slot_views/{pack}", **more}


def limited(n):
    return sale(f"LimitedOffer{n}", 100 - n, "TimeLife", timeLife=LIMITED_LIFE, isUnlimitedShow=True,
                conditionShow=[limited_open(n), limited_running(n)])


# A rank-up of one of the player's planes, once the first zone is behind them and while one is below the top rank.
PAST_FIRST_ZONE = {"typeCondition": "PassLevel", "conditionPassLevel": {"levelRequire": 6, "isLess": False}}
NOT_ALL_AT_TOP = {"typeCondition": "AllPlaneMaxRank", "ConditionAlllaneMaxRank": {"isMax": False}}
NOT_PREMIUM = {"typeCondition": "Premium", "conditionPremium": {"isNotHas": True}}
STARTER_NOT_TAKEN = bought("starterpack1", "starterpack2", "starterpack3")

# The starter pack's price falls on each of the three days after a slot first picks it, so it is picked once, for
# those three days: a pick starts the days again.
STARTER_DAYS = 3 * DAY

SLOTS = {
    # Beside the quests: the limited offers while they run, the starter pack for three days, then the daily packs.
    "MainHome0": [
        *[limited(n) for n in (1, 2, 3)],
        sale("StarterPack", 50, "TimeLife", timeLife=STARTER_DAYS, conditionShow=[STARTER_NOT_TAKEN]),
        sale("BeginnerPack", 40, "Daily", isUnlimitedShow=True, isCanCancelDaily=True),
        sale("PreniumPack", 30, "Daily", isUnlimitedShow=True, conditionShow=[NOT_PREMIUM]),
    ],
    # Under the chests: the plane of the day's rank-up, all day.
    "MainHome1": [
        sale("RapidEvolutionAll", 10, "Daily", isUnlimitedShow=True, conditionShow=[PAST_FIRST_ZONE, NOT_ALL_AT_TOP]),
    ],
    # On the map, under the daily slot: each limited offer while it runs, side by side.
    "ChooseLevel1": [limited(n) for n in (1, 2, 3)],
    # On the map: the starter pack for its three days unless taken, and a supply pack for each day after.
    "ChooseLevel0": [
        sale("StarterPack", 50, "TimeLife", timeLife=STARTER_DAYS, conditionShow=[STARTER_NOT_TAKEN]),
        sale("SupplyPack2", 10, "Daily", isUnlimitedShow=True, isCanCancelDaily=True),
    ],
}


def condition(kind, field, **values):
    return {"typeCondition": kind, field: values}


def days(require, less):
    return condition("DayPlayGame", "conditionNewUser", dayPlayGameRequire=require, isLess=less)


def sessions(require, less):
    return condition("SessionUser", "conditionSessionUser", sessionRequire=require, isLess=less)


def purchase(require, less):
    return condition("PurChase", "conditionPurChase", dayLaterInappRequire=require, isLess=less)


# In rule order; the first that holds decides. The churn, default, free and spending rules do not test their first
# entry, so each starts with a placeholder.
SEGMENTS = [
    {"segment": "NewUser", "conditionSegment": [days(3, True)]},
    {"segment": "ChurnUser", "conditionSegment": [days(3, False), purchase(14, False)]},
    {"segment": "SpendUser", "conditionSegment": [days(3, False), purchase(14, True)]},
    {"segment": "FreeUser", "conditionSegment": [days(3, False), sessions(2, False), purchase(0, False)]},
    {"segment": "DefaultUser", "conditionSegment": [days(3, False), days(3, False)]},
]


def crystal_bonus(amount):
    return [{"items": "data/items/Diamod", "amount": amount}]


def pack(kind, bonus=0, **more):
    return {"typePackBuy": "Pack", "typePack": kind, "items": crystal_bonus(bonus) if bonus else [], **more}


# Counted from 1. Entry 1 is the starter pack (the rank-up of ship 5 once it is owned); 17 and 18 the rank-ups of a
# ship and a wingman; between them the crystal bonus rides on the pack.
_END_GAME = [
    pack("StarterPack"),
    pack("BeginnerPack", 20),
    pack("SupplyPack2", 20),
    pack("SupplyPack3", 40),
    pack("SupplyPack4", 60),
    pack("PreniumPack", 50),
    {"typePackBuy": "Crystal", "typePack": "CrystalPack", "items": crystal_bonus(20)},
    {"typePackBuy": "Crystal", "typePack": "CrystalPack1", "items": crystal_bonus(40)},
    pack("CoinPack", 20),
    pack("UsefulItems_5_1", 30),
    pack("NormalTicket_5_1", 30),
    pack("PremiumTicke_5_1", 40),
    pack("SSEvolutionPack", 40),
    pack("WSEvolutionPack", 40),
    pack("Fantastic3", 80),
    {"typePackBuy": "Ship", "idShip": 6, "items": crystal_bonus(60)},
    pack("RapidEvolutionAll"),
    pack("RapidEvolutionAll"),
]
END_GAME = [{"ID": place + 1, **entry} for place, entry in enumerate(_END_GAME)]
