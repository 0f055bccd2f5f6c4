/*
 * Shows the daily quests as rows, pays their claims and follows the change of day. Init has to run
 * first: it makes the rows and keeps them in itemList_, and InitState then redraws them all, as it
 * does again on two events and when the date changes. A claim marks the quest and pays the wallet.
 * The daily gift's row is then redrawn in place, while the card of another slides away and its row
 * is redrawn when the slide ends.
 */
#include "menus/quests/quest_panel.h"

#include "core/events/event_dispatcher.h"
#include "core/events/home_messages.h"
#include "core/popups/confirm_box.h"
#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/text/localization.h"
#include "core/timing/time_manager.h"
#include "data/data_contants.h"
#include "data/user_profile.h"
#include "menus/home/home_panel.h"
#include "rewards/popups/reward_daily.h"
#include "shop/pack_controller.h"

COMPONENT(QuestItem, GoalItem, card, nameText, rewardIcon, objComplete);
COMPONENT(QuestPanel, GoalPanel, rowTemplate, questDatabase, txtTimeReset);

namespace {
using Kind = Quest::QuestEnum;
using StringHelper::StringPretty;
}  // namespace

void QuestItem::InitQuestItem(Ref<Quest> quest) {
  quest_ = quest;
  nameText->text = Localization::Get(quest->nameQuest);
  decriptionText->text = quest->FullDescription();
  icon->sprite = quest->icon;
  rewardIcon->sprite = Tables().GetSpriteItem(quest->typeReward);
  // A quest that needs no count has no bar.
  progressSlider->SetActive(quest->requirement > 0);
}

void QuestItem::RefreshUI() {
  // A redraw in the middle of the slide would put the card back in place. The slide calls this
  // again when it ends.
  if (slide_.IsAlive()) return;
  bool isClaimed = !quest_->IsGetNewDay();
  SetActive(!isClaimed || IsDailyGift());
  card->SetLocalPosition(Vec2(0));
  // Claimable rows go to the front and claimed ones to the end. Both cannot hold for one row,
  // since a quest claimed today is not complete. InitState walks itemList_, not the children, so
  // these moves do not disturb its loop.
  if (quest_->IsQuestComplete()) SetSiblingIndex(0);
  if (isClaimed) SetSiblingIndex(Parent()->ChildCount());

  bool showsBonus = quest_->type != Kind::FreeEssence && quest_->type != Kind::CrystalCollector;
  rewardText->text = StringPretty(showsBonus ? Boosted(quest_->reward) : quest_->reward);
  rewardIcon->Parent()->SetActive(!isClaimed);
  int progress = std::min(quest_->QuestProgress(), quest_->requirement);
  progressText->text = StringPretty(progress) + "/" + StringPretty(quest_->requirement);
  ShowBar(progress, quest_->requirement);
  objComplete->SetActive(isClaimed);
  ShowButtons();
}

void QuestItem::ShowButtons() {
  bool isComplete = quest_->IsQuestComplete();
  claimButton->SetActive(isComplete);
  // Once marked, a quest is no longer complete, so without the slide check the departing card
  // would show its go-to button.
  goToButton->SetActive(!isComplete && !slide_.IsAlive());
}

/// A window may open or close while the row shows.
void QuestItem::OnUpdate() {
  // The claim button itself serves as the memory of the last state, so the work below is done only
  // when that state changes.
  if (quest_->type != Kind::FreeEssence || quest_->IsQuestComplete() == claimButton->IsActiveSelf()) return;
  ShowButtons();
  HomePanel::CheckQuestComplete();
}

