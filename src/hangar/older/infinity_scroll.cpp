/*
 * Runs an endless-looking carousel with just four cards: three in view and a spare that comes in
 * as another goes out. OnCreate makes the cards and loads the catalogue, and OnFirstFrame builds
 * one preview for each item and returns to the stored place. currentIndex picks the item for the
 * cards as well as the preview, and canMove holds back a new move until the last has ended.
 */
#include "hangar/older/infinity_scroll.h"

#include "core/root/game_utils.h"
#include "core/text/localization.h"
#include "player/ship/main_character_controller.h"
#include "player/supporters/supporters.h"

COMPONENT(InfinityScroll, Component, shopInputData, itemUIPrefab, pos_left, pos_right, itemDistance, itemOffset,
          moveTime, easeMove, onSelectScale, onDisselectScale, UI_ButtonNext, UI_ButtonBack, UI_Text_infor,
          previewContain);

void InfinityScroll::Validate(Validator& validator) const {
  // LoadCachedData clamps to the last index, and UpdateScale reads the current ship unchecked, so
  // there must be at least one item.
  validator.Require(!shopInputData || !shopInputData->itemDatas.empty(), "its catalogue is empty");
}

void InfinityScroll::OnCreate() {
  for (Ref<InfinityItemInterface>* card : {&_preItem, &_currentItem, &_nextItem, &_cachedItem}) {
    *card = Instantiate(itemUIPrefab, {.parent = GetNode(), .inactive = true});
  }
  for (auto [button, moveValue] : {std::pair(UI_ButtonBack, -1), std::pair(UI_ButtonNext, 1)}) {
    if (!button) continue;
    button->SetSiblingIndex(ChildCount());  // over the cards
    button->onClick.Add({this, [this, moveValue] { MoveScroll(moveValue); }});
  }
  shopInputData->LoadShopData();
}

void InfinityScroll::OnFirstFrame() {
  for (Ref item : shopInputData->itemDatas) {
    Ref preview = Instantiate(item->inGameplayPrefab, {.parent = previewContain, .inactive = true});
    // The preview was made inactive, so the mark is set before UpdateScale first shows it.
    if (Ref ship = preview->Get<MainCharacterController>()) ship->isClone = true;
    if (Ref supporter = preview->Get<ISupporter>()) {
      constexpr float kOutOfSight = -1000;  // world units
      preview->SetLocalPosition(Vec2(kOutOfSight, 0));
      supporter->Init(previewContain);
    }
    previewObjects.push_back(preview);
  }
  LoadMaxPowerAllItems();
  _preItem->SetLocalPosition(Slot(-1));
  _currentItem->SetLocalPosition(Slot(0));
  _nextItem->SetLocalPosition(Slot(1));
  canMove = isInited = true;
  LoadCachedData();
}

void InfinityScroll::OnUpdate() {
  if (Input::KeyWentDown("Right")) MoveScroll(1);
  if (Input::KeyWentDown("Left")) MoveScroll(-1);
}

void InfinityScroll::OnDestroy() {
  // Before the first frame has run, the stored place is not yet loaded, and saving would overwrite
  // it.
  if (isInited) Store::SetInt(PlaceKey(), currentIndex);
}

// It is measured from where the drag began, so a long drag moves again as each move ends.
void InfinityScroll::OnDrag(Vec2 point) {
  constexpr float kLeastDrag = 10;  // canvas pixels
  float dragged = Camera::WorldToScreen(point).x - Camera::WorldToScreen(dragStart_).x;
  if (std::abs(dragged) > kLeastDrag) MoveScroll(dragged > 0 ? 1 : -1);
}

void InfinityScroll::LoadCachedData() {
  // A stored place may lie past the end of a catalogue that has shrunk: 9 with six items becomes
  // 5.
  currentIndex = std::clamp(Store::GetInt(PlaceKey()), 0, static_cast<int>(previewObjects.size()) - 1);
  FillCurrentData(false);
}

Ref<MainCharacterController> InfinityScroll::CurrentPreview() const {
  return previewObjects.at(currentIndex)->Get<MainCharacterController>();
}

void InfinityScroll::LoadMaxPowerAllItems() {
  for (Ref preview : previewObjects) {
    if (Ref ship = preview->Get<MainCharacterController>()) ship->SetWeapon(MainCharacterController::kTopLevel);
  }
}

void InfinityScroll::Reload(bool reloadAgain) {
  if (!isInited) return;
  FillCurrentData(reloadAgain);
  // After a move the spare card may still be active beside the others, so it is hidden here.
  _cachedItem->SetActive(false);
}

void InfinityScroll::FillCurrentData(bool reloadAgain) {
  _preItem->FillData(GetItemData(currentIndex - 1), reloadAgain);
  _nextItem->FillData(GetItemData(currentIndex + 1), reloadAgain);
  // Fills the middle card too, which is why only its neighbours are filled above.
  UpdateScale();
}

void InfinityScroll::MoveScroll(int moveValue) {
  // moveValue is the way the cards slide, against the index: at index 4, a move of 1 slides them
  // right and selects 3. A move past either end finds no item and is dropped.
  if (!canMove || std::abs(moveValue) != 1 || !GetItemData(currentIndex - moveValue)) return;
  canMove = false;
  currentIndex -= moveValue;

  bool fromLeft = moveValue > 0;
  // These refer to the members themselves, so the exchange below changes the cards' parts. With A,
  // B, C as previous, current and next and D spare, a move of 1 leaves D, A, B and makes C the
  // spare.
  Ref<InfinityItemInterface>& entering = fromLeft ? _preItem : _nextItem;
  Ref<InfinityItemInterface>& leaving = fromLeft ? _nextItem : _preItem;
  // currentIndex has already changed, so this is the item beyond the new current one: going from 4
  // to 3 loads 2. If there is none, FillData hides the card.
  _cachedItem->FillData(GetItemData(currentIndex - moveValue), true);
  _cachedItem->SetLocalPosition(Vec2((fromLeft ? pos_left : pos_right)->LocalPosition().x, itemOffset.y));
  // Each card takes the part of the one ahead of it.
  _cachedItem = std::exchange(leaving, std::exchange(_currentItem, std::exchange(entering, _cachedItem)));

  auto slide = [this](Ref<InfinityItemInterface> card, int slot) {
    return card->TweenAxis(Pose::LocalPosition, Axis::X, Slot(slot).x, moveTime).SetEase(easeMove);
  };
  slide(_preItem, -1);
  slide(_currentItem, 0);
  slide(_nextItem, 1);
  // The card that leaves goes one slot past its neighbour, to 2 or -2. All four slides last
  // moveTime, so its end frees the next move.
  slide(_cachedItem, 2 * moveValue).OnComplete({this, [this] { canMove = true; }});
  UpdateScale();
}

void InfinityScroll::UpdateScale() {
  Ref ship = GetItemData(currentIndex);
  _currentItem->FillData(ship, true);
  for (Ref card : {_preItem, _currentItem, _nextItem, _cachedItem}) {
    card->TweenScale(card == _currentItem ? onSelectScale : onDisselectScale, moveTime);
    card->SetAlpha(card == _currentItem ? 1 : 0.5f);
  }
  // Only the selected item's preview stays active.
  for (int i = 0; i < std::ssize(previewObjects); ++i) previewObjects[i]->SetActive(i == currentIndex);
  UI_Text_infor->text = Localization::Get(ship->itemDesc);
  GameUtils::RaiseMessage(GameEvent::OnItemShopSelectEvent{ship, this});
}
