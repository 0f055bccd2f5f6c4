/*
 * Sells one kind of support item in three bundles for crystals. Show sets the picture, the name
 * and the caller's actions, then SetUpPack prices the three buttons and ties each tap to
 * BuyHandle. BuyHandle either sends the player to the Crystal shop or swaps crystals for items,
 * plays the fly effect, runs the caller's action and closes. The panel slides between two fixed
 * heights as the box opens and closes.
 */
#include "shop/boxes/buy_item_box.h"

#include "core/constants/string_helper.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "data/user_profile.h"
#include "rewards/effects/effect_item_controller.h"
#include "rewards/vip/vip_controller.h"

COMPONENT(BuyItemBox, BaseBox, iconItemShow, nameItemTxt, closeButton, buys_Btn, IconItems, sprteIconItem, priceX3_Txt,
          priceX9_Txt, priceX18_Txt);

namespace {

constexpr float kHiddenY = -1260, kShownY = -80;

std::string_view SpendingOf(ItemType kind) {
  using enum ItemType;
  // A kind other than the three named is booked under the CANON reason.
  return kind == Bomb     ? StringHelper::ACTION_SPENT_BUY_ITEM_BOMB
         : kind == Pow    ? StringHelper::ACTION_SPENT_BUY_ITEM_POW
         : kind == Shield ? StringHelper::ACTION_SPENT_BUY_ITEM_SHIELD
                          : StringHelper::ACTION_SPENT_BUY_ITEM_CANON;
}

}  // namespace

int BuyItemBox::PriceOf(int index) {
  float discount = VipController::DiscountBuyItemSP.Get();
  // The discount is a percentage: 20 gives a factor of 0.8, so the 159 bundle costs 127.2, cut to
  // 127. The index must be 0 to 2.
  return static_cast<int>((1 + discount / -100.f) * static_cast<float>(kBasePrices[index]));
}

void BuyItemBox::Show(ItemType typeItemReturn, int, ItemType, int, Action closeNotEnough, Action afterBuy,
                      Action notEnough) {
  Ref data = OnRoot<DataContants>::Instance();
  iconItemShow->sprite = data->GetSpriteItem(typeItemReturn);
  nameItemTxt->text = Localization::Get(UserProfile::GetKeyNameItem(typeItemReturn));
  moreActionCloseNotEnuopResource = std::move(closeNotEnough);
  moreActionBuy = std::move(afterBuy);
  moreActionNotEnuopResource = std::move(notEnough);
  // The box is shown again for other items, so old handlers must go first or they would pile up.
  closeButton->onClick.Clear();
  closeButton->onClick.Add({this, [this] {
                              if (backObj) backObj->DoOff();
                            }});
  SetUpPack(typeItemReturn);
}

void BuyItemBox::SetUpPack(ItemType typeItemReturn) {
  using enum ItemType;
  int picture = typeItemReturn == Upgrade  ? 0
                : typeItemReturn == Shield ? 1
                : typeItemReturn == Pow    ? 2
                : typeItemReturn == Bomb   ? 3
                                           : -1;
  // A kind without a picture of its own leaves the icons as they were.
  if (picture >= 0 && picture < std::ssize(sprteIconItem)) {
    for (Ref icon : IconItems) icon->sprite = sprteIconItem[picture];
  }
  Ref<Text> texts[] = {priceX3_Txt, priceX9_Txt, priceX18_Txt};
  for (int i = 0; i < 3 && i < std::ssize(buys_Btn); ++i) {
    int price = PriceOf(i);
    texts[i]->text = std::to_string(price);
    buys_Btn[i]->onClick.Clear();
    // The price is copied into the handler, so a tap charges what the button shows even if the VIP
    // discount changes meanwhile.
    buys_Btn[i]->onClick.Add(
        {this, [this, typeItemReturn, price, i] { BuyHandle(typeItemReturn, price, kCounts[i], i); }});
  }
}

void BuyItemBox::BuyHandle(ItemType typeItemReturn, int price, int valueReturn, int index) {
  // A tap while it closes would buy again.
  if (IsClosing()) return;
  Ref wallet = OnRoot<UserProfile>::Instance();
  // Checked before anything moves: when crystals are short, the wallet stays as it was and the box
  // stays open.
  if (wallet->GetValueItem(ItemType::Diamod) < price) return Root().OpenShop(TypeTabShop::Crystal);
  wallet->AddValueItem(ItemType::Diamod, -price, std::string(SpendingOf(typeItemReturn)));
  wallet->AddValueItem(typeItemReturn, valueReturn, "");
  OnRoot<EffectItemController>::Instance()->SpawnItemFlyWithTextNum(typeItemReturn, buys_Btn[index]->Position(),
                                                                    std::to_string(valueReturn));
  moreActionBuy();
  if (backObj) backObj->DoOff();
}

void BuyItemBox::OnStart() {
  BaseBox::OnStart();
  // The same half second as the slide in ActionDoOff; change the two together.
  if (backObj) backObj->timeAnimClose = 0.5f;
}

void BuyItemBox::DoAppear() {
  if (!mainPanel) return;
  KillTweens(mainPanel->GetNode());
  mainPanel->SetLocalPosition({0, kHiddenY, 0});
  mainPanel->TweenAxis(Pose::LocalPosition, Axis::Y, kShownY, 0.5f).SetEase(Ease::OutBack).RealTime();
}

void BuyItemBox::ActionDoOff() {
  if (!mainPanel) return;
  KillTweens(mainPanel->GetNode());
  // Closing in the middle of the opening slide jumps to the shown height first, so the way out has
  // the same length each time.
  mainPanel->SetLocalPosition({0, kShownY, 0});
  mainPanel->TweenAxis(Pose::LocalPosition, Axis::Y, kHiddenY, 0.5f).SetEase(Ease::InBack).RealTime();
}
