/*
 * Runs the gift pack popups and the goals that pay crystals in them. A constant table keyed by
 * pack type gives the goal count and the pay; whether a goal is met is read from the wallet each
 * time, while whether it was claimed is an integer in `Store`. `InitState` draws the slots from
 * those two answers and wires the buttons of goals that are met and unclaimed, and
 * `ClaimRewardShip` asks both again before it pays. The slot lookups walk a fixed node layout,
 * which `Validate` checks beforehand.
 */
#include "shop/packs/gift_packs.h"

#include "core/constants/string_helper.h"
#include "core/events/event_dispatcher.h"
#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "data/ships/mini_ship_data.h"
#include "data/ships/shop_data.h"
#include "data/user_profile.h"
#include "rewards/effects/effect_item_controller.h"
#include "shop/inapp_controller.h"
#include "shop/pack_controller.h"

COMPONENT(GiftPackView, BasePackView, imediatlyReward, imediatlyRewarded, parentScroll);
COMPONENT(AdventureGiftPack, GiftPackView, claimReward_Btns);
COMPONENT(AdventureGiftPack1, AdventureGiftPack);
COMPONENT(AdventureGiftPack2, AdventureGiftPack);
COMPONENT(AdventureGiftPack3, AdventureGiftPack);
COMPONENT(ColectionGiftPackView, GiftPackView, claimShip_Btns);
COMPONENT(SSColectionGiftPackView, ColectionGiftPackView);
COMPONENT(WSColectionGiftPackView, ColectionGiftPackView);

namespace {

constexpr float kShrinkTime = 0.5f;  // real seconds for a claimed slot to go

using enum TypePack;
// A goal's index, from 0 to `count` - 1, is part of its stored claim key, so goals must keep their
// order. The crystals must also match the "Reward/Amount" text of the slots, or `Validate`
// complains.
constexpr GiftGoals kGoals[] = {
    {AdventureGiftPack_1, 10, 300}, {AdventureGiftPack_2, 10, 500}, {AdventureGiftPack_3, 10, 800},
    {SSColectionGiftPack, 10, 100}, {WSColectionGiftPack, 6, 100},
};

bool IsAdventure(TypePack type) {
  return type == AdventureGiftPack_1 || type == AdventureGiftPack_2 || type == AdventureGiftPack_3;
}

/// 1, 2 or 3 for the adventure packs.
int AdventureNumber(TypePack type) { return static_cast<int>(type) - static_cast<int>(AdventureGiftPack_1) + 1; }

/// Puts a node last among its siblings.
void SendToBack(Ref<Node> node) { node->SetSiblingIndex(node->Parent()->ChildCount()); }

}  // namespace

// The result points into the constant table, so it stays valid for the whole run.
// `GiftPackView::Goals` dereferences it unchecked, so a new kind of gift pack needs a row in the
// table first.
const GiftGoals* GiftGoals::Of(TypePack type) {
  auto found = std::ranges::find(kGoals, type, &GiftGoals::typePack);
  return found == std::end(kGoals) ? nullptr : &*found;
}

bool GiftGoals::IsMet(int k) const {
  Ref wallet = &Wallet();
  if (IsAdventure(typePack)) {
    // Goal 0 is level 5, goal 1 level 11 and goal 9 level 59. Pack 2 then asks for a mode value of
    // at least 3, pack 3 for at least 4.
    int level = BossLevel(k);
    // The mode rises past a difficulty when the level is beaten at it: Easy beaten reads Normal.
    return wallet->GetLevelUnlocked(0) >= level &&
           static_cast<int>(wallet->GetModeUnlock(level)) >= AdventureNumber(typePack) + 1;
  }
  return typePack == SSColectionGiftPack ? wallet->IsShipUnlock(k) : wallet->IsMiniShipUnlock(k);
}

// These strings are save data: with a changed format, goals already claimed would read as
// unclaimed and could pay again. Goal 3 of the second adventure pack is stored under
// "Claim_Boss_level_AdventureGiftPack2_3", with `k` counted from 0.
std::string GiftGoals::ClaimKey(int k) const {
  if (IsAdventure(typePack))
    return fmt::format("Claim_Boss_level_AdventureGiftPack{}_{}", AdventureNumber(typePack), k);
  return typePack == SSColectionGiftPack ? fmt::format("Claim_UnlockShip_SSColectionGiftPackView_{}", k)
                                         : fmt::format("Claim_UnlockMiniShip_WSColectionGiftPackView_{}", k);
}

