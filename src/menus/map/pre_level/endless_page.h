#pragma once

#include "menus/map/pre_level/select_item_box.h"

class PanelEndlessMode;

/// The endless page. A few runs a day are free; after those a run costs crystals or a ticket.
class EndlessPage : public SelectItemBox {
 public:
  Ref<PanelEndlessMode> panelEndlessMode;
  Ref<Node> buttonTicket;
  Ref<Text> ticketsText;

  void OnClickStartButtonTicket();

 private:
  void OnStart() override;
  bool CheckEntryCost() override;
  void PayEntryCost() override;
};
