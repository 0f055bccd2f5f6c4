"""The sale slots' lists, the segment rules and the end-of-level packs, from content/shop/offers.py."""
from shop import offers


def documents():
    slots = {f"shop/slots/{name}": {"class": "DataSaleInSlot", "listSale": records}
             for name, records in offers.SLOTS.items()}
    return {**slots,
            "shop/segments": {"class": "SegmentDatabase", "segmentUserList": offers.SEGMENTS},
            "shop/end_game_packs": {"class": "DataPackEndGame", "datas": offers.END_GAME}}
