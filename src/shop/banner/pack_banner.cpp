/*
 * Runs a banner in which two cells take turns sliding through the view. AutoScrollPack gathers the
 * offers that apply now from its asset and the sale tab, and NextItem gathers them again before
 * each slide, fills the hidden cell and swaps the two. ItemScrollPack::Init fills a cell and sets
 * what a tap on it opens. AutoScrollEvent moves two cells the same way in the other direction,
 * without changing what they show.
 */
#include "shop/banner/pack_banner.h"

#include "core/root/game_controller.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"
#include "data/ships/shop_data.h"
#include "shop/offers/slot_sale.h"
#include "shop/pack_controller.h"
#include "shop/shop_game_controller.h"

FIELDS(ItemPack, namePack, iconPack, isOnCoolDown, coolDown, isPack, typePack);
FIELDS(ConditionAutoScroll, typeCondition, conditionEvolution);
FIELDS(ConditionEvolution);
FIELDS(AutoScrollCondition, item, conditionAutoScroll);
ASSET(AutoScrollDatabase, Asset, autoScrollList);
COMPONENT(ItemScrollPack, Component, txtNamePack, iconPack, txtCoolDown, btnOnClick, objUpgrade);
COMPONENT(AutoScrollPack, Component, timeDelay, data, arrItemScroll);
COMPONENT(AutoScrollEvent, Component, timeDelay, arrItemScroll);

namespace {

constexpr float kSlideTime = 0.5f;      // seconds
constexpr float kSide = 200, kY = -10;  // where a cell waits out of view

Ref<ShopData> Ships() { return GameController::instance->dataContants->dataShips; }

/// The ship that a rank-up would be offered for, or null.
Ref<InfinityItemData> ShipToEvolve() {
  // A negative id means no ship. FindShip's result is not checked here, so callers test for null.
  int id = Ships()->GetIDShipUnlockLater();
  return id < 0 ? nullptr : Ships()->FindShip(id);
}

}  // namespace

// True means that the offer applies, whatever the name suggests: the ship is unlocked and still
// below its highest rank.
bool ConditionEvolution::IsInvalidCondition() const {
  Ref ship = ShipToEvolve();
  return ship && ship->IsUnLocked() && !PellwickDataManager::IsShipMaxRank(ship->ID);
}

bool ConditionAutoScroll::IsInvalidCondition() const {
  return isEvolution() && conditionEvolution.IsInvalidCondition();
}

// True means that the entry is shown. An entry without conditions always is, and otherwise one
// condition that holds is enough.
bool AutoScrollCondition::IsInvailConditionHandle() const {
  return conditionAutoScroll.empty() ||
         std::ranges::any_of(conditionAutoScroll, &ConditionAutoScroll::IsInvalidCondition);
}

// NextItem reads this state to put off a slide while a finger is on a cell, so that the button
// does not move away under a tap.
void ItemScrollPack::OnCreate() {
  btnOnClick->onDown.Add({this, [this] { held_ = true; }});
  btnOnClick->onUp.Add({this, [this] { held_ = false; }});
}

void ItemScrollPack::Init(const ItemPack& itemPack) {
  txtNamePack->text = Localization::Get(itemPack.namePack);
  if (itemPack.iconPack) iconPack->sprite = itemPack.iconPack;
  txtCoolDown->SetActive(itemPack.isOnCoolDown);
  bool isRankUp = itemPack.typePack == TypePack::RapidEvolutionAll;
  objUpgrade->SetActive(isRankUp);
  Ref ship = isRankUp ? ShipToEvolve() : nullptr;
  if (ship) {
    iconPack->sprite = ship->icon3D;
    iconPack->size = Vec2(100, 100);
  } else if (!isRankUp) {
    // Cells are used again for other items, so the size must be set back after a rank-up has made
    // it 100.
    iconPack->size = Vec2(128, 128);
  }
  // Without this, a tap would also run the handlers of the items that the cell showed before.
  btnOnClick->onClick.Clear();
  if (!itemPack.isPack) {
    btnOnClick->onClick.Add({this, [] { GameController::instance->OpenShop(TypeTabShop::Chest); }});
    return;
  }
  // A deal of the sale tab that no pack shows is bought there; a tap on it must not go unanswered.
  if (itemPack.typePack == TypePack::None) {
    btnOnClick->onClick.Add({this, [] { GameController::instance->OpenShop(TypeTabShop::SaleTab); }});
    return;
  }
  // The type and ship are fixed when the cell is filled, so the tap opens what the player sees
  // even if another ship has since become the one to evolve.
  btnOnClick->onClick.Add({this, [this, type = itemPack.typePack, id = ship ? ship->ID : -1] {
                             // The choice must be stored before OnClick, which reads it back to
                             // test the rank. An id of -1 leaves the earlier choice alone.
                             if (id >= 0) {
                               PellwickDataManager::IDPlaneChoiseSale = id;
                               PellwickDataManager::TypePlaneChoiseSale = TypePlane::Ship;
                             }
                             OnClick(type);
                           }});
}

