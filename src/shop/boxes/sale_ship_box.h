// Offers one ship that the player does not own: its picture, name and story, a sale badge, the end-of-level crystal
// bonus when one is armed, its VIP points and its price. It closes once the ship's product is taken.
#pragma once

#include "core/popups/base_box.h"

class SaleShipBox : public ShrinkingBox, public KeptPopup<SaleShipBox, PopupPath::SALESHIP_BOX> {
 public:
  Ref<Image> iconShip;
  Ref<Text> txtName, txtMessageSale;
  Ref<Button> btnBuyShip;
  Ref<Node> saleObj;
  Ref<Text> txtSale, priceText;
  Optional<Text> vipPointTxt;
  Optional<Node> crystalBonusObj;
  Optional<Text> crystalBonusValue;
  std::string inappID;  // the short product id of the ship on offer

  void Init(int IDShip, bool isSale, float valueSale) { Show(IDShip, isSale, valueSale); }
  using BaseBox::Show;
  void Show(int IDShip, bool isSale, float valueSale);
  void AvtiveBonus(bool isActive, int value);
  void BuyShipSale(const std::string& productId);
  void OnBuySuccess(const std::string& idBuySuccess);
  void DoOff();

 protected:
  void OnStart() override;

 private:
  int listensOn_ = -1;  // the scene load whose bus it listens on
};
