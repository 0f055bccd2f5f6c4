/*
 * Runs the tabbed shop: a bar of tabs, several pages of their own, and a pooled list of rows for
 * the other tabs. Setup builds the box and calls Init once; after that InitState and the tab
 * buttons lead to ShowTab, which hides what was shown and brings up one page or fills the list. A
 * row draws itself from its entry and its product, and redraws on a reload event. A row that was
 * bought posts that event itself, so the whole list follows a purchase.
 */
#include "shop/choise_tab_shop_box.h"

#include "core/constants/string_helper.h"
#include "core/events/event_dispatcher.h"
#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "rewards/chests/chest_main_menu.h"
#include "rewards/vip/vip_detail.h"
#include "shop/inapp_controller.h"
#include "shop/inapp_panel.h"
#include "shop/pack_controller.h"
#include "shop/packs/timed_packs.h"
#include "shop/tabs/sale_tab.h"
#include "shop/tabs/sub_gift_tab_element.h"
#include "shop/tabs/video_tab.h"

COMPONENT(TabViewShop, Component, typeTab, button, selectImg, iconTab);
COMPONENT(ShopTabElement, PackRow, namePackTxt, decribleTxt, priceInappTxt, iconTypeBuy, priceNotInappTxt, iconPack,
          saleObj, saleValueTxt, purchasedObj, purchasedDetailTxt, lifeLeftObj, lifeLeftText, buyButton, buyNowButton,
          vipObj, vipPointText, noifiObj, collectBtn, bgPack_Img, bgTopPack_Img, bestSellerObj, nameTextItems);
COMPONENT(ChoiseTabShopBox, ShrinkingBox, tabShops, vipDetail, inappPanel, saleTab, subGiftTab, chestTab, videoTab,
          parentElements, elementPrefab);
COMPONENT(ShopTabHome, ChoiseTabShopBox);

namespace {

constexpr float kTabTime = 0.2f;  // real seconds

}  // namespace

void TabViewShop::Init(Ref<ChoiseTabShopBox> controller) {
  // Handlers are added without clearing, so this must run once for each tab; a second run would
  // open the tab twice per tap.
  button->onClick.Add({controller, [controller, tab = typeTab] { controller->ShowTab(tab); }});
}

void TabViewShop::OnChoiceTab(int index) {
  bool isChosen = index == TabIndex(typeTab);
  // Quick taps can start a new fade while the last one runs; stopping it keeps the two from
  // pulling at the same values.
  KillTweens(selectImg);
  KillTweens(iconTab);
  selectImg->TweenAlpha(isChosen ? 1 : 0, kTabTime).RealTime();
  iconTab->TweenScale(isChosen ? 1.1f : 0.9f, kTabTime).RealTime();
}

void ShopTabElement::OnCreate() {
  EventDispatcher::RegisterListener(
      EventID::BUY_PRODUCT_ON_SUCCESS_FUNC_CALLED,
      {this, [this](const std::any& id) { OnBuySuccess(std::any_cast<std::string>(id)); }});
  EventDispatcher::RegisterListener(EventID::RELOAD_NOTI_SHOP_GAME, {this, &ShopTabElement::CheckNoiti});
  // Pooled rows that are not in the list have no entry, so Init returns at once and they stay
  // hidden.
  EventDispatcher::RegisterListener(EventID::RELOAD_SHOP_GAME, {this, [this] { Init(dataElement); }});
}

void ShopTabElement::Init(const ShopGameElementData* data) {
  if (!data) return;
  // Despite its name, a true result means that the row may show.
  if (data->IsInvailCondition()) {
    InitState(data);
  } else {
    // A hidden row counts as free again, so TakeShopRow can hand it out for the next entry.
    SetActive(false);
  }
}

