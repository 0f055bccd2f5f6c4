"""The campaign in the order played. A zone has six levels and a background of its own; its boss gets the next one.

There are fewer pictures than zones, so a zone's tint (in the backdrop's template) tells zones apart that share one.
"""

ZONES = 20
BACKGROUNDS = 9


def documents():
    levels = [{"zoneIndex": zone, "LevelName": f"{zone}-{number}", "backgroundID": (zone - 1 + (number == 6)) % BACKGROUNDS}
              for zone in range(1, ZONES + 1) for number in range(1, 7)]
    return {"level_database": {"class": "LevelDatabase", "listLevel": levels}}
