// The shop's tabs and rows, the tests of a row, and the one way into the shop.
#pragma once

#include "core/root/upper_parts.h"
#include "data/info_pack_inapp.h"
#include "shop/offer_conditions.h"

class BaseBox;
class ShopTabHome;

/// How long an offer lasts, and the window in which a row's purchases are counted.
ENUM(TypeLifeSale, Daily, TimeLife, Event, Monthly, Weekly, OneTime, Infinity, DayOfWeek);

/// The place of a tab's button on the tab bar.
int TabIndex(TypeTabShop tab);
/// When the purchase window that holds `last` ends, or nothing for a kind without one.
std::optional<DateTime> WindowEnd(TypeLifeSale kind, DateTime last);
/// Starts the count afresh once the window of the last purchase has passed.
void ResetWindow(TypeLifeSale kind, const InfoPackInapp& pack);

/// One row of a tab.
struct ShopGameElementData {
  std::string inappID;
  bool isBestSeller = false;
  bool isShowPackPopup = true;  // the pack's own popup sells it
  TypePack typePack = TypePack::None;
  bool isPackIAP = false;
  std::string namePack;  // a text key
  TypeTabShop typeTab = TypeTabShop::Popularity;
  TypeLifeSale typeLife = TypeLifeSale::Daily;
  TypeLifeSale typeBuy = TypeLifeSale::Daily;  // on the sale tab, the kind of limit
  int numMaxBuy = 0;                           // in a window
  Ref<Sprite> icon;
  Optional<Sprite> iconScroll;  // in the home pack banner
  std::string describle;        // a text key
  bool isSale = false;
  float percentSale = 0;
  int64_t timeLife = 0;  // seconds
  int64_t dayOfWeekLife = 0;
  bool conditionTypeCombinations = true;  // every condition must hold, or else one
  std::vector<ConditionSelectPack> conditionShow;
  std::vector<std::string> nameItemsReturn;  // text keys of a money row's contents
  bool isCanCollect = false;

  std::string ID() const;
  int NumMaxBuy() const { return typeLife == TypeLifeSale::OneTime ? 1 : numMaxBuy; }
  bool isSaleTab() const { return typeTab == TypeTabShop::SaleTab; }
  bool isTypeTimeLife() const { return typeLife == TypeLifeSale::TimeLife; }
  bool isTypeDayOfWeekLife() const { return typeLife == TypeLifeSale::DayOfWeek; }
  /// The row's record in the catalogue, or null.
  InfoPackInapp* Pack() const;

  bool IsInvailCondition() const { return ConditionsHold(conditionShow, conditionTypeCombinations); }
  /// Opens the row's pack popup, when asked and it has one; else takes its product as its record says: for crystals
  /// or coins, or as a money pack.
  void Buy(bool withPopup) const;
  /// Whether a granted product id is this row's: the bare id of a crystal or coin product, the full one of another.
  bool IsItsGrant(const std::string& id) const;
  bool IsCanBuy() const;
  bool IsHasNotifi() const;
};

class ShopGameData : public Asset {
 public:
  Color colorElementBG, colorElementTopBG;
  std::vector<ShopGameElementData> datas;
};

/// The shop's data, and the questions asked of it.
class ShopGameController : public Component, public ShopFront {
 public:
  OrderedMap<TypeTabShop, Ref<ShopGameData>> dataShopGame;
  bool isShowShopCoin = false;  // the crystal tab then shows its coins

  void Init() {}
  /// Opens the shop on a tab: at home the shop page, or the crystal panel over a popup; elsewhere the shop box.
  void ShowTabChoise(TypeTabShop typeTabOpen);
  /// The shop page's first showing from the home tab bar: its sale tab while it sells something.
  void OpenFromHomeTab(Ref<ShopTabHome> page);
  Ref<ShopGameData> GetDataTabShop(TypeTabShop tab) const;
  const ShopGameElementData* GetDataPackInTabShop(TypeTabShop tab, TypePack type) const;
  const ShopGameElementData* GetDataPackInTabShop(TypeTabShop tab, std::string_view inappID) const;

  bool IsHasNotifi_SubscriptionTab() const { return TabHasNews(TypeTabShop::SubscriptionGiftPack); }
  bool IsHasNotifi_ConsumableTab() const { return TabHasNews(TypeTabShop::Consumable); }
  bool IsHasNotifi_CrystalTab() const { return TabHasNews(TypeTabShop::Crystal); }
  bool IsHasNotifi_SSShopTab() const { return TabHasNews(TypeTabShop::SSShop); }
  bool IsHasNotifi_DailyDealTab() const { return TabHasNews(TypeTabShop::DailyDeal); }
  bool IsHasNotifi_PopularityTab() const { return false; }
  bool IsShopHasNotifi() const;
  bool IsHasSaleInTab() const;

  void OpenShop(TypeTabShop tab) override { ShowTabChoise(tab); }
  int UserSegment() const override;
  std::optional<std::string> ProductPrice(std::string_view id, bool beforeSale) const override;

  /// The crystal panel over what shows; `reopen` comes back as it hides.
  void ShowCrystalPanel(Ref<BaseBox> reopen);
  /// Tells the player that this currency is short, with a button that opens the shop where it is sold.
  static void ShowNotEnough(ItemType currency);
  /// Tells a player short of coins so, with a button that opens the shop at its coins.
  static void OfferCoins(std::string_view messageKey);
  /// Opens the shop at its coins.
  static void OpenCoins();

 private:
  void Validate(Validator& validator) const override;
  bool TabHasNews(TypeTabShop tab) const;
  static void GiftFirstVisit();
};