void ShopTabElement::InitState(const ShopGameElementData* data) {
  isBuyOver = false;
  dataElement = data;
  infoIAP = Grants().inAppdatabase->GetInfoProduct(data->inappID);
  if (bestSellerObj) bestSellerObj->SetActive(data->isBestSeller);
  namePackTxt->text = Localization::Get(data->namePack);
  if (decribleTxt) decribleTxt->text = Localization::Get(data->describle);
  iconPack->sprite = data->icon;
  // Rows are reused and redrawn, so old handlers are removed before the new one is added.
  buyButton->onClick.Clear();
  buyButton->onClick.Add({this, &ShopTabElement::Buy});
  if (buyNowButton) {
    buyNowButton->onClick.Clear();
    buyNowButton->onClick.Add({this, &ShopTabElement::BuyNow});
  }
  // Name, picture and taps are set by now; the rest is read from the product and has to wait until
  // there is one.
  if (!infoIAP) return;

  // The row may have listed another product's contents. Only money products turn lines back on, as
  // many as there are both names and lines for.
  for (Ref line : nameTextItems) line->SetActive(false);
  bool isMoney = infoIAP->isIAP();
  priceInappTxt->SetActive(isMoney);
  iconTypeBuy->SetActive(!isMoney);
  priceNotInappTxt->SetActive(!isMoney);
  if (isMoney) {
    priceInappTxt->text = Grants().GetPrice(data->inappID);
    for (size_t i = 0; i < data->nameItemsReturn.size() && i < nameTextItems.size(); ++i) {
      nameTextItems[i]->SetActive(true);
      nameTextItems[i]->text = Localization::Get(data->nameItemsReturn[i]);
    }
  } else {
    Ref contents = OnRoot<DataContants>::Instance();
    if (infoIAP->isByCoin()) iconTypeBuy->sprite = contents->GetSpriteItem(ItemType::Coin);
    if (infoIAP->isByDiamod()) iconTypeBuy->sprite = contents->GetSpriteItem(ItemType::Diamod);
    // The money list knows no such product, so its price comes from the other list.
    int price = Grants().GetPriceProductNotInapp(data->inappID);
    // A free product shows the word for free, whatever price the list gives.
    priceNotInappTxt->text =
        infoIAP->typeBuy == TypeBuy::Free ? Localization::Get("s_FREE") : StringHelper::StringPretty(price);
  }
  saleObj->SetActive(data->isSale);
  if (data->isSale) saleValueTxt->text = StringHelper::StringPretty(data->percentSale);

  ResetWindow(data->typeLife, *infoIAP);
  ShowSoldOut(*purchasedObj, *purchasedDetailTxt);
  using enum TypeLifeSale;
  lifeLeftObj->SetActive(data->typeLife != Infinity);
  int bought = infoIAP->CurrentNumBuy();
  // Shows what is left in the period: with 3 allowed and 1 bought, a daily row says 2 per day.
  // OneTime does not read numMaxBuy and counts down from 1.
  if (data->typeLife == Daily || data->typeLife == Weekly || data->typeLife == Monthly) {
    std::string_view per = data->typeLife == Daily ? "s_PerDay" : data->typeLife == Weekly ? "s_PerWeek" : "s_PerMonth";
    lifeLeftText->text = fmt::format("{} {}", data->numMaxBuy - bought, Localization::Get(per));
  } else if (data->typeLife == OneTime) {
    lifeLeftText->text =
        fmt::format("{} {} {}", Localization::Get("s_Account"), 1 - bought, Localization::Get("s_TimeS"));
  }

  vipObj->SetActive(infoIAP->isHasVipPoint);
  if (infoIAP->isHasVipPoint) {
    vipPointText->text = "+" +
                         StringHelper::StringColorHexan(StringHelper::StringPretty(infoIAP->VipPoint), "#1B2C5F") +
                         " " + Localization::Get("s_VipPoints");
  }
  CheckNoiti();
  ShowCollect(*collectBtn);
}

void ShopTabElement::CheckNoiti() {
  // The event reaches every pooled row that listens, also those without an entry.
  if (dataElement) noifiObj->SetActive(dataElement->IsHasNotifi());
}

void ShopTabElement::OnBuySuccess(const std::string& inappID) {
  // All rows hear of each purchase; this test lets just the bought one redraw and post, or every
  // row would set off a reload of its own.
  if (!IsOwnPurchase(inappID)) return;
  InitState(dataElement);
  EventDispatcher::PostEvent(EventID::RELOAD_SHOP_GAME);
  EventDispatcher::PostEvent(EventID::CHECK_NOTI_TAB_HOME);
}

void ClearShopRows(Ref<Node> parentElements, std::vector<Ref<ShopTabElement>>& pool) {
  // A row that this list does not take must not come back with its old data on a reload.
  for (Ref row : pool) row->dataElement = nullptr;
  // Goes through the node's children, not the pool, so rows that were placed there by other means
  // are hidden too.
  for (Ref row : parentElements->Children()) row->SetActive(false);
  if (Ref scroll = parentElements->Parent()->Get<ScrollView>()) scroll->SetScrolled(0);
}

Ref<ShopTabElement> TakeShopRow(Ref<Node> parentElements, TemplateOf<ShopTabElement> prefab,
                                std::vector<Ref<ShopTabElement>>& pool) {
  for (Ref row : pool) {
    if (row->IsActiveSelf()) continue;
    // The pool's order is not the list's order. Moving the row to the end keeps the list in the
    // order in which rows are taken.
    row->SetSiblingIndex(parentElements->ChildCount());
    // Must be active before it is returned, because an inactive row is what the next call takes as
    // free.
    row->SetActive(true);
    return row;
  }
  Ref row = Instantiate(prefab, {.parent = parentElements});
  pool.push_back(row);
  return row;
}