bool GiftGoals::IsClaimed(int k) const { return Store::GetInt(ClaimKey(k)) == 1; }

std::string GiftGoals::Text(int k) const {
  if (IsAdventure(typePack)) {
    static constexpr std::string_view kModes[] = {"s_Easy_Uper", "s_Normal_Uper", "s_Hard_Uper"};
    // `NameBoss` is indexed by the goal, not by the boss level, so it needs an entry for each of
    // the ten adventure goals.
    return Localization::Format("s_DestroyBossPack", Localization::Name(StringHelper::NameBoss[k]),
                                Localization::Get(kModes[AdventureNumber(typePack) - 1]));
  }
  Ref data = GameController::instance->dataContants;
  std::string name = std::to_string(k + 1);  // for a catalogue shorter than the goals
  if (typePack == SSColectionGiftPack) {
    const auto& ships = data->dataShipsBase->lstBaseShipData;
    if (k < std::ssize(ships)) name = Localization::Name(ships[k].Name);
  } else {
    const auto& wingmen = data->dataMiniShipsBase->baseDataMS;
    if (k < std::ssize(wingmen)) name = Localization::Name(wingmen[k].Name);
  }
  return Localization::Format("s_UnlockParam", name);
}

// Does not ask whether the pack was bought, which `ClaimRewardShip` does require before paying.
bool GiftGoals::HasClaimable() const {
  for (int k = 0; k < count; ++k) {
    if (IsMet(k) && !IsClaimed(k)) return true;
  }
  return false;
}

bool GiftPackView::IsBought() const {
  const InfoPackInapp* record = GameController::instance->iapController->inAppdatabase->GetInfoPack(Type());
  return record && record->IsBuyOver();
}

// Climbs from the button to its holder and then to the slot. `at` throws for a `k` beyond the
// buttons.
Ref<Node> GiftPackView::SlotOf(int k) const { return ClaimButtons().at(k)->Parent()->Parent(); }

Ref<Node> GiftPackView::ClaimedMarkOf(int k) const { return ClaimButtons().at(k)->Parent()->Find("Claimed"); }

// Redraws everything from the current state, so it can run again whenever that state changes. The
// goal texts are written in both cases; after that the popup is drawn either as not bought, with
// the claim buttons disabled, or as bought, goal by goal.
void GiftPackView::InitState() {
  if (!isInited) return;
  BasePackView::InitState();
  if (!GameController::instance->iapController->inAppdatabase->GetInfoPack(Type())) return;
  const GiftGoals& goals = Goals();
  for (int k = 0; k < goals.count; ++k) {
    Ref slot = SlotOf(k);
    KillTweens(slot, true);  // a claim's slot that is still going finishes first
    slot->Find("Title/Detail Text")->Get<Text>()->text = goals.Text(k);
  }
  if (Ref scroll = parentScroll->Parent()->Get<ScrollView>()) scroll->SetScrolled(0);

  if (!IsBought()) {
    imediatlyReward->SetSiblingIndex(0);
    imediatlyRewarded->SetActive(false);
    for (Ref button : ClaimButtons()) {
      if (Ref claimed = button->Parent()->Find("Claimed")) claimed->SetActive(false);  // beyond the goals, maybe none
      button->interactable = false;
    }
    buyBtn->SetActive(true);
    return;
  }
  buyBtn->SetActive(false);
  // The contents go to the back before the loop, so claimed slots, sent back later, land behind
  // them. With slots 0 to 3 in order, 0 claimed, 1 and 3 claimable and 2 unmet, the list ends as
  // 3, 1, 2, contents, 0.
  SendToBack(imediatlyReward);
  imediatlyRewarded->SetActive(true);
  for (int k = 0; k < goals.count; ++k) {
    Ref button = ClaimButtons()[k];
    Ref slot = SlotOf(k);
    Ref claimed = ClaimedMarkOf(k);
    // Asked before the stored claim, so a goal that is not met is drawn as open even if its claim
    // flag is set.
    if (!goals.IsMet(k)) {
      button->SetActive(true);
      button->interactable = false;
      claimed->SetActive(false);
    } else if (goals.IsClaimed(k)) {
      button->SetActive(false);
      claimed->SetActive(true);
      SendToBack(slot);
    } else {
      // Without the clear, each redraw would add one more handler to the same button.
      button->onClick.Clear();
      button->onClick.Add({this, [this, k] { ClaimRewardShip(k); }});
      button->SetActive(true);
      button->interactable = true;
      slot->SetSiblingIndex(0);
      claimed->SetActive(false);
    }
  }
}

