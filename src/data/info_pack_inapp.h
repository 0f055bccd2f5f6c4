// A product of the shop, the rows of its contents, and the catalogue of all of them.
#pragma once

#include "data/select_item_type.h"
#include "data/ships/rent_ship_data.h"

// How a product is paid: for money, for crystals or coins at its own price or at one the caller gives, or not at all.
ENUM(TypeBuy, Inapp, ByDiamod, ByCoin, Free, DiamodHandle, CointHandle);
ENUM(TypePopupConfirmIAP, ShowRewards, TextOnly, PanelSpecial, PanelUnlockShip, PanelUnlockMiniShip);

// clang-format off
ENUM(TypePack, None = -1, StarterPack, BeginnerPack, PreniumPack, SupplyPack1, SupplyPack2, SupplyPack3, SupplyPack4,
     RapidEvolution1, RapidEvolution2, RapidEvolution3, RapidEvolution4, LimitedOffer1, LimitedOffer2, LimitedOffer3,
     LimitedOffer4, SupplyPackAll, RapidEvolutionAll, StarterPackSale2, StarterPackSale3, LimitedOffer2_2,
     LimitedOffer2_3, LimitedOffer3_2, LimitedOffer3_3, LimitedOffer3_4, LimitedOffer3_5, LimitedOffer3_6, CoinPack,
     UsefulItems_5_1, NormalTicket_5_1, PremiumTicke_5_1, SSEvolutionPack, WSEvolutionPack, NoviceGiftPackI,
     CoinGiftSubscription, AdventureGiftPack_1, AdventureGiftPack_2, AdventureGiftPack_3, SSColectionGiftPack,
     WSColectionGiftPack, Fantastic3, DoubleCommanders, SSImperialPack, WingShipPack_1, WingShipPack_2, SSCard20,
     SSCard100, WSCard10, WSCard50, SSEvolutionPack1, SSEvolutionPack2, SSEvolutionPack3, SSEvolutionPack4,
     SSEvolutionPack5, WSEvolutionPack1, WSEvolutionPack2, WSEvolutionPack3, WSEvolutionPack4, WSEvolutionPack5,
     CrystalPack, CrystalPack1, CrystalPack2, CrystalPack3);
// clang-format on

struct ComboPackItem {
  Ref<SelectItemType> items;
  int IDPlane = 0;
  int amount = 0;
  bool isRandomAmount = false;
  int amountMin = 0, amountMax = 0;  // the amount stays below the latter
  bool isShowOtherValue = false;
  int amountShow = 0;  // what the crystal shop shows for a first-purchase extra

  /// A random one is drawn anew each time, and kept in `amount`.
  int Amount() { return amount = isRandomAmount ? Random::Range(amountMin, amountMax) : amount; }
  bool isItemPlane() const;
};

struct CardPlaneItem {
  TypePlane typePlane = TypePlane::Ship;
  int IDPlane = 0, valueCard = 0;
};

struct ChestIAP {
  TypeChest typeChest = TypeChest::Normal;
  int valueReturn = 0;  // how many
};

struct InfoPackInapp {
  static constexpr std::string_view kBoughtKey = "packIapBought";

  TypeBuy typeBuy = TypeBuy::Inapp;
  std::string inappID;
  int priceDiamod = 0, priceCoin = 0;
  std::vector<ComboPackItem> items;
  std::vector<ComboPackItem> oneTimeOfferItems;  // with the first purchase only
  std::vector<int> shipIds, miniShipIds;
  std::vector<RentPlaneTicketItem> ticketRentshipItems;
  std::vector<CardPlaneItem> cardPlaneItems;
  std::vector<ChestIAP> chests;
  bool isPackCrystalOnly = false;
  int percentBonusSale = 0;  // more crystals during a sale
  std::string decription;    // a text key
  bool isHasOneTimeOffer = false;
  int VipPointOneTimeOffer = 0;
  bool haveSale = false;
  int priceOrigin = 0;
  TypePopupConfirmIAP typePopupConfirm = TypePopupConfirmIAP::ShowRewards;
  std::string textOnlyPopup;        // a text key
  Optional<Template> panelSpecial;  // nothing opens it
  std::string costBase;             // the price text of a money product
  bool isHasVipPoint = true;
  int VipPoint = 0;
  bool isLimitedBuy = false;
  int numMaxTurnBuy = 1;
  Optional<Sprite> iconPackInSell;

  bool isIAP() const { return typeBuy == TypeBuy::Inapp; }
  bool isByDiamod() const { return typeBuy == TypeBuy::ByDiamod; }
  bool isByCoin() const { return typeBuy == TypeBuy::ByCoin; }
  bool isHasChest() const { return !chests.empty(); }
  bool isTextOnly() const { return typePopupConfirm == TypePopupConfirmIAP::TextOnly; }
  bool isPanelSpecial() const { return typePopupConfirm == TypePopupConfirmIAP::PanelSpecial; }
  /// The full product identifier: the application's, a point, and `inappID`.
  std::string ID() const;
  /// The three starter products share one purchase record.
  std::string GetIDPackAll() const;

  // The stored purchases.
  int CurrentNumBuy() const;
  void SetCurrentNumBuy(int count) const;
  DateTime LastTimeBought() const;
  void SetLastTimeBought(DateTime time) const;
  void SetBoughtPack() const;
  bool IsBuyOver() const;
  bool IsSale() const;
  /// The full identifier of any product.
  static std::string FullID(std::string_view inappID);
};

/// The icon of each pack, for the screens that show a pack by its icon.
class AssetPack : public Asset {
 public:
  OrderedMap<TypePack, Ref<Sprite>> iconPacks;

  /// None for a type that has no icon.
  Ref<Sprite> GetIcon(TypePack type) const;
};

/// Every product that the game sells, and the product of each pack.
class InappPurchaseDatabase : public Asset {
 public:
  std::vector<InfoPackInapp> InappList;            // for money
  std::vector<InfoPackInapp> ProductNotInappList;  // for crystals or coins, or free
  OrderedMap<TypePack, std::string> IDIAP_Packs;

  InfoPackInapp* GetInfoIAP(std::string_view id);
  InfoPackInapp* GetInfoProductNotIAP(std::string_view id);
  InfoPackInapp* GetInfoProduct(std::string_view id);
  /// The product of a pack, or null.
  InfoPackInapp* GetInfoPack(TypePack type);

 private:
  void Validate(Validator& validator) const override;
};
