"""The root's pack registry: a controller for each pack that has a popup."""
import shop


def documents():
    controllers = {pack: shop.CONTROLLERS.get(pack, {"PackBase": {}}) for pack, *_ in shop.POPUPS}
    for pack, controller in controllers.items():
        next(iter(controller.values()))["typePack"] = pack
    return {"packs": {
        "PackController": {"packs": [f"@{pack}" for pack in controllers]},
        "children": controllers,
    }}
