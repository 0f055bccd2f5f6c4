// A sale slot offers packs from its own list on the home or level-choice screen: in priority order, those whose show
// conditions hold, with picks left and not sold out. Each pick gets a start and a life; what a slot shows is stored,
// so that it survives a restart, and a pack is replaced when its time is over or it is taken. A one-pack slot shows
// one at a time, a has-child slot every pack that may show.
#pragma once

#include "core/root/game_controller.h"
#include "shop/offer_conditions.h"
#include "shop/shop_game_controller.h"

class SlotSale;
class SlotSaleView;

ENUM(TypeSaleSlot, Normal, seftChoisePack);
ENUM(TypeSlot, OnePack, HasChild);  // of `SlotSale`

/// One pack of a slot.
struct DataSaleInSlotModel {
  std::string IDSlotParent;  // the slot's id, set at start
  std::string IDSlot;        // the slot's id, a point and the pack type's name
  TypeSaleSlot typeSaleSlot = TypeSaleSlot::Normal;
  TypePack typePack = TypePack::None;
  TypeLifeSale typeLifeSale = TypeLifeSale::Daily;
  bool isShowTimeCoolDown = false;
  Optional<TemplateOf<SlotSaleView>> viewPrefab;  // its view on the screen
  int numMaxShow = 1;                             // picks in this slot, for the life of the game
  bool isUnlimitedShow = false;
  int priovity = 0;  // higher is picked first
  int IDPlaneInPack = 0;
  TypePlane typePlane = TypePlane::Ship;
  bool isCanCancelDaily = false;  // a Daily pack is replaced when taken
  bool conditionTypeCombinations = true;
  std::vector<ConditionSelectPack> conditionShow;
  int64_t timeLife = 0;  // seconds; a Daily pack lasts to the end of its day
  int64_t dayOfWeekLife = 0;
  InfoPackInapp* m_infoIAP = nullptr;  // none for the packs of many products

  void Init(const std::string& slotID);
  int CurrentNumShow() const;
  void SetCurrentNumShow(int count) const;
  int64_t TimeLife() const { return typeLifeSale == TypeLifeSale::Daily ? 86400 : timeLife; }
  bool IsShowing() const;
  void SetIsShowing(bool showing) const;
  /// May be picked now.
  bool IsInvailCondition() const;
  bool IsInvailConditionHandle() const { return ConditionsHold(conditionShow, conditionTypeCombinations); }
  bool CheckIsSaleOver() const;
  DateTime GetTimeStartLife() const;
  void SetTimeStartLife() const;
  /// When its sale ends: a Daily one at the midnight after its start.
  DateTime EndLife() const;

 private:
  bool IsSoldOut() const { return m_infoIAP && m_infoIAP->isLimitedBuy && m_infoIAP->IsBuyOver(); }
};

class DataSaleInSlot : public Asset {
 public:
  std::vector<DataSaleInSlotModel> listSale;
};

class SlotSale : public Component {
 public:
  static constexpr std::string_view ID_CURRENT_SALE = "currentSale_slot";

  int idSlot = 0;
  Ref<DataSaleInSlot> m_dataSaleInSlot;
  ScenesGame typePlaceSlot = ScenesGame::MainHome;
  TypeSlot typeSlot = TypeSlot::OnePack;
  std::string placeViews;  // the node of the screen that holds its views

  std::string IDSlot() const { return NameOf(typePlaceSlot) + "." + std::to_string(idSlot); }
  virtual void Init();
  virtual bool SelectNextSale(bool isShowView) { return true; }
  virtual void OnCurrentSaleOver(const std::string& IDPackSlot, bool isShowView) {}
  virtual void OnPackIsBought(TypePack typePack, bool isShowView) {}
  virtual std::vector<DataSaleInSlotModel*> GetCurrentSale() { return {}; }
  virtual void SavePackShow() {}
  bool IsSlotHasPack(TypePack type) const { return GetInfoPackInSflot(type) != nullptr; }
  DataSaleInSlotModel* GetInfoPackInSflot(TypePack type) const;
  /// Its view of the type, ready to show, or none.
  Ref<SlotSaleView> GetViewPack(TypePack type);
  bool IsInited() const { return isInited_; }

 protected:
  /// The working list, highest priority first.
  std::vector<DataSaleInSlotModel*> Sales() const { return dataSaleInSlot; }
  void ShowView(DataSaleInSlotModel& sale);
  void HideView(const DataSaleInSlotModel& sale);

 private:
  std::map<TypePack, Ref<SlotSaleView>> poolPackShow;
  std::vector<DataSaleInSlotModel*> dataSaleInSlot;  // the asset's records, made at each start
  bool isInited_ = false;
  int listensOn_ = -1;  // the scene load whose bus it listens on
};

class SlotSaleOnePack : public SlotSale {
 public:
  DataSaleInSlotModel* currentSale = nullptr;

  void Init() override;
  bool SelectNextSale(bool isShowView) override;
  void OnCurrentSaleOver(const std::string& IDPackSlot, bool isShowView) override { SelectNextSale(isShowView); }
  void OnPackIsBought(TypePack typePack, bool isShowView) override;
  std::vector<DataSaleInSlotModel*> GetCurrentSale() override;
  void SavePackShow() override;

 private:
  std::string Key() const { return std::string(ID_CURRENT_SALE) + IDSlot() + "_onePack"; }
};

class SlotSaleHasChild : public SlotSale {
 public:
  std::vector<DataSaleInSlotModel*> currentSales;  // in the order picked

  void Init() override;
  bool SelectNextSale(bool isShowView) override;
  void OnCurrentSaleOver(const std::string& IDPackSlot, bool isShowView) override;
  void OnPackIsBought(TypePack typePack, bool isShowView) override;
  std::vector<DataSaleInSlotModel*> GetCurrentSale() override { return currentSales; }
  void SavePackShow() override;
  bool IsSaleShowing(const std::string& IDPackSlot) const;

 private:
  std::string Key() const { return std::string(ID_CURRENT_SALE) + IDSlot() + "_hasChild"; }
};

/// The view of one pack: its icon, its countdown and a button that opens its popup.
class SlotSaleView : public Component {
 public:
  Optional<Image> iconPack_Img;
  Optional<Text> coolDown_Text;
  Ref<Button> showBtn;
  bool isShowCoolDown = false;
  float remmingTime = 0, timer = 0;  // seconds
  std::string IDPackSlot;

  void Init(Ref<SlotSale> controller, TypeSlot typeSlot);
  virtual void Show(DataSaleInSlotModel& record);
  void UnShow() { SetActive(false); }
  /// The pack that it shows on the screen, or none.
  TypePack Showing() const { return IsActive() && dataPackSlot ? dataPackSlot->typePack : TypePack::None; }

 protected:
  Ref<SlotSale> controller;
  DataSaleInSlotModel* dataPackSlot = nullptr;

 private:
  Routine CountDown(DateTime end);
  bool isInited_ = false;
  TypeSlot typeSlot_ = TypeSlot::OnePack;
};

/// The view of an evolution sale. It proposes a rank-up of one of the player's own ships or wingmen below the top
/// rank, the same one all day: the plane of the day is drawn anew on the next day or once it has reached the top.
class SlotSaleEvolution : public SlotSaleView {
 public:
  static constexpr StoredText kPlaneOfTheDay{"saveTheDaySaleEvol"};  // "<id>.<type>.<date-time>"

  int IDPlaneChoise = 0;
  TypePlane typePlane = TypePlane::Ship;
  Ref<Image> iconPlane;

  void Show(DataSaleInSlotModel& record) override;

 private:
  void ChoosePlaneOfTheDay();
};
