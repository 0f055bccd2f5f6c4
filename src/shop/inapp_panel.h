// The crystal panel: crystals for money or for videos, coins for crystals, and premium. It is the shop's Crystal
// tab, and a popup of its own over any screen.
#pragma once

#include "core/events/home_messages.h"
#include "core/popups/base_box.h"
#include "data/info_pack_inapp.h"
#include "services/ads_controller.h"

class InappController;
class TopPanelViewer;
class VipDetail;

/// One crystal product, or with `isWatchVideoToClaim` the free crystals of a video.
class InappDiamodItem : public Component {
 public:
  std::string inappID;
  float salePercent = 0;
  Optional<Text> priceText, fakePriceText, receiveText;
  Optional<Node> oneTimeOffer_Obj;
  Optional<Text> resultOneTime_Txt, affterOneTime_Txt;
  Ref<Text> resultItem_Txt;
  const InfoPackInapp* itemData = nullptr;
  TypePack typePack = TypePack::None;  // None: it listens for the end of its first-purchase extra
  Optional<Text> VipPointNotHasOneTime, VipPointHasOneTime;
  bool isWatchVideoToClaim = false;
  Optional<Text> turnFreeTxt;
  Optional<Node> notOneTimeObj, saleObj;
  Optional<Text> saleValueTxt;
  bool isWatchVideoSuccess = false;

  void Init(Ref<InappController> controller);
  void InitStateFree();
  void UpdatePrice();
  void ActiveOneTimeOffer(bool isActive);
  void ActiveSaleOffer(bool isActive);
  void OnClickBuy();
  void OnClickWatchVideo();
  void HandleWatchVideoSuccess() { isWatchVideoSuccess = true; }
  void HandleWatchVideoFail();

 private:
  void OnCreate() override;
  void OnUpdate() override;
};

/// Coins for crystals.
class InappCoinItem : public Component {
 public:
  std::string inappID;
  float salePercent = 0;
  Ref<Text> priceText, receiveText;
  Ref<Button> buyBtn;
  Optional<TopPanelViewer> panelViewer;
  int priceDiamod = 0;

  void Init();
  void OnClickBuy();
};

/// Premium: its price, or the time that it has left.
class PremiumItemShop : public Component {
 public:
  Ref<Node> CoolDown_Obj;
  Ref<Text> CoolDown_Txt;
  Ref<Button> buy_Btn;
  Ref<Text> priceText;
  float remmingTimeToEnd = -1;  // seconds
  float timer = 0;
  bool isCoolDown = false;

  void Init();
  void UpdatePrice();
  void ShowPack();

 private:
  void OnEnable() override;
  /// Counts the time left while it shows, from now.
  void KeepCounting();
  Routine CountDown();

  Task counting_;
};

class InappPanel : public BaseBox, public KeptPopup<InappPanel, PopupPath::INAPP_PANEL> {
 public:
  static constexpr int videoReward = 200;  // what the video button says; a sale pays twice that

  Optional<Node> Image_x2Coin;
  std::vector<Ref<InappDiamodItem>> inappTextPrice;
  std::vector<Ref<InappCoinItem>> coinInapp;
  Ref<PremiumItemShop> preniumPack;
  Ref<Text> videoRewardText;
  Ref<Node> watchVideoGroup;
  Optional<TopPanelViewer> topPanel;
  Ref<Rect> contentScroll;
  bool isInited = false;
  Optional<VipDetail> vipDetailView;  // the VIP strip; the shop's Crystal tab has the shop's own
  Action actionCloseIAPPanel;

  static Ref<InappPanel> Setup();
  /// The panel has no tabs of its own: it always answers ITEM, and takes nothing.
  static HomeMessages::InappMessage::InappTab TabToOpen() { return HomeMessages::InappMessage::InappTab::ITEM; }
  static void SetTabToOpen(HomeMessages::InappMessage::InappTab) {}
  void Init();
  void InitState();
  void SetScrol();
  void UpdatePrice();
  void ReloadUI() {}
  void OnClickHome();
  void OnClickWatchVideo();
  void HandleShowResult(ShowResult result);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void DoAppear() override;
  void ActionDoOff() override;
};
