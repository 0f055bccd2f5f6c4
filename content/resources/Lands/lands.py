"""The lands of the older zone chooser: five levels each, in a zigzag up the screen."""


def documents():
    return {f"Land{land}": {
        "class": "LandData", "nodeButtonPrefab": "Lands/StarNode" if land == 3 else "Lands/Node",
        "map": [{"position": [150 * (-1) ** (land + i), 170 * i - 300], "levelName": f"{land}-{i + 1}"} for i in range(5)],
    } for land in (1, 2, 3)}
