// What taking a pack or a product grants, and the price texts of all of them.
#pragma once

#include "data/info_pack_inapp.h"

class BaseBox;
class InfinityItemData;
class ShopData;

/// The one place where taking a pack turns into player data. There is no payment service: a product with a money
/// price is granted when the player takes it.
class InappController : public Component {
 public:
  static constexpr std::string_view SALE_ID = ".origin";

  Ref<InappPurchaseDatabase> inAppdatabase;
  Ref<ShopData> shipDB;
  std::string IDIAP_ClickBuy;  // the product last taken for money
  Action actionCloseVip;       // when the VIP popups after it have closed
  bool isInited = false;       // the price texts are final

  void Init();
  /// Takes a money product by its full identifier.
  void BuyProductID(const std::string& productId, Action actionCloseVip = nullptr);
  /// The same by its short id.
  void BuyCoin(std::string_view inappID) { BuyProductID(InfoPackInapp::FullID(inappID)); }
  void BuyShip(std::string_view inappID) { BuyProductID(InfoPackInapp::FullID(inappID)); }
  /// Whether `TakeShip` can take this ship: one that a pack brings (the starter pack's) or that has a money price.
  static bool SellsShip(const InfinityItemData& ship);
  /// Takes such a ship; false for any other.
  bool TakeShip(const InfinityItemData& ship);
  void ProcessEventSuccess(const std::string& productId);
  void OnPurchaseSuccessHandle(const std::string& productId);
  /// Pays for a product of crystals or coins and grants it, or sends a player who is short to the shop.
  /// `priceHandle` is the price of one whose caller names it; `packView` is closed and shown again while crystals
  /// are bought.
  /// `action` names the spending in the report, where the product itself does not.
  void BuyProductNotInapp(const std::string& id, int priceHandle = 0, Ref<BaseBox> packView = nullptr,
                          const std::string& action = "");
  /// Grants what the record holds; true when its first-purchase extra came with it.
  bool RewardHandle(InfoPackInapp& item);
  void ShowPopupConfirm(const InfoPackInapp& item, const std::optional<std::string>& productId, bool oneTimeOfferGiven,
                        Action actionClosePopupConfirm = nullptr);
  void AddVipPoint(const std::string& productId);
  /// Runs `action` once the confirmation of the coming grant has closed, after that confirmation's own close step.
  void PassOnAfterContents(Action action) { afterContents_ = std::move(action); }

  std::string GetPrice(std::string_view id, std::string_view IDSale = "") const;
  std::string GetPriceOriginSale(std::string_view id) const;
  int GetPriceProductNotInapp(std::string_view id) const;
  /// The starter pack's price at the stage that its sale has reached.
  std::string GetPriceSpecial(TypePack typePack) const;

 private:
  InfoPackInapp* PackOfClick() const;
  /// A pack's chests are owed from the purchase until they are opened, across a quit, in row order.
  static void OweChests(const std::vector<ChestIAP>& rows);
  /// Opens the chests owed and shows them one after the other; `then` runs as the view closes, or at once.
  void OpenPackChests(Action then);
  /// Those that were paid for but whose popup was never closed, once the first scene has settled.
  Routine OpenChestsOwedAtStart();
  void OnCrystalsShort(Ref<BaseBox> packView);

  Action afterContents_;
};
