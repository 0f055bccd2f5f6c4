/*
 * Draws the details of the chosen plane: its names and figures, the card bar, and either its
 * upgrade buttons or the ways to obtain it. LoadInfoShip keeps the plane and then runs one helper
 * for each part of the panel, ending with ShowDetails, where the subclass adds its own figures.
 * The helpers read the kept plane, so they rely on that order. The click handlers work on the same
 * plane, and so need it loaded first.
 */
#include "hangar/pages/plane_view.h"

#include "core/audio/music_manager.h"
#include "core/constants/string_helper.h"
#include "core/root/game_controller.h"
#include "core/text/localization.h"
#include "data/user_profile.h"
#include "hangar/shop_controller.h"
#include "shop/inapp_controller.h"

COMPONENT(PlaneView, Component, nameShip_Txt, description, currentRankTxt, levelShip_Txt, detailDamage_Txt,
          iconShipChoice, detailNextLevel_Obj, cardBar, cardIcon, hasOffer, upgradeCoin_Btn, upgradeDiamod_Btn,
          notiUpgradeCoin_Obj, notiUpgradeDiamod_Obj, maxRankObj, MaxPower_Obj, priceUpgradeCoin_Txt,
          priceUpgradeDiamod_Txt, levelMaxInNextRank_Txt, upgradeSound, buyShip_Btn, notifi_Obj, craftNotif_Btn,
          priceBuyShipCoin_Txt, priceBuyShipMoney_Txt, lockInfo_Txt, saleShip_Obj, sale_txt, VipPointText,
          buyShipByDiamod_Btn, priceBuyShipByDiamod_Txt, requireBuyShipByDiamod_Txt, btnSpriteActive,
          btnSpriteDeActive);
OPERATIONS(PlaneView, OnClickCards, OnClickBuyShipByDiamod);

namespace {

using StringHelper::StringPretty;

void Pulse(Ref<Node> node, float scale) {
  // A pulse cut short would leave the node partly scaled, so the old tween is stopped and the
  // scale set back to 1 before the new one starts.
  KillTweens(node);
  node->SetLocalScale(1);
  // Two loops of the yoyo: out to the larger scale, then back to 1.
  node->TweenScale(scale, 0.2f).Loops(2, Loop::Yoyo);
}

std::string LevelCondition(int level, ModePlay mode) {
  // A mode other than Hard and Normal reads as Easy. DifficultyKey makes the same choice, so a new
  // mode must be added in both.
  const char* modeKey = mode == ModePlay::Hard     ? "s_Hard_Uper"
                        : mode == ModePlay::Normal ? "s_Normal_Uper"
                                                   : "s_Easy_Uper";
  return fmt::format("{} <color=green>{}</color>\n{} <color=green>{}</color>", Localization::Get("s_UnlockeInState"),
                     level, Localization::Get("s_Mode"), Localization::Get(modeKey));
}

/// How a plane that is not for sale is obtained.
std::string LockText(Plane plane) {
  // Tested first, so that a plane still to come says so whatever its way of buying. The kinds not
  // named here fall through to the level and mode that unlock them.
  if (plane.IsComingSoon()) return Localization::Get("s_ComingSoon");
  if (plane.GetBuyType() == Plane::BuyType::ONPACK) return Localization::Get("s_InPackOnly");
  if (plane.GetBuyType() == Plane::BuyType::CRAP) return Localization::Get("s_CraftFromCards");
  return plane.Read([](auto& record) { return LevelCondition(record.levelUnlock, record.modePlayUnLock); });
}

}  // namespace

void PlaneView::LoadInfoShip(Plane plane) {
  // Must come before the helpers below, as they take the plane from this field.
  plane_ = plane;
  bool isOwned = plane.IsUnLocked();
  nameShip_Txt->text = plane.Name();
  iconShipChoice->sprite = plane.Portrait(isOwned);
  currentRankTxt->text = RankText(plane.GetRank());
  description->SetActive(!isOwned);
  description->text = Localization::Get(plane.Read([](auto& record) { return record.description; }));
  levelShip_Txt->SetActive(isOwned);
  levelShip_Txt->text =
      fmt::format("{} {}/{}", Localization::Get("s_LVL"), plane.Level() + 1, plane.RankInfo().levelMaxInRank + 1);

  // The bool adds 1 for an owned plane and 0 for a locked one. At stored level 4, an owned plane
  // compares levels 4 and 5, while a locked one compares 4 with itself and so shows no gain.
  int nextLevel = plane.Level() + isOwned;
  detailDamage_Txt->text = WithGain(plane.DamageAt(plane.Level()), plane.DamageAt(nextLevel));
  SetUpCardShip();
  ShowUpgrade();
  ShowLock();
  ShowDetails(plane, nextLevel);
}