void ItemScrollPack::OnClick(TypePack typePack) {
  // The ship may have reached its highest rank since the cell was filled, so this is tested again
  // at the tap.
  if (typePack == TypePack::RapidEvolutionAll &&
      PellwickDataManager::IsShipMaxRank(PellwickDataManager::IDPlaneChoiseSale)) {
    return;
  }
  GameController::instance->packController->ShowPack(typePack);
}

void AutoScrollPack::InitState() {
  lsItemPack.clear();
  for (const AutoScrollCondition& entry : data->autoScrollList) {
    if (entry.IsInvailConditionHandle()) lsItemPack.push_back(entry.item);
  }
  Ref sales = GameController::instance->shopGameController->GetDataTabShop(TypeTabShop::SaleTab);
  if (!sales) return;
  for (const ShopGameElementData& row : sales->datas) {
    // As with the conditions above, true means that the row is shown.
    if (!row.IsInvailCondition()) continue;
    lsItemPack.push_back(
        {.namePack = row.namePack, .iconPack = row.iconScroll, .isPack = true, .typePack = row.typePack});
  }
  // A pack that a sale slot of the screen already shows is not offered a second time beside it.
  for (Ref view : Scene::FindAll<SlotSaleView>()) {
    if (TypePack shown = view->Showing(); shown != TypePack::None)
      std::erase_if(lsItemPack, [shown](const ItemPack& item) { return item.isPack && item.typePack == shown; });
  }
}

void AutoScrollPack::Init() {
  InitState();
  indexItem = 0;
  if (!lsItemPack.empty()) arrItemScroll[0]->Init(lsItemPack[0]);
  timeNext = Time::Now() + timeDelay;
}

void AutoScrollPack::NextItem() {
  if (Time::Now() <= timeNext || lsItemPack.empty()) return;
  if (std::ranges::any_of(arrItemScroll, &ItemScrollPack::IsHeld)) return;  // slides once the finger is up
  // Conditions and sale slots may have changed since the last slide, so the list is built anew.
  InitState();
  // The rebuild may have emptied the list: then the cell in view stays as it is.
  if (lsItemPack.empty()) return;
  // The index is checked against the rebuilt list: moving on from 4 when only 3 items are left
  // gives 0. A single item follows itself.
  if (++indexItem >= std::ssize(lsItemPack)) indexItem = 0;
  Ref coming = arrItemScroll[1 - currentItem], going = arrItemScroll[currentItem];
  coming->Init(lsItemPack[indexItem]);
  // The hidden cell was last left at +200, so it has to be put at -200 before it can slide in from
  // that side.
  coming->SetLocalPosition({-kSide, kY, 0});
  coming->TweenAxis(Pose::LocalPosition, Axis::X, 0, kSlideTime);
  going->TweenAxis(Pose::LocalPosition, Axis::X, kSide, kSlideTime);
  currentItem = 1 - currentItem;
  timeNext = Time::Now() + timeDelay;
}

void AutoScrollPack::Validate(Validator& validator) const {
  // Init and NextItem index the cells without a check of their own and rely on there being two.
  validator.Require(arrItemScroll.size() == 2, "needs two cells");
}

void AutoScrollEvent::NextItem() {
  // With fewer than two cells there is nothing to swap, so the banner stands still.
  if (Time::Now() <= timeNext || arrItemScroll.size() < 2) return;
  Ref coming = arrItemScroll[1 - currentItem], going = arrItemScroll[currentItem];
  coming->SetLocalPosition({kSide, kY, 0});
  coming->TweenAxis(Pose::LocalPosition, Axis::X, 0, kSlideTime);
  going->TweenAxis(Pose::LocalPosition, Axis::X, -kSide, kSlideTime);
  currentItem = 1 - currentItem;
  timeNext = Time::Now() + timeDelay;
}