Ref<ChoiseTabShopBox> ChoiseTabShopBox::Setup() {
  // Asked before the base Setup, which creates the instance; afterwards a new box could not be
  // told from a kept one, and Init would run again or not at all.
  bool isNew = !instance;
  KeptPopup::Setup();
  if (isNew) instance->Init();
  return instance;
}

void ChoiseTabShopBox::Init() {
  for (Ref tab : tabShops) tab->Init(this);
  if (Ref deals = OnRoot<ShopGameController>::Instance()->GetDataTabShop(TypeTabShop::DailyDeal);
      deals && !deals->datas.empty()) {
    // The first row of the daily deals names the pack whose controller is held. Without such rows
    // there is none, which ForgetDailyDeal allows for.
    dailyDearController =
        OnRoot<PackController>::Instance()->GetPack(deals->datas.front().typePack).As<SupplyPackController>();
  }
  // Has to be set before InitState below, which does nothing until then.
  isInited = true;
  vipDetail->Init();
  if (videoTab) videoTab->Init();
  InitState(TypeTabShop::SaleTab);
  if (inappPanel) inappPanel->Init();
}

void ChoiseTabShopBox::OnStart() {
  ShrinkingBox::OnStart();
  InitState(TypeTabShop::SaleTab);
}

void ChoiseTabShopBox::InitState(TypeTabShop typeTabOpen) {
  if (!isInited) return;
  vipDetail->InitState();
  // Holds the requested tab only while ShowTab runs, then goes back to SaleTab.
  tabStartOpen = typeTabOpen;
  ShowTab(typeTabOpen);
  tabStartOpen = TypeTabShop::SaleTab;
}

void ChoiseTabShopBox::ShowTab(TypeTabShop typeTab) {
  // A page may be missing in a given layout, so each is tested before use. All are hidden first,
  // so that one page at most is left showing.
  if (inappPanel) inappPanel->SetActive(false);
  if (saleTab) saleTab->SetActive(false);
  if (subGiftTab) subGiftTab->SetActive(false);
  if (chestTab) chestTab->SetActive(false);
  if (videoTab) videoTab->SetActive(false);
  currentTab = typeTab;
  ClearShopRows(parentElements, poolList);

  using enum TypeTabShop;
  if (typeTab == Crystal && inappPanel) inappPanel->Show();
  if (typeTab == SaleTab && saleTab) {
    saleTab->SetActive(true);
    saleTab->Init();
  }
  if (typeTab == SubscriptionGiftPack && subGiftTab) {
    subGiftTab->SetActive(true);
    subGiftTab->Init();
  }
  if (typeTab == Chest && chestTab) {
    chestTab->SetActive(true);
    chestTab->Show(false);
  }
  if (typeTab == VideoTab && videoTab) videoTab->SetActive(true);
  // The subscription tab falls back to plain rows when it has no page. The other tabs named here
  // count as pages even if theirs is missing, and then the list stays empty.
  bool hasPage = typeTab == Crystal || typeTab == SaleTab || typeTab == Chest || typeTab == VideoTab ||
                 (typeTab == SubscriptionGiftPack && subGiftTab);
  if (!hasPage) {
    Ref data = OnRoot<ShopGameController>::Instance()->GetDataTabShop(typeTab);
    if (!data) return;
    std::vector<Ref<ShopTabElement>> rows;
    for (const ShopGameElementData& row : data->datas) {
      Ref element = GetElement();
      element->Init(&row);
      rows.push_back(element);
    }
    // Bought-out rows go last, in a second pass: moved during the fill, they would have later rows
    // put behind them. A, B, C, D with A and C bought out becomes B, D, A, C.
    for (Ref row : rows) {
      if (row->IsActiveSelf() && row->isBuyOver) row->SetSiblingIndex(parentElements->ChildCount());
    }
  }
  for (Ref tab : tabShops) tab->OnChoiceTab(TabIndex(typeTab));
}

void ChoiseTabShopBox::Show(TypeTabShop typeTab) {
  tabStartOpen = typeTab;
  ShrinkingBox::Show();
}

void ChoiseTabShopBox::ForgetDailyDeal() {
  // The controller is held by the pack system, not by this box, so its link to a view is cut when
  // the shop is left.
  if (dailyDearController) dailyDearController->view = nullptr;
}

void ChoiseTabShopBox::ActionDoOff() {
  ForgetDailyDeal();
  ShrinkingBox::ActionDoOff();
}

// The home version can be left by changing page, without ActionDoOff, so the daily deal is let go
// here as well.
void ShopTabHome::OnLeftShopTab() {
  ForgetDailyDeal();
  EventDispatcher::PostEvent(EventID::IAP_PANEL_CLOSE);
}
