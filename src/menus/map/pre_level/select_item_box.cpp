/*
 * Lets the player put items together for a level and takes payment late. The static setup records
 * the level before the popup opens, and the item buttons then report their choices to the box,
 * which holds them in `itemList_`. The start button only checks the entry cost and raises a
 * message; `ConfirmBuy` must run afterwards to charge it, spend the items and leave them as flags
 * in `Context::CurrentSelectItem`. The `isClick` flags keep the start and the video from being
 * asked for together.
 */
#include "menus/map/pre_level/select_item_box.h"

#include "core/events/home_messages.h"
#include "core/popups/confirm_box.h"
#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/text/localization.h"
#include "data/level_rewards.h"
#include "data/pellwick_data_manager.h"
#include "data/quests/progress.h"
#include "data/user_profile.h"
#include "menus/map/pre_level/level_box.h"
#include "menus/map/pre_level/random_item_video.h"
#include "menus/map/pre_level/rent_ship_box.h"
#include "menus/map/pre_level/select_item_button.h"
#include "services/framework.h"

ASSET(BuyItemDatabase, Asset, itemList);
COMPONENT(SelectItemBox, BaseBox, buyItemDatabase, buttonContainer, buttonPrefab, randomItem, rentShip, inappButton);
OPERATIONS(SelectItemBox, OnClickStartButton, OnClickWatchVideoRandomItem, OnClickInappButton, PointerUpStartButtons);

namespace {

const OrderedMap<ItemType, Progress::QuestEnum> kMissionOfItem = {
    {ItemType::Upgrade, Progress::QuestEnum::BuyUpgradeItem},
    {ItemType::Max, Progress::QuestEnum::BuyMaxItem},
    {ItemType::Diamod, Progress::QuestEnum::BuyLifeItem},
    {ItemType::UpTo5, Progress::QuestEnum::UseItemPlusFive}};

}

Ref<SelectItemBox> SelectItemBox::Setup() { return ShowPopup<SelectItemBox>(PopupPath::SELECT_ITEM_BOX); }

void SelectItemBox::Setup(const std::string& levelName, int level) {
  // Two nodes may have been tapped at once; the first keeps the box.
  if (Ref open = Scene::Find<LevelBox>(); Scene::IsLoading() || (open && !open->IsClosing())) return;
  // Written before the popup is shown, so whatever reads the level while the box opens finds the
  // new one and not the last one played.
  GameController::instance->userProfile->LevelChoose = GameUtils::currentLevel = level;
  GameUtils::currentLevelName = levelName;
  Setup();
}

std::string SelectItemBox::GetNameBossLocallization(int level) {
  // By boss-mode level. The last six have no level yet, but their names are kept ready.
  static constexpr const char* kBossNames[] = {
      "s_KingCrab",      "s_FireBat",      "s_DiceLord",     "s_SpaceLion",  "s_DeadDrone",      "s_MarsInsect",
      "s_IceSpider",     "s_HellWheel",    "s_SSInvincible", "s_StarFinder", "s_BSStriker",      "s_TheMantis",
      "s_Marauder",      "s_QueenBee",     "s_FrozenThrone", "s_Pixel War",  "s_StrikerBrother", "s_ThugFlower",
      "s_ImortalAnubis", "s_TheCentipede", "s_ThePider",     "s_TheEye",     "s_SixHand",        "s_DevilCrab",
      "s_DarkFly",       "s_RedRuffian"};
  // Level 0 gives the first name and level 25 the last of the 26; -1 or 26 falls back to the plain
  // word, which is not translated.
  return level >= 0 && level < std::ssize(kBossNames) ? Localization::Get(kBossNames[level]) : "BOSS";
}

void SelectItemBox::OnClickInappButton() {
  if (IsOpen()) GameUtils::RaiseMessage(HomeMessages::InappMessage{HomeMessages::InappMessage::InappTab::NONE});
}

void SelectItemBox::OnCreate() {
  for (Ref item : buyItemDatabase->itemList) {
    Ref button = Instantiate(buttonPrefab, {.parent = buttonContainer});
    button->Init(item, this);
    selectItemList_.push_back(button);
  }
  if (inappButton) inappButton->SetSiblingIndex(-1);  // after the items
}

