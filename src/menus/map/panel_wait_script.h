#pragma once

#include "core/popups/base_box.h"

class PanelJoinScript;

/// The search for a partner: 30 seconds, counted down, and a button that gives up. Once a partner is there it
/// counts down the join instead.
class PanelWaitScript : public BaseBox {
 public:
  Ref<Text> txtTime;
  Ref<Node> searching;  // what shows while searching
  Ref<PanelJoinScript> joinPanel;
  int time = 30;  // seconds

  void ButtonCancel();
  void ShowPartnerFound();
  /// Back to the search after a partner who never came: the countdown goes on from where it stopped, less the time
  /// spent waiting for that partner.
  void SearchOn();

 private:
  void OnStart() override;
  void OnDisable() override;
  void ActionDoOff() override;
  Routine CountDown();

  Task cor;
  bool isCancelled_ = false;
  float partnerFoundAt_ = 0;  // game time
};

/// A ten-second countdown with a draining ring, shown before a join.
class PanelJoinScript : public Component {
 public:
  Ref<Text> txtTime;
  Ref<Image> imgTime;
  int time = 10;  // seconds

  void Active();
  void Dispose();

 private:
  Routine CountDown();

  Task cor;
  Tween fill_;
};
