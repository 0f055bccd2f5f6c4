/*
 * Decides what a run of endless mode costs and takes the payment. Free runs go first, then
 * crystals; a ticket is spent through its own button. CheckEntryCost takes nothing and
 * PayEntryCost charges, and both ask HasFreeRun first, so the two agree as long as the count of
 * runs does not change between them.
 */
#include "menus/map/pre_level/endless_page.h"

#include "core/popups/confirm_box.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/root/root_parts.h"
#include "data/user_profile.h"
#include "menus/map/pre_level/panel_endless_mode.h"
#include "shop/boxes/crystal_boxes.h"

COMPONENT(EndlessPage, SelectItemBox, panelEndlessMode, buttonTicket, ticketsText);
OPERATIONS(EndlessPage, OnClickStartButtonTicket);

namespace {

int Tickets() { return Wallet().GetValueItem(ItemType::EndlessTicket); }
bool HasFreeRun() { return GameUtils::PLAY_ENDLESS.Get() < GameUtils::PlayEndless_Limit; }

}  // namespace

void EndlessPage::OnStart() {
  SelectItemBox::OnStart();
  buttonTicket->SetActive(!HasFreeRun() && Tickets() > 0);
  ticketsText->text = std::to_string(Tickets());
}

bool EndlessPage::CheckEntryCost() {
  if (HasFreeRun() || Wallet().GetValueItem(ItemType::Diamod) >= panelEndlessMode->numberEnegryMinus) return true;
  if (IsClickingVideo()) {
    // With a price of 10 and 4 crystals in the wallet, the box is asked for the missing 6.
    int missing = panelEndlessMode->numberEnegryMinus - Wallet().GetValueItem(ItemType::Diamod);
    SuggestBuyDiamodBox::Setup()->Show(missing, nullptr);
  } else {
    Root().OpenShop(TypeTabShop::Crystal);
  }
  return false;
}

void EndlessPage::PayEntryCost() {
  if (HasFreeRun()) return GameUtils::PLAY_ENDLESS.Add(1);
  Wallet().AddValueItem(ItemType::Diamod, -panelEndlessMode->numberEnegryMinus, "BuyPlayEndless");
}

void EndlessPage::OnClickStartButtonTicket() {
  // Both tests come before the spending, so a refused start costs no ticket.
  if (!MayStart() || Tickets() <= 0) return;
  Wallet().AddValueItem(ItemType::EndlessTicket, -1, "");
  Launch();
}
