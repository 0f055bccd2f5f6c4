// The starter pack, sold at three prices but handled as one; the beginner pack, taken up to three times; and
// premium, which lasts 30 days and ends by itself.
#pragma once

#include "shop/pack_controller.h"
#include "shop/pack_views.h"

class StarterPackController : public PackBase {
 protected:
  bool IsItsProduct(const std::string& idBuySuccess) const override;
};

class BeginnerPackController : public PackBase {
 public:
  static constexpr int kMostTaken = 3;

  void OnBuySuccessHandle(const std::string& idBuySuccess) override;
};

class PreniumPackController : public PackBase {
 public:
  void Init() override;
  void OnBuySuccessHandle(const std::string& idBuySuccess) override;
  /// Waits for the end of premium. A renewal replaces the wait, so that an older one cannot end the new premium.
  void CoolDownEnd();

 private:
  Routine WaitForEnd(DateTime end);
  Task wait_;
};

/// Always sells the full-price product, whatever stage the sale slot shows.
class StarterPackView : public BasePackView {
 public:
  void InitState() override;
};

class BeginnerPackView : public BasePackView {
 public:
  Ref<Text> numTurnTxt;  // purchases left, out of 3

  void InitState() override;
  void OnBuySuccessHandle(const std::string& idBuySuccess) override;

 private:
  void ShowTurnsLeft();
};

/// While premium lasts, the time it has left in place of the buy button.
class PreniumPackBox : public BasePackView {
 public:
  Ref<Text> remmingTime_Txt;
  float remmingTimeToEnd = 0;  // seconds
  float timer = 0;             // seconds since the text was last written
  bool isCoolDown = false;

  void InitState() override;

 protected:
  // Its price is not rewritten once the store is ready, as the other popups' is.
  void OnUpdate() override {}
  void OnEnable() override;

 private:
  /// Counts the time left while it shows, from now.
  void KeepCounting();
  Routine CountDown();

  Task counting_;
};