void PlaneView::SetUpCardShip() {
  Ref shop = ShopController::instance;
  // A plane waiting to be crafted keeps the card button unless it is still to come; any other
  // keeps it until its rank is the highest.
  cardIcon->Parent()->SetActive(WaitsForCraft() ? !plane_.IsComingSoon() : !plane_.IsMaxRank());
  cardIcon->sprite = WaitsForCraft()        ? shop->crapSprite
                     : !plane_.IsUnLocked() ? shop->infoRankSprite
                     : plane_.CanUpRank()   ? shop->canUpRankSprite
                                            : shop->addCardSprite;
  // Crafting is asked about before the rank, so a locked plane made from cards shows its progress
  // to being crafted. That bar is given the plane's own cards twice, while the evolution bar gets
  // AllCards as its second figure.
  if (WaitsForCraft()) {
    cardBar->Show(plane_.OwnCards(), plane_.OwnCards(), plane_.CardsToCraft());
  } else if (plane_.IsMaxRank()) {
    cardBar->ShowMax();
  } else {
    cardBar->Show(plane_.OwnCards(), plane_.AllCards(), plane_.RankInfo().numCardEvelution);
  }
  hasOffer->SetActive(plane_.HasOffer());
}

void PlaneView::ShowUpgrade() {
  bool isOwned = plane_.IsUnLocked(), canGrow = isOwned && plane_.NextStep();
  // An owned plane is in one of three states: no step left, stopped by its rank's cap, or open to
  // upgrades. A locked plane is in none of them, and all three displays are hidden.
  bool isOffered = canGrow && !plane_.IsAtRankCap();
  MaxPower_Obj->SetActive(isOwned && !canGrow);
  maxRankObj->SetActive(canGrow && !isOffered);
  // Level limits are stored from 0 too, so a limit of 19 is written as "20".
  levelMaxInNextRank_Txt->text = std::to_string(plane_.NextRankInfo().levelMaxInRank + 1);
  upgradeCoin_Btn->SetActive(isOffered);
  upgradeDiamod_Btn->SetActive(isOffered);
  // The prices below read NextStep without a test, which holds only because isOffered implies that
  // there is a step.
  if (!isOffered) return;
  priceUpgradeCoin_Txt->text = StringPretty(plane_.NextStep()->coin);
  priceUpgradeDiamod_Txt->text = StringPretty(plane_.CrystalPrice());
  notiUpgradeCoin_Obj->SetActive(plane_.CanUseCoin() && Root().isOnNotify);
  notiUpgradeDiamod_Obj->SetActive(plane_.CanUseDiamod() && Root().isOnNotify);
}

namespace {

using enum Plane::BuyType;

bool HasMoneyPrice(Plane plane) {
  Plane::BuyType kind = plane.GetBuyType();
  // Wingmen never count as having a money price, whatever their kind, so a true answer also means
  // that plane_.Ship() may be read.
  return plane.IsShip() && (kind == ONPACK || kind == LEVEL_AND_MONEY || kind == DIAMOD_BY_LEVEL_AND_MONEY);
}

/// A pack ship's price is its pack's; another's, its own product's.
std::string MoneyPrice(const InfinityItemData& ship) {
  Ref grants = OnRoot<InappController>::Instance();
  if (ship.buyType == ONPACK) return grants->GetPriceSpecial(TypePack::StarterPack);
  return grants->GetPrice(ship.IDIAP);
}

}  // namespace

void PlaneView::ShowLock() {
  bool isLocked = !plane_.IsUnLocked(), isForMoney = HasMoneyPrice(plane_);
  Plane::BuyType kind = plane_.GetBuyType();
  // For sale means locked, already released, and priced in coins or money. A locked plane that
  // fails this shows the text from LockText instead of the buy button.
  bool isForSale = isLocked && !plane_.IsComingSoon() && (kind == COIN || isForMoney);
  buyShip_Btn->SetActive(isForSale);
  // The coin row and the money price share the buy button, and exactly one of them is switched on.
  priceBuyShipCoin_Txt->Parent()->SetActive(!isForMoney);
  priceBuyShipCoin_Txt->text = StringPretty(plane_.Read([](auto& record) { return record.valueCoin; }));
  priceBuyShipMoney_Txt->SetActive(isForMoney);
  // Asked for only with a money price, since MoneyPrice needs a ship's record.
  if (isForMoney) priceBuyShipMoney_Txt->text = MoneyPrice(plane_.Ship());
  notifi_Obj->SetActive(plane_.CanUseCoin());
  lockInfo_Txt->SetActive(isLocked && !isForSale);
  lockInfo_Txt->text = LockText(plane_);
  // Calls attention to crafting only once the plane's own cards reach the number needed.
  craftNotif_Btn->SetActive(WaitsForCraft() && !plane_.IsComingSoon() && plane_.OwnCards() >= plane_.CardsToCraft());
  ShowMoneySale(isForSale && kind != ONPACK);
  ShowCrystalUnlock(isLocked);
}

