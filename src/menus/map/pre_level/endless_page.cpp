#include "menus/map/pre_level/endless_page.h"

#include "core/popups/confirm_box.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "data/user_profile.h"
#include "level/views/panel_endless_mode.h"

COMPONENT(EndlessPage, SelectItemBox, panelEndlessMode, buttonTicket, ticketsText);
OPERATIONS(EndlessPage, OnClickStartButtonTicket);

namespace {

UserProfile& Wallet() { return *GameController::instance->userProfile; }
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
  // TODO(shop): open the shop on its crystal tab, or for the video SuggestBuyDiamodBox, in place of the notice
  ConfirmBox::Notice("s_Information", "s_TooFewCrystals");
  return false;
}

void EndlessPage::PayEntryCost() {
  if (HasFreeRun()) return GameUtils::PLAY_ENDLESS.Add(1);
  Wallet().AddValueItem(ItemType::Diamod, -panelEndlessMode->numberEnegryMinus, "BuyPlayEndless");
}

void EndlessPage::OnClickStartButtonTicket() {
  if (!MayStart() || Tickets() <= 0) return;
  Wallet().AddValueItem(ItemType::EndlessTicket, -1, "");
  Launch();
}
