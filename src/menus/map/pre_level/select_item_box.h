#pragma once

#include "core/popups/base_box.h"
#include "core/store/stored.h"
#include "data/select_item_type.h"

class ButtonRentShip;
class RandomItemVideo;
class SelectItemButton;

/// The items that can be taken into a level.
class BuyItemDatabase : public Asset {
 public:
  static constexpr char BuyItemDatabase_LastBuy_key[] = "BuyItemDatabase_LastBuy_key";
  static constexpr char BuyItemDatabase_LastBuyChangeShip_key[] = "BuyItemDatabase_LastBuyChangeShip_key";
  /// The place in `itemList` of the last one taken.
  static constexpr StoredInt LastBuy{BuyItemDatabase_LastBuy_key, -1};
  /// Cleared when the ship-change item is taken off; nothing reads it.
  static constexpr StoredFlag isBuyChangeShip{BuyItemDatabase_LastBuyChangeShip_key, false, StoredFlag::One};

  std::vector<Ref<SelectItemType>> itemList;
};

/// Stands before every level: it lets the player choose items, takes the entry cost and sets what the level is played
/// with. See `LevelBox`, the popup that a map's node opens, and `EndlessPage`.
class SelectItemBox : public BaseBox {
 public:
  Ref<BuyItemDatabase> buyItemDatabase;
  Ref<Node> buttonContainer;
  TemplateOf<SelectItemButton> buttonPrefab;
  Ref<RandomItemVideo> randomItem;
  Ref<ButtonRentShip> rentShip;  // first in the row
  Optional<Node> inappButton;    // the shop, last in the row

  /// The popup.
  static Ref<SelectItemBox> Setup();
  /// The popup, for a level of the current game mode.
  static void Setup(const std::string& levelName, int level);
  static std::string GetNameBossLocallization(int level);

  void OnClickStartButton();
  void OnClickWatchVideoRandomItem();
  /// The shop, over the box.
  void OnClickInappButton();
  void PointerUpStartButtons() { isClickWatchVideo_ = isClickPlayNow_ = false; }

  void AddItemAction(Ref<SelectItemType> item);
  void RemoveItemAction(Ref<SelectItemType> item);
  /// A prize goes into the level if it is an item of the row.
  void TakePrize(ItemType kind);
  /// Takes the entry cost that the start button found affordable, spends the chosen items, and hands them to the level.
  void ConfirmBuy();

 protected:
  void OnCreate() override;
  void OnStart() override;
  /// Whether a button may act: not once the box has started a level, nor while it closes.
  bool IsOpen() const { return !hasStarted_ && !IsClosing() && !Scene::IsLoading(); }
  /// Unless a video is being asked for.
  bool MayStart() const { return IsOpen() && !isClickWatchVideo_; }
  void Launch();
  /// When it is false, the player has been told what is missing.
  virtual bool CheckEntryCost() = 0;
  virtual void PayEntryCost() = 0;

  std::vector<Ref<SelectItemButton>> selectItemList_;  // in the catalogue's order
  bool IsClickingVideo() const { return isClickWatchVideo_; }

 private:
  std::vector<Ref<SelectItemType>> itemList_;  // chosen for the next start
  bool isClickWatchVideo_ = false, isClickPlayNow_ = false;
  bool hasStarted_ = false;
  bool costDue_ = false;  // the start button checked the entry cost, and the level is yet to load
};
