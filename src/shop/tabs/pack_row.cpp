/*
 * Turns the row on show and its product record into purchases, a sold-out mark and a collect
 * button. Buy and BuyNow do nothing while no row is set, but ShowSoldOut and ShowCollect need both
 * dataElement and infoIAP.
 */
#include "shop/tabs/pack_row.h"

#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "shop/pack_controller.h"

COMPONENT(PackRow, Component);

void PackRow::Buy() {
  if (dataElement) dataElement->Buy(true);
}

void PackRow::BuyNow() {
  if (dataElement) dataElement->Buy(false);
}

bool PackRow::IsOwnPurchase(const std::string& inappID) const {
  return infoIAP && dataElement && dataElement->IsItsGrant(inappID);
}

void PackRow::ShowSoldOut(Node& purchasedObj, Text& purchasedDetail) {
  using enum TypeLifeSale;
  TypeLifeSale life = dataElement->typeLife;
  std::string_view detail = life == Weekly    ? "s_continuePurchaseNextWeek"
                            : life == Monthly ? "s_continuePurchaseNextMonth"
                            : life == Daily   ? "s_continuePurchaseNextDay"
                                              : "";
  // Takes the count as it stands, so an expired window must be reset beforehand. With a limit of
  // 2, a count of 2 is sold out. A one-time row gets the mark without a line, as it does not
  // reopen.
  bool isOver = life == Infinity  ? false
                : life == OneTime ? infoIAP->IsBuyOver()
                                  : infoIAP->CurrentNumBuy() >= dataElement->NumMaxBuy();
  purchasedObj.SetActive(isOver);
  purchasedDetail.text = isOver && !detail.empty() ? Localization::Get(detail) : "";
  isBuyOver = isOver;
}

void PackRow::ShowCollect(Button& collect) {
  bool canCollect = dataElement->isCanCollect && infoIAP->IsBuyOver();
  collect.SetActive(canCollect);
  if (!canCollect) return;
  collect.interactable = true;
  // Without this, repeated refreshes would stack handlers on the button.
  collect.onClick.Clear();
  collect.onClick.Add({this, [type = dataElement->typePack] { OnRoot<PackController>::Instance()->ShowPack(type); }});
}
