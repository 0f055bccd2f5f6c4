#pragma once

#include "core/popups/base_box.h"

/// Five stars lead to the store, fewer to the community.
class RateBox : public ShrinkingBox, public PopupAt<RateBox, PopupPath::RATE_BOX> {
 public:
  Ref<Text> title, message;
  std::vector<Ref<Node>> starsActive;

  /// Whether a star would open anything: without a link of either kind the box is not offered.
  static bool LeadsSomewhere();
  /// `laterAction` also runs after every other way of closing. An empty message keeps the template's.
  void AddMessage(const std::string& titleText, const std::string& messageText, Action noAction, Action laterAction);

  void OnClickStar(int idStar);
  void StarChoisseHandle();
  void OnClickNo();

 private:
  void OnStart() override;
  void OnShrunk() override { laterAction_(); }

  Action noAction_, laterAction_;
  int rate_ = 0;
};

class StarRate : public Component, public PointerListener {
 public:
  Ref<RateBox> controller;
  int IDStar = 0;

 private:
  void OnPointerEnter() override { controller->OnClickStar(IDStar); }
  void OnPointerUp() override { controller->StarChoisseHandle(); }
};