// The range test comes first because the later tests and the button lookup use `ID` as an index.
// The tests are repeated here, although `InitState` enables payable goals alone, because the state
// may have changed since the popup was drawn.
void GiftPackView::ClaimRewardShip(int ID) {
  const GiftGoals& goals = Goals();
  // Only a goal that can pay pays: not twice, not before the pack is taken, not while the popup closes.
  if (ID < 0 || ID >= goals.count || IsClosing() || !IsBought() || !goals.IsMet(ID) || goals.IsClaimed(ID)) return;
  Ref button = ClaimButtons()[ID];
  button->interactable = false;
  Store::SetInt(goals.ClaimKey(ID), 1);
  Wallet().AddValueItem(ItemType::Diamod, goals.crystals, "");
  // The effect writes the "+" before the amount.
  GameController::instance->effectItemController->SpawnItemFlyWithTextNum(ItemType::Diamod, button->Position(),
                                                                          std::to_string(goals.crystals));
  // Finishes a shrink still running from an earlier claim, so that no two slots shrink at once.
  for (int k = 0; k < goals.count; ++k) KillTweens(SlotOf(k), true);
  Ref slot = SlotOf(ID);
  // The slot moves while it is scaled to nothing, then gets its size back; without the reset it
  // would stay invisible at the end of the list. The action holds the slot itself and uses nothing
  // of the view.
  Action settle{slot, [slot] {
                  SendToBack(slot);
                  slot->SetLocalScale(1);
                }};
  // Runs on real time, so the shrink does not depend on the game's time scale.
  slot->TweenScale(0, kShrinkTime).SetEase(Ease::InBack).RealTime().OnComplete(std::move(settle));
  ClaimedMarkOf(ID)->SetActive(true);
  EventDispatcher::PostEvent(EventID::RELOAD_NOTI_SHOP_GAME);
}

// A popup that is not showing stops after the base's work; `InitState` puts the contents last by
// itself when it draws a bought pack.
void GiftPackView::OnBuySuccessHandle(const std::string& idBuySuccess) {
  BasePackView::OnBuySuccessHandle(idBuySuccess);
  if (!IsActive()) return;
  SendToBack(imediatlyReward);
  EventDispatcher::PostEvent(EventID::RELOAD_NOTI_SHOP_GAME);
}

void GiftPackView::Validate(Validator& validator) const {
  BasePackView::Validate(validator);
  const GiftGoals* goals = GiftGoals::Of(Type());
  // Both early returns protect the code below: the loop reads the goal count through the pointer
  // and indexes the buttons up to that count.
  if (!validator.Require(goals != nullptr, "names a pack without goals")) return;
  if (!validator.Require(std::ssize(ClaimButtons()) >= goals->count,
                         fmt::format("needs a claim button for each of its {} goals", goals->count))) {
    return;
  }
  validator.Require(imediatlyReward->Parent() == parentScroll, "needs the pack's contents among the goals' slots");
  for (int k = 0; k < goals->count; ++k) {
    Ref button = ClaimButtons()[k];
    // Walks the parents with null checks instead of calling `SlotOf`, which takes for granted the
    // layout being tested here.
    Ref slot = button->Parent() ? button->Parent()->Parent() : nullptr;
    std::string where = fmt::format("goal {}: ", k);
    if (!validator.Require(slot && slot->Parent() == parentScroll, where + "needs its button two below a slot")) {
      continue;
    }
    validator.Require(button->Parent()->Find("Claimed") != nullptr, where + "needs a \"Claimed\" mark by its button");
    Ref detail = slot->Find("Title/Detail Text");
    validator.Require(detail && detail->Get<Text>(), where + "needs the text \"Title/Detail Text\"");
    // What the slot shows is what the claim pays.
    Ref amount = slot->Find("Reward/Amount");
    // The text must be the bare digits: for the first adventure pack "300" passes and "+300" does
    // not.
    validator.Require(amount && amount->Get<Text>() && amount->Get<Text>()->text == std::to_string(goals->crystals),
                      where + fmt::format("needs \"Reward/Amount\" to read {}", goals->crystals));
  }
}