void QuestItem::OnClickClaimButton() {
  // The window may have closed, or the quest been claimed, since the button was shown.
  if (!quest_->IsQuestComplete()) return;
  Ref wallet = OnRoot<UserProfile>::Instance();
  int amount = SaturatedInt(Boosted(quest_->reward));
  if (IsDailyGift()) {
    quest_->GetComplete();
    wallet->AddValueItem(ItemType::Coin, amount, "");
    GameUtils::RaiseMessage(HomeMessages::DailyLoginMessage());
    RefreshUI();
  } else {
    slide_ = card->TweenAxis(Pose::LocalPosition, Axis::X, 1400, 1).SetEase(Ease::InBack);
    slide_.OnComplete({this, [this] {
                         // Cleared first, so that RefreshUI cannot take the finished slide for a
                         // running one and return early.
                         slide_ = {};
                         RefreshUI();
                       }});
    if (quest_->typeReward == ItemType::None) return Log::Info("None Reward");
    // From here IsQuestComplete is false, so another click during the slide stops at the check at
    // the top and pays nothing more.
    quest_->GetComplete();
    wallet->AddValueItem(quest_->typeReward, amount, StringHelper::ACTION_EARN_DAILY_QUEST);
    RewardDaily::Setup()->ShowItemReward(
        rewardIcon->sprite, Localization::Get(UserProfile::GetKeyNameItem(quest_->typeReward)), quest_->reward);
    // RefreshUI does nothing while the card slides, so the claim button is taken away here at
    // once.
    ShowButtons();
  }
  HomePanel::CheckQuestComplete();
}

void QuestItem::OnClickGotoButton() {
  using HomeMessages::UpgradeMessage;
  switch (quest_->type) {
    case Kind::DailyRewards:
      return GameUtils::RaiseMessage(HomeMessages::DailyLoginMessage());
    case Kind::Investor:
      return GameUtils::RaiseMessage(UpgradeMessage());
    case Kind::Mechanic:
      return GameUtils::RaiseMessage(UpgradeMessage{UpgradeMessage::UpgradeTab::SHIP});
    case Kind::SubMechanic:
      return GameUtils::RaiseMessage(UpgradeMessage{UpgradeMessage::UpgradeTab::WS});
    case Kind::FreeEssence:
      return ConfirmBox::Notice("s_Information", "s_LogInDuringThisPeriod");
    case Kind::TreasureHunter:
      return Root().OpenShop(TypeTabShop::Chest);
    case Kind::CrystalCollector:
      return OnRoot<PackController>::Instance()->ShowPack(TypePack::PreniumPack);
    default:
      return Context::LoadLevelAsyn(GameUtils::SceneName::CHOOSE_SCENE);
  }
}

void QuestPanel::Init() {
  for (EventID id : {EventID::PREIUM_PACK_BOUTH, EventID::INIT_STATE_QUEST}) {
    EventDispatcher::RegisterListener(id, {this, &QuestPanel::InitState});
  }
  // This first order looks at progress alone. Each row's RefreshUI then takes account of the
  // window and of what was claimed today.
  itemList_ = InitHandle(questDatabase->questList, rowTemplate,
                         [](const Quest& quest) { return quest.QuestProgress() >= quest.requirement; });
  InitState();
}

void QuestPanel::InitState() {
  // Noted before the rows are drawn, so OnUpdate calls this once for a new date and not on every
  // frame.
  day_ = Clock::Now().Date();
  for (Ref row : itemList_) row->RefreshUI();
  ScrollToTop();
}

void QuestPanel::OnUpdate() {
  DateTime now = Clock::Now();
  // A new date makes claimed quests available again, so hidden rows have to come back and the
  // order changes.
  if (now.Date() != day_) {
    InitState();
    HomePanel::CheckQuestComplete();
  }
  int64_t left = TimeManager::TimeLeftPassTheDay(now);
  // The exchange stores the new value and returns the old one, so the text is built only when the
  // value changes. The starting -1 makes the first frame write it.
  if (std::exchange(timeLeftDay_, left) == left) return;
  txtTimeReset->text =
      Localization::Format("s_ResetIn_Uper", StringHelper::StringColorHexan(TimeManager::ShowTime(left), "#EDB905FF"));
}
