#pragma once

#include "core/constants/popup_path.h"
#include "core/popups/base_box.h"

/// Refills energy, for crystals or for a video, each a few times a day.
class EnegryBox : public ShrinkingBox, public PopupAt<EnegryBox, PopupPath::ENEGRY_POPUP> {
 public:
  Ref<Text> numAvailable_Txt, price_Txt, numEnegryResult_Txt, perCoolDownEnegry_Txt, numAvailableVideo_Txt;
  Ref<Node> iconEnegry, iconEnegryVideo;
  Ref<Button> buyButton;
  Optional<Button> buyPremiumBtn;  // the premium pack

  /// With `isCloseNow` it closes after one purchase.
  static void Open(bool isCloseNow = false) { Setup()->isCloseNow_ = isCloseNow; }

  void BuyEnegryHandle();
  void OnClickWatchVideo();
  void OnClickPremium();

 private:
  void OnStart() override;
  void OnUpdate() override;
  void UpdateUI();
  void InitStateFree();
  void HandleWatchVideoSuccess();

  bool isCloseNow_ = false;
};
