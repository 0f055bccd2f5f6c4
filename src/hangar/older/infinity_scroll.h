#pragma once

#include "data/ships/shop_data.h"
#include "hangar/older/infinity_item_interface.h"

class InfinityScroll;
class MainCharacterController;

namespace GameEvent {

/// A carousel has a ship at its centre.
struct OnItemShopSelectEvent {
  Ref<InfinityItemData> item;
  Ref<InfinityScroll> scroll;
};

}  // namespace GameEvent

/// Pages through a catalogue with four cards: three in view, and a spare that brings the next one in.
/// It remembers its place in each catalogue.
class InfinityScroll : public Component, public DragListener {
 public:
  Ref<ShopData> shopInputData;
  TemplateOf<InfinityItemInterface> itemUIPrefab;
  Ref<Node> pos_left, pos_right;  // where an incoming card starts
  float itemDistance = 100;       // canvas pixels between cards
  Vec2 itemOffset{0};             // of the centre card
  float moveTime = 0.2f;          // seconds
  Ease easeMove = Ease::OutQuad;
  float onSelectScale = 1, onDisselectScale = 1;
  Optional<Button> UI_ButtonNext, UI_ButtonBack;
  Ref<Text> UI_Text_infor;
  Ref<Node> previewContain;  // holds the centred ship as it flies in a level; a supporter flies in beside it

  bool isInited = false;

  /// The cards move right with 1, which centres the ship before, and left with -1.
  void MoveScroll(int moveValue);
  void Reload(bool reloadAgain);
  /// Goes to the stored place.
  void LoadCachedData();
  void LoadMaxPowerAllItems();

  Ref<InfinityItemInterface> CurrentCard() const { return _currentItem; }
  /// None when the centred entry is no ship.
  Ref<MainCharacterController> CurrentPreview() const;

 private:
  void Validate(Validator& validator) const override;
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override;
  bool WantsDrag(Vec2 direction) const override { return true; }
  void OnBeginDrag(Vec2 point) override { dragStart_ = point; }
  void OnDrag(Vec2 point) override;

  Ref<InfinityItemData> GetItemData(int index) const { return shopInputData->FindShip(index); }
  std::string PlaceKey() const { return "IScroll" + shopInputData->ShopName; }
  /// The centre is slot 0.
  Vec2 Slot(int slot) const { return itemOffset + Vec2(static_cast<float>(slot) * itemDistance, 0); }
  void FillCurrentData(bool reloadAgain);
  void UpdateScale();

  Ref<InfinityItemInterface> _preItem, _currentItem, _nextItem, _cachedItem;
  std::vector<Ref<Node>> previewObjects;  // in the catalogue's order
  int currentIndex = 0;
  bool canMove = false;
  Vec2 dragStart_{0};
};
