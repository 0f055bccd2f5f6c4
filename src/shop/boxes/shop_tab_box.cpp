/*
 * Shows one tab's rows as a plain titled list, taking them from a pool of its own through the row
 * helpers it shares with the tabbed shop.
 */
#include "shop/boxes/shop_tab_box.h"

#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "shop/shop_game_controller.h"

COMPONENT(ShopTabBox, ShrinkingBox, parentElements, elementPrefab, nameTabText);

Ref<ShopTabBox> Context::ShopTabBox() { return ShopTabBox::Setup(); }

void ShopTabBox::Show(TypeTabShop typeTab) {
  // A tab without data leaves the old rows in place, though the title below may still change.
  if (Ref data = GameController::instance->shopGameController->GetDataTabShop(typeTab)) ShowTab(*data);
  using enum TypeTabShop;
  static const OrderedMap<TypeTabShop, std::string> kTitles = {{Popularity, "Popularity"},
                                                               {Consumable, "Consumable"},
                                                               {SubscriptionGiftPack, "Subscription Gift Pack"},
                                                               {SSShop, "SS Shop"}};
  if (const std::string* title = kTitles.Find(typeTab)) nameTabText->text = *title;
}

void ShopTabBox::ShowTab(const ShopGameData& data) {
  ClearShopRows(parentElements, poolList);
  // Each shown row keeps a pointer to its entry, so the list must outlive the rows and not be
  // reallocated.
  for (const ShopGameElementData& row : data.datas) GetElement()->Init(&row);
}

void ShopTabBox::ActionDoOff() {
  moreActionOff();
  ShrinkingBox::ActionDoOff();
}
