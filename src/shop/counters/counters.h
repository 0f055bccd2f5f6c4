// The counters at the top of a screen. Their owner calls `Init` once its scene has emptied the typed bus.
#pragma once

#include "platform/engine.h"

class SelectItemType;

/// A counter whose tap leads to where more can be had.
class CounterGUI : public Component {
 public:
  bool canClickIAP = true;  // otherwise it only displays
  Optional<Node> plusObj;

  virtual void Init();
  virtual void OnClick() = 0;
  void ActivePlusButton(bool active);

 protected:
  void SetInteractable(bool interactable);
};

/// A balance that rolls to each new value.
class BalanceGUI : public CounterGUI {
 public:
  void Init() override;

 protected:
  virtual int Balance() const = 0;
  virtual Ref<Text> Label() const = 0;
  void Show(bool isEffect);

 private:
  void OnEnable() override { Show(false); }
  void OnIAPSucssesEvent();

  int valueCache_ = 0;  // where the last roll has got to; a scene's first one starts from 0
  int remeberValue_ = 0;
};

class CoinButtonGUI : public BalanceGUI {
 public:
  Ref<Text> coinText;

  void Init() override;
  void OnClick() override;
  void UpdateGold(bool isEffect) { Show(isEffect); }

 private:
  int Balance() const override;
  Ref<Text> Label() const override { return coinText; }
};

/// The crystals.
class HearthButtonGUI : public BalanceGUI {
 public:
  Ref<Text> hearthText;
  Ref<SelectItemType> hearthItem;

  void Init() override;
  void OnClick() override;
  void UpdateHeart(bool isEffect) { Show(isEffect); }

 private:
  int Balance() const override;
  Ref<Text> Label() const override { return hearthText; }
};

/// The energy, and how long it takes to come back.
class RegenButtonGUI : public CounterGUI {
 public:
  Ref<Text> regenText, timeNextEnergyText, timeFullEnergyText;
  Ref<Node> countdowns;  // hidden while there is nothing to wait for
  Optional<Node> iconInfinity;

  void Init() override;
  void OnClick() override;
  void UpdateRegen();

 private:
  void OnEnable() override { UpdateRegen(); }
  void ShowTimeNext(TimeSpan toNext);
  void ShowTimeFullEnergy(TimeSpan toNext);
};

/// Medals are no longer earned, so it hides itself.
class MedalButtonGUI : public CounterGUI {
 public:
  Optional<Text> amountText;

  void OnClick() override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
};

/// The bar that holds the counters: templates/menus/top_bar.
class TopPanelViewer : public Component {
 public:
  Optional<Button> inAppButton, inAppLiveButton, medalButton;
  Optional<CoinButtonGUI> coinButtonGUI;
  Optional<HearthButtonGUI> hearthButtonGUI;
  Optional<RegenButtonGUI> regenButtonGUI;

  void InitControllerValue();
  /// Whether its three buttons answer.
  void SetStatePanel(bool state);
};
