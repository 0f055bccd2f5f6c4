"""The wingman catalogue, the base table and each wingman's upgrades. A wingman's place in the list is its ID."""
import re

from growth import upgrades

BY_LEVEL = "CRAFT_AND_UNLOCK_LEVEL"

# name (it begins the stored key, so never change it), class from 1 to 5, damage, seconds between volleys,
# seconds of life, luck in percent, how it is obtained, skills with the rank that unlocks each
WINGMEN = [
    ("Ember", 1, 0.8, 0.45, 20, 10, {"buyType": BY_LEVEL, "levelUnlock": 4},
     {"Inferno": "D", "Lava": "C", "Score": "B", "PowerAura": "A"}),
    ("Aegis", 1, 0.6, 0.3, 22, 10, {"buyType": "COIN", "valueCoin": 2500},
     {"PlasmaWaves": "D", "PlasmaField": "C", "PlasmaShield": "A"}),
    ("Havoc", 2, 1.2, 0.5, 22, 12, {"buyType": BY_LEVEL, "levelUnlock": 15},
     {"MassiveMissile": "D", "MindBlow": "C", "Rage": "A"}),
    ("Volt", 3, 1.2, 0.45, 24, 14, {"buyType": "CRAP"},
     {"ChainLighting": "D", "LightingBalls": "C", "SpeedAura": "A"}),
    ("Midas", 3, 1.1, 0.4, 24, 14, {"buyType": "COIN", "valueCoin": 20000},
     {"GoldenHands": "D", "GoldWings": "C", "TimeIsGold": "A"}),
    ("Lancer", 4, 1.6, 0.5, 26, 16, {"buyType": BY_LEVEL, "levelUnlock": 45},
     {"FallenKnights": "D", "PowerUp": "B", "EndlessKnights": "S"}),
    ("Regina", 5, 1.8, 0.45, 28, 18, {"buyType": "CRAP"},
     {"Korvastrand": "D", "ElectronPierced": "B", "QueenDuty": "S"}),
]
BULLET_SPEED = 10


def skill(kind, rank):
    icon = re.sub(r"\B(?=[A-Z])", "_", kind).lower()
    return {"typeSkill": kind, "rankUnlock": rank, "nameSkill": f"s_Skill{kind}", "describle": f"s_Skill{kind}Info",
            "iconSkill": f"art/skills/{icon}"}


def documents():
    made, rows = {}, []
    for id, (name, grade, damage, interval, life, luck, obtained, skills) in enumerate(WINGMEN):
        art = f"art/wingmen/wingman_{id}"
        made[f"wingmen/upgrades_{id}"] = upgrades(0.8 + (grade - 1) / 5, lambda level: {
            "percentIncreeDamage": 0.1, "numIncreeTimeLife": 0.05 * (level % 2 == 0), "percentIncreeLuck": 0.02})
        made[f"wingmen/wingman_{id}"] = {
            "class": "MiniShipModelData", "ID": id, "IDIAP": f"wingman{id}", "itemName": f"WS {name}",
            "description": f"s_WS{name}Info", "numCardCraft": 10 * grade, "miniSprite": art, "grayIcon": f"{art}_gray",
            "itemChangeSprite": art, "itemChangeSpriteRing": "art/loot/offer_ring", "icon3D": f"{art}_portrait",
            "grayIcon3D": f"{art}_portrait_gray", "speedBullet": BULLET_SPEED,
            "baseDataSkill": [skill(*entry) for entry in skills.items()], "UpgradeData": f"data/wingmen/upgrades_{id}",
            "inGameplayPrefab": f"templates/wingmen/{name.lower()}", **obtained}
        rows.append({"IDShip": id, "Name": f"s_WS{name}", "Base_DMG": damage, "Base_DamagePassive": damage,
                     "Base_AS": interval, "Base_BS": BULLET_SPEED, "Base_TimeLife": life, "luck": luck,
                     "priceBaseCard": 2 * grade})
    made["wingmen/catalogue"] = {"class": "MiniShipData",
                                 "miniShipData": [f"data/wingmen/wingman_{id}" for id in range(len(WINGMEN))]}
    made["wingmen/base"] = {"class": "BaseDataMiniShips", "baseDataMS": rows}
    return made
