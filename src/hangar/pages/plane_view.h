#pragma once

#include "hangar/card_bar.h"
#include "shop/plane.h"

/// What both pages show of the chosen plane. It is drawn from the stored facts each time, and keeps none itself.
class PlaneView : public Component {
 public:
  Ref<Text> nameShip_Txt, description, currentRankTxt, levelShip_Txt, detailDamage_Txt;
  Ref<Image> iconShipChoice;
  Ref<Node> detailNextLevel_Obj;  // the figures
  Ref<CardBar> cardBar;
  Ref<Image> cardIcon;  // on the button beside the card bar
  Ref<Node> hasOffer;   // a sale offers its rank-up
  // An owned plane shows its two upgrade buttons, its rank's cap or that it is at the top level.
  Ref<Node> upgradeCoin_Btn, upgradeDiamod_Btn, notiUpgradeCoin_Obj, notiUpgradeDiamod_Obj, maxRankObj, MaxPower_Obj;
  Ref<Text> priceUpgradeCoin_Txt, priceUpgradeDiamod_Txt, levelMaxInNextRank_Txt;
  Ref<AudioClip> upgradeSound;
  // A locked one shows how to get it.
  Ref<Node> buyShip_Btn, notifi_Obj, craftNotif_Btn;
  Ref<Text> priceBuyShipCoin_Txt, priceBuyShipMoney_Txt, lockInfo_Txt;  // the coin price's parent is its row
  // A ship with a money price: its sale and the VIP points of its product.
  Ref<Node> saleShip_Obj;
  Ref<Text> sale_txt, VipPointText;
  // Some ships may be had for crystals once a level is cleared on a difficulty.
  Ref<Button> buyShipByDiamod_Btn;
  Ref<Text> priceBuyShipByDiamod_Txt, requireBuyShipByDiamod_Txt;
  Ref<Sprite> btnSpriteActive, btnSpriteDeActive;

  void LoadInfoShip(Plane plane);
  void DoUpgradeAnim();
  /// Opens crafting for a plane that waits for it, and else evolution.
  void OnClickCards();
  void OnClickBuyShipByDiamod();

 protected:
  /// Its figures, with what they gain by `nextLevel`, and whatever else only this page shows.
  virtual void ShowDetails(Plane plane, int nextLevel) = 0;

 private:
  bool WaitsForCraft() const { return plane_.IsCrafted() && !plane_.IsUnLocked(); }
  void SetUpCardShip();
  void ShowUpgrade();
  void ShowLock();
  void ShowMoneySale(bool isShown);
  void ShowCrystalUnlock(bool isLocked);
  bool CanUnlockByDiamod() const;

  Plane plane_;
};