void PlaneView::ShowMoneySale(bool isShown) {
  // The ship's own product: its sale, and the VIP points that taking it brings.
  int sale = isShown ? plane_.Ship().valueMoney_salePercent : 0;
  // A sale of 0, which is also what a hidden offer gives, takes the badge away.
  saleShip_Obj->SetActive(sale >= 1);
  sale_txt->text = fmt::format("{}%", sale);
  // May be null, so the product is tested before its VIP points are read.
  const InfoPackInapp* product = isShown ? Grants().inAppdatabase->GetInfoIAP(plane_.Ship().IDIAP) : nullptr;
  VipPointText->SetActive(product && product->isHasVipPoint);
  if (product && product->isHasVipPoint) {
    VipPointText->text = "+" + StringHelper::StringColor(std::to_string(product->VipPoint), "green") + " " +
                         Localization::Get("s_VipPoints");
  }
}

namespace {

const char* DifficultyKey(ModePlay mode) {
  return mode == ModePlay::Normal ? "s_Normal_Uper" : mode == ModePlay::Hard ? "s_Hard_Uper" : "s_Easy_Uper";
}

}  // namespace

void PlaneView::ShowCrystalUnlock(bool isLocked) {
  Plane::BuyType kind = plane_.GetBuyType();
  // A pack ship is offered for crystals only if its data names a level; 0 there means that it has
  // no such offer. A ship of the other kind is offered without that test.
  bool isOffered = isLocked && plane_.IsShip() &&
                   ((kind == ONPACK && plane_.Ship().levelCanUnlockByDiamod != 0) || kind == DIAMOD_BY_LEVEL_AND_MONEY);
  buyShipByDiamod_Btn->SetActive(isOffered);
  // Everything below reads the ship's record, which a wingman does not have.
  if (!isOffered) return;
  const InfinityItemData& ship = plane_.Ship();
  priceBuyShipByDiamod_Txt->text = StringPretty(Grants().GetPriceProductNotInapp(ship.IDIAP));
  bool canBuy = CanUnlockByDiamod();
  // While the level is not yet cleared the button stays in view, greyed and without response, with
  // the requirement written out.
  buyShipByDiamod_Btn->interactable = canBuy;
  buyShipByDiamod_Btn->Get<Image>()->sprite = canBuy ? btnSpriteActive : btnSpriteDeActive;
  requireBuyShipByDiamod_Txt->SetActive(!canBuy);
  // In the hangar's own highlight, as the darker blue and green of old cannot be read on its panels.
  requireBuyShipByDiamod_Txt->text =
      Localization::Get("s_RequireStage") + " " +
      StringHelper::StringColor(std::to_string(ship.levelCanUnlockByDiamod), "green") + "\n" +
      Localization::Get("s_Mode") + " " +
      StringHelper::StringColor(Localization::Get(DifficultyKey(ship.modeCanUnlockByDiamod)), "green");
}

/// The level cleared on its difficulty.
bool PlaneView::CanUnlockByDiamod() const {
  const InfinityItemData& ship = plane_.Ship();
  Ref wallet = OnRoot<UserProfile>::Instance();
  // Both tests must hold. For level 20 on Normal, GetLevelUnlocked(0) must be at least 20, and
  // GetModeUnlock(19) must lie beyond Normal, as being equal to it is not enough.
  return wallet->GetLevelUnlocked(0) >= ship.levelCanUnlockByDiamod &&
         wallet->GetModeUnlock(ship.levelCanUnlockByDiamod - 1) > ship.modeCanUnlockByDiamod;
}

void PlaneView::OnClickBuyShipByDiamod() {
  // IsShip is asked before CanUnlockByDiamod, which reads the ship's record.
  if (plane_.IsUnLocked() || !plane_.IsShip() || !CanUnlockByDiamod()) return;
  Grants().BuyProductNotInapp(plane_.Ship().IDIAP);
}

void PlaneView::OnClickCards() {
  Ref shop = ShopController::instance;
  WaitsForCraft() ? shop->craftScene->ShowPlane(plane_) : shop->evolutionScene->ShowPlane(plane_);
}

void PlaneView::DoUpgradeAnim() {
  Pulse(detailNextLevel_Obj, 1.06f);
  Pulse(iconShipChoice->GetNode(), 1.15f);
  MusicManager::Instance()->PlayOneShot(upgradeSound);
}
