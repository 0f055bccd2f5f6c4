"""The library's paths by name, for enemies that fly one by themselves."""
from levels import paths


def documents():
    return {f"paths/{name.lower()}": {"class": "NamedPath", "points": points}
            for name, points in vars(paths).items() if name.isupper()}
