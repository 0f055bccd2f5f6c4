/*
 * Sells chests for crystals or keys and hands what was drawn to the view that shows it. A buy
 * button goes through PayAndOpen, which checks and takes the crystals, and then OpenChestHandle,
 * which has the chest controller draw and grant. The reward view comes last and calls Show again
 * when it closes, so prices and keys are brought up to date. The information box buys through the
 * same methods as the buttons, so the same checks apply there.
 */
#include "rewards/chests/chest_main_menu.h"

#include "core/constants/string_helper.h"
#include "core/events/event_dispatcher.h"
#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "rewards/chests/chest_controller.h"
#include "rewards/chests/info_reward_chest_box.h"
#include "rewards/chests/view_show_reward_chest.h"

COMPONENT(ChestMainMenu, ShrinkingBox, content, showInfoEpicChest_Btn, openEpicChest_Btn, priceEpicChest_Txt,
          showInfoLegendChest_Btn, openLegendChest_Btn, priceLegend_Txt, showInfoNormalChest_Btn, openNormalChest_Btn,
          priceNormal_Txt, viewShowOpenChest, openUniverseChest_Btn, keysUniverse_Txt);
OPERATIONS(ChestMainMenu, OpenChestNormal, OpenChestEpic, OpenChestLegend, OpenChestUniverse);

namespace {

namespace Data = PellwickDataManager;

ChestController& Chests() { return *OnRoot<ChestController>::Instance(); }

// The label under which the wallet books the spending; a type other than Legend and Epic is booked
// as a normal chest.
const char* SpendingOf(TypeChest typeChest) {
  return typeChest == TypeChest::Legend ? StringHelper::ACTION_SPENT_OPEN_CHEST_LEGEND
         : typeChest == TypeChest::Epic ? StringHelper::ACTION_SPENT_OPEN_CHEST_EPIC
                                        : StringHelper::ACTION_SPENT_OPEN_CHEST_NORMAL;
}

}  // namespace

// Runs again after every chest opened from this menu, so all it does must bear repeating. The flag
// makes no difference to it.
void ChestMainMenu::Show(bool) {
  priceEpicChest_Txt->text = StringHelper::StringPretty(ChestController::PriceOf(TypeChest::Epic));
  priceLegend_Txt->text = StringHelper::StringPretty(ChestController::PriceOf(TypeChest::Legend));
  priceNormal_Txt->text = StringHelper::StringPretty(ChestController::PriceOf(TypeChest::Normal));
  auto bind = [this](Ref<Button> button, auto handler) {
    // Without clearing, a second Show would leave two handlers on a button, and one tap would pay
    // for two chests.
    button->onClick.Clear();
    button->onClick.Add({this, handler});
  };
  bind(openEpicChest_Btn, &ChestMainMenu::OpenChestEpic);
  bind(showInfoEpicChest_Btn, [this] { ShowInfoChest(TypeChest::Epic); });
  bind(openLegendChest_Btn, &ChestMainMenu::OpenChestLegend);
  bind(showInfoLegendChest_Btn, [this] { ShowInfoChest(TypeChest::Legend); });
  bind(openNormalChest_Btn, &ChestMainMenu::OpenChestNormal);
  bind(showInfoNormalChest_Btn, [this] { ShowInfoChest(TypeChest::Normal); });
  // The universe chest is optional in the layout. With 3 keys where 5 are needed the button is off
  // and the text reads 3/5.
  if (openUniverseChest_Btn) {
    int keys = Wallet().GetValueItem(ItemType::UniverseKey);
    openUniverseChest_Btn->interactable = keys >= Data::NUM_KEY_UNIVERSAL_TO_OPEN_SC;
    if (keysUniverse_Txt) keysUniverse_Txt->text = fmt::format("{}/{}", keys, Data::NUM_KEY_UNIVERSAL_TO_OPEN_SC);
  }
}

// The price is read once, so the sum that is checked is the sum that is taken. Exactly enough
// crystals will do; with fewer the shop opens, and nothing is spent or drawn.
void ChestMainMenu::PayAndOpen(TypeChest typeChest) {
  int price = ChestController::PriceOf(typeChest);
  if (Wallet().GetValueItem(ItemType::Diamod) < price) {
    Root().OpenShop(TypeTabShop::Crystal);
    return;
  }
  Wallet().AddValueItem(ItemType::Diamod, -price, SpendingOf(typeChest));
  // A normal chest paid in crystals goes by the name Diamod here, and OpenChestHandle opens the
  // normal table for it.
  OpenChestHandle(typeChest == TypeChest::Legend ? TypeOpenChest::Legend
                  : typeChest == TypeChest::Epic ? TypeOpenChest::Epic
                                                 : TypeOpenChest::Diamod);
}

void ChestMainMenu::OpenChestUniverse() {
  // The keys are checked here because OpenChestHandle takes them without looking.
  if (Wallet().GetValueItem(ItemType::UniverseKey) < Data::NUM_KEY_UNIVERSAL_TO_OPEN_SC) return;
  OpenChestHandle(TypeOpenChest::SupperChest);
}

// Crystals must already have been taken by the caller; just the universe chest pays in here. The
// draw grants its rewards at once, so by the time the view appears they are in the wallet, and
// skipping the show loses none of them.
void ChestMainMenu::OpenChestHandle(TypeOpenChest typeOpen) {
  std::vector<RewardChestInfo> results;
  TypeChest shown = TypeChest::Normal;
  switch (typeOpen) {
    case TypeOpenChest::Video:
    case TypeOpenChest::Diamod:
      results = Chests().OpenChestNormal();
      break;
    case TypeOpenChest::SupperChest:
      Wallet().AddValueItem(ItemType::UniverseKey, -Data::NUM_KEY_UNIVERSAL_TO_OPEN_SC, "");
      results = Chests().OpenChestSupper();
      shown = TypeChest::Universe;
      break;
    case TypeOpenChest::Epic:
      results = Chests().OpenChestEpic();
      shown = TypeChest::Epic;
      break;
    case TypeOpenChest::Legend:
      results = Chests().OpenChestLegend();
      shown = TypeChest::Legend;
      break;
  }
  // The callback waits for the view to close, but the event below is posted as soon as the view
  // has been told to show.
  ViewShowRewardChest::Setup()->Show(results, shown, {this, [this] { Show(false); }});
  EventDispatcher::PostEvent(EventID::OPENED_CHEST_REWARD);
}

void ChestMainMenu::ShowInfoChest(TypeChest typeChest) {
  // Box and Universe have no crystal purchase to offer, so they get no information box.
  if (typeChest != TypeChest::Normal && typeChest != TypeChest::Epic && typeChest != TypeChest::Legend) return;
  // The buy button runs the menu's own method, so the price is worked out and checked anew at the
  // tap. The text passed below is for display.
  void (ChestMainMenu::*buy)() = typeChest == TypeChest::Legend ? &ChestMainMenu::OpenChestLegend
                                 : typeChest == TypeChest::Epic ? &ChestMainMenu::OpenChestEpic
                                                                : &ChestMainMenu::OpenChestNormal;
  InfoRewardChestBox::Setup()->Show(typeChest, *Chests().TableOf(typeChest), {this, buy},
                                    StringHelper::StringPretty(ChestController::PriceOf(typeChest)));
}

// Only shows chests that were opened elsewhere: it neither charges nor grants, and leaves nothing
// to be run at the end.
void ChestMainMenu::OpenChests(const std::vector<struct OpenChests>& chests) {
  ViewShowRewardChest::Setup()->ShowChests(chests, nullptr);
}
