#pragma once

#include "core/popups/base_scenes.h"
#include "hangar/older/infinity_scroll.h"

class ShopSceneManager;
class TextTween;
class TopPanelViewer;

/// Raises a ship's power, a step at a time, for coins or crystals.
class ShopUpgradePanel : public Component {
 public:
  Ref<ShopSceneManager> shopScene;
  Ref<Text> UI_text_upgradeDetaild, UI_Text_UpgradeValue, UI_Text_UpgradeValue_Diamod, UI_Text_powerText;
  Ref<Node> UI_Image_UpgradeTitle, UI_Button_Upgrade, UI_Button_Upgrade_Diamod;
  Ref<Image> UI_Image_itemShow;
  std::vector<Ref<Node>> UI_image_UpgradeStars;  // one for each step
  Ref<Node> Effect_Upgrade;
  Ref<AudioClip> upgradeSound;

  void Init(Ref<InfinityItemData> ship, Ref<MainCharacterController> preview);
  void UpgradeItem(bool isUpgradeByCoin);
  void Reload();

 private:
  void OnEnable() override { Effect_Upgrade->SetActive(false); }
  /// Null at full power.
  const UpgradeLevelData* NextStep() const;
  Routine DoUpgradeAnim();

  Ref<InfinityItemData> itemData;
  Ref<MainCharacterController> preview_;
};

/// The older ship shop: carousels, one button that buys or upgrades the centred ship, and the power panel.
class ShopSceneManager : public BaseScene {
 public:
  std::vector<Ref<InfinityScroll>> infinityScrolls;
  Ref<ShopUpgradePanel> upgradePanel;
  Ref<BackObj> backObjUpgradeShip;  // on the power panel
  Ref<Node> UI_Panel_Buy, backSceneBtn, backUpgradeBtn;
  Ref<Text> UI_Text_ButtonBuy, UI_Text_ButtonBuyCoin;  // the buy button's captions: words, or a price in coins
  Ref<Node> UI_2light;                                 // glows while coins are enough
  Ref<TextTween> UI_Text_UserCoins_TextTween;
  Ref<TopPanelViewer> counters;
  Template Prefab_EffectUnlock;

  void OnBuyItemClickEvent();
  void OnBackButtonClick();
  /// Straight from the stored balance, so that it counts for no quest.
  void SpentCoin(int coin);
  void OnPressEscape() override {}

  // For developers.
  void ClearShopPurchase();
  void AddCoin() { SpentCoin(-10000); }

 private:
  void OnCreate() override;
  void OnFirstFrame() override { Start(Init()); }
  void OnDestroy() override;
  Routine Init();
  void RefundRemovedShip();
  void OnItemShopSelectChangeHandler(const GameEvent::OnItemShopSelectEvent& message);
  void OnIAPDoneHandler();
  void BuyForCoins();
  void ShowUnlocked();
  void ShowUpgradePanel(bool shown);
  void OnUpgradeBackButton();
  void ReloadCarousels();
  /// Counts from there to the balance.
  void ShowCoins(int from);

  Ref<InfinityItemData> currentScrollItem;
  Ref<InfinityScroll> currentScroll_;
};
