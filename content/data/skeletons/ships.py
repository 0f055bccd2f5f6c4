"""Every ship moves as the first one does, with a hull of its own."""


def documents():
    return {f"ship_{id}": {"class": "SkeletonData", "extends": "data/skeletons/ship_0",
                           "bones": {"Hull": {"sprite": f"art/ships/ship_{id}"}}} for id in range(1, 11)}