void SelectItemBox::OnStart() {
  BaseBox::OnStart();
  PointerUpStartButtons();
  rentShip->Init();
  // The list has to be emptied before the buttons are reset: `InitState` adds the remembered items
  // to it again, and a later clear would leave them looking chosen but not taken.
  itemList_.clear();
  for (Ref button : selectItemList_) button->InitState();
}

void SelectItemBox::OnClickStartButton() {
  if (!MayStart()) return;
  // Raised before the cost is checked and kept if the check fails, so the video button stays
  // blocked until `PointerUpStartButtons` clears it.
  isClickPlayNow_ = true;
  if (!CheckEntryCost()) return;
  // Marked only after a passed check and ahead of the message, so that `ConfirmBuy` already finds
  // the debt if raising the message leads to it.
  costDue_ = true;
  Launch();
}

void SelectItemBox::Launch() {
  // From here `IsOpen` is false, so a second tap cannot raise the message again.
  hasStarted_ = true;
  GameUtils::RaiseMessage(HomeMessages::ReadyPlayGameMessage{});
}

void SelectItemBox::OnClickWatchVideoRandomItem() {
  if (!IsOpen() || isClickPlayNow_) return;
  // Makes `MayStart` false until the pointer-up handler runs. It is set ahead of the checks, so it
  // holds even when no video follows.
  isClickWatchVideo_ = true;
  if (!TarvelIO::IntenetAvaiable()) return ConfirmBox::Notice("s_Error", "s_CheckInternetConnection");
  if (CheckEntryCost()) randomItem->Watch({this, &SelectItemBox::TakePrize});
}

void SelectItemBox::AddItemAction(Ref<SelectItemType> item) {
  // An item is listed once however often it is added, because `ConfirmBuy` spends one for each
  // entry.
  if (!std::ranges::count(itemList_, item)) itemList_.push_back(item);
}

void SelectItemBox::RemoveItemAction(Ref<SelectItemType> item) {
  std::erase(itemList_, item);
  if (item->itemType == ItemType::ShipSelect) BuyItemDatabase::isBuyChangeShip.Set(false);
  // While other items remain, the stored place is left alone; `ConfirmBuy` rewrites it from
  // whatever is chosen at the start.
  if (itemList_.empty()) BuyItemDatabase::LastBuy.Set(-1);
}

void SelectItemBox::TakePrize(ItemType kind) {
  // It goes into the level with the start, and its button is left as it was.
  auto isPrize = [kind](Ref<SelectItemType> item) { return item->itemType == kind; };
  // A kind already chosen is not added again, as the level takes one of each. A kind without a
  // button matches nothing below and is dropped.
  if (kind == ItemType::Energy || std::ranges::any_of(itemList_, isPrize)) return;
  for (Ref button : selectItemList_) {
    if (isPrize(button->Item())) return itemList_.push_back(button->Item());
  }
}

void SelectItemBox::ConfirmBuy() {
  // The entry cost is taken here, as the level loads, and not at the start button: an offer to try a ship may come
  // between the two.
  if (std::exchange(costDue_, false)) PayEntryCost();
  const auto& catalogue = buyItemDatabase->itemList;
  // Must come before the loop, which empties the list. With the item at place 2 chosen last, 2 is
  // stored; with nothing chosen, -1.
  BuyItemDatabase::LastBuy.Set(
      itemList_.empty() ? -1 : static_cast<int>(std::ranges::find(catalogue, itemList_.back()) - catalogue.begin()));

  // Cleared first so that flags of the previous level do not carry over. A second call would find
  // an empty list and leave the level with no items.
  Context::CurrentSelectItem = ItemType::None;
  for (Ref item : std::exchange(itemList_, {})) {
    ItemType kind = item->itemType;
    Context::CurrentSelectItem = SelectItemType::SetFlag(Context::CurrentSelectItem, kind);
    // Boss mode starts at full power anyway.
    if (GameUtils::gameMode != GameMode::BOSS_MODE || kind != ItemType::Upgrade)
      GameController::instance->userProfile->AddValueItem(kind, -1, "");
    // Progress counts even where boss mode spared the item above. A kind without an entry in the
    // map gives null and raises nothing.
    if (const Progress::QuestEnum* mission = kMissionOfItem.Find(kind)) GameUtils::RaiseProgress(*mission, 1);
  }
}
