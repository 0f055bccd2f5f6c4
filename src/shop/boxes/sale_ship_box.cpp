/*
 * Fills an offer for one ship from the ship tables, the product list and the root's bonus state. A
 * tap goes to BuyShipSale, which notes the product and starts the purchase. Its success comes back
 * as an event to OnBuySuccess, which closes the box when the ids match.
 */
#include "shop/boxes/sale_ship_box.h"

#include "core/constants/string_helper.h"
#include "core/events/event_dispatcher.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "data/ships/shop_data.h"
#include "shop/inapp_controller.h"
#include "shop/pack_controller.h"

COMPONENT(SaleShipBox, ShrinkingBox, iconShip, txtName, txtMessageSale, btnBuyShip, saleObj, txtSale, priceText,
          vipPointTxt, crystalBonusObj, crystalBonusValue);

void SaleShipBox::Show(int IDShip, bool isSale, float valueSale) {
  Ref ship = Tables().dataShips->FindShip(IDShip);
  if (!ship) return;
  iconShip->sprite = ship->icon3D;
  const std::vector<DataBaseShip>& bases = Tables().dataShipsBase->lstBaseShipData;
  // The ship's id is also its index in the base list; past the end, the name and story keep their
  // last texts.
  if (IDShip < std::ssize(bases)) {
    txtName->text = Localization::Get(bases[IDShip].Name);
    txtMessageSale->text = Localization::Get(bases[IDShip].describleShip);
  }
  saleObj->SetActive(isSale);
  // The sale value is a fraction: 0.25 shows as 25%.
  if (isSale) txtSale->text = Localization::Get("s_Sale") + " \n" + fmt::format("{}", valueSale * 100) + "%";
  AvtiveBonus(Root().isCrystalBonusEndGame, Root().crystalBonus);
  if (vipPointTxt) {
    const InfoPackInapp* product = Grants().inAppdatabase->GetInfoIAP(ship->IDIAP);
    if (!product) {
      vipPointTxt->text = "";
    } else if (product->isHasVipPoint) {
      vipPointTxt->text = StringHelper::StringColor("+" + std::to_string(product->VipPoint), "yellow") + " " +
                          Localization::Get("s_VipPoints");
    }
  }
  priceText->text = Grants().GetPrice(ship->IDIAP, "");
  // The kept box is filled anew for each ship, so the last ship's handler must go, or one tap
  // would buy both.
  btnBuyShip->onClick.Clear();
  btnBuyShip->onClick.Add({this, [this, id = ship->IDIAP] { BuyShipSale(id); }});
}

void SaleShipBox::AvtiveBonus(bool isActive, int value) {
  if (!crystalBonusObj) return;
  crystalBonusObj->SetActive(isActive);
  // The translation of s_Bonus is itself the format string; a placeholder in it that does not fit
  // an int makes fmt throw.
  if (isActive && crystalBonusValue)
    crystalBonusValue->text = "+ " + fmt::format(fmt::runtime(Localization::Get("s_Bonus")), value);
}

void SaleShipBox::BuyShipSale(const std::string& productId) {
  // A tap while it closes would take the ship a second time.
  if (IsClosing()) return;
  // Noted before the purchase starts, so that a success reported during the call is already
  // recognised.
  inappID = productId;
  Grants().BuyShip(productId);
}

void SaleShipBox::OnBuySuccess(const std::string& idBuySuccess) {
  // The field holds the short id and the event the full one. It is empty until the first tap, so
  // earlier purchases do not close the box.
  if (!inappID.empty() && idBuySuccess == InfoPackInapp::FullID(inappID)) DoOff();
}

void SaleShipBox::DoOff() {
  if (backObj) backObj->DoOff();
}

void SaleShipBox::OnStart() {
  ShrinkingBox::OnStart();
  // Once on each scene's bus: the box is shown again and again, and each showing would add a listener.
  if (std::exchange(listensOn_, PackController::SceneLoads()) == PackController::SceneLoads()) return;
  // If the scene load is 3, the first showing swaps -1 for 3 and registers; the next finds 3 and
  // returns above. After load 4 it registers again.
  EventDispatcher::RegisterListener(EventID::BUY_PRODUCT_SUCCESS, {this, [this](const std::any& id) {
                                                                     if (auto* text = std::any_cast<std::string>(&id))
                                                                       OnBuySuccess(*text);
                                                                   }});
}
