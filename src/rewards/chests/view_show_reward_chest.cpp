/*
 * Plays the opening of one chest or a queue of them, card by card, and ends each with a summary.
 * Show resets the view and starts Intro, which flies in the first card; touches bring the others,
 * and a touch after the last, or the show-all button, leads to SummaryReward. From there Summary
 * waits for a touch and then shows the next chest or closes. The rewards were granted beforehand,
 * so nothing here changes the wallet. Init must run before the first Show, since the resets use
 * the resting poses it records.
 */
#include "rewards/chests/view_show_reward_chest.h"

#include "core/constants/string_helper.h"
#include "core/popups/home_screen.h"
#include "core/root/game_controller.h"
#include "data/data_contants.h"

COMPONENT(ViewShowRewardChest, BaseBox, content, typeChestShow, clickShow_Btn, showAll_Btn, numChestOpen_Txt,
          iconChestNormal, iconChestEpic, iconChestLegend, cardShowGruop, iconItem, isCardObj, valueReward, isTicketObj,
          chestObj_Img, youGotObj, rewardLeft_Txt, contentPool, rewardPrefab, rewardsContent, groupRewardsEnd,
          spriteChestNormal, spriteChestSuper);

using enum ItemType;

namespace {

const Vec3 kCardFlight{-150, 450, 0};  // from the chest to where the card rests

bool PointerWentDown() { return Input::FingerPhase() == Input::Phase::Pressed; }

}  // namespace

void ViewShowRewardChest::Init() {
  // The poses must be read once, before a tween has moved anything. A second run could record a
  // card in mid-flight as its resting place, and would bind the buttons twice.
  if (std::exchange(isInited_, true)) return;
  remberChestLocalPosY = chestObj_Img->LocalPosition().y;
  remberLocalPosCardShow = cardShowGruop->LocalPosition();
  remberScaleCardShow = cardShowGruop->LocalScale();
  remmerLocalPosRewardsContent = rewardsContent->LocalPosition();
  clickShow_Btn->onClick.Add({this, &ViewShowRewardChest::OpenChestByTouch});
  showAll_Btn->onClick.Add({this, &ViewShowRewardChest::ShowAllHandle});
}

void ViewShowRewardChest::OnDisable() {
  BaseBox::OnDisable();
  // However it closes, nothing of this showing is left to the next: no waits, no queue and no lock.
  StopWaiting();
  chests.clear();
  indexCurrentChestOpen = 0;
  chestIsOpening = isShowCard = false;
  HomeScreen::LockHomeBackKey(false);
}

void ViewShowRewardChest::StopWaiting() { StopRoutines(); }

void ViewShowRewardChest::Show(const std::vector<RewardChestInfo>& results, TypeChest typeChest, Action moreActionOff) {
  // An empty queue means a single chest. ShowChests fills the queue and writes its own count
  // before it calls Show, so that count is left alone.
  if (chests.empty()) numChestOpen_Txt->text = "1/1";
  content->SetActive(true);
  this->moreActionOff = moreActionOff;
  HomeScreen::LockHomeBackKey(true);
  showAll_Btn->SetActive(true);
  typeChestShow = typeChest;
  // A universe chest is its own too, not whichever chest came before it.
  Ref<Skeleton> chest = chestObj_Img->skeleton;
  if (typeChest == TypeChest::Legend) chest->data = iconChestLegend;
  if (typeChest == TypeChest::Epic) chest->data = iconChestEpic;
  if (typeChest == TypeChest::Normal) chest->data = iconChestNormal;
  if (typeChest == TypeChest::Universe && spriteChestSuper) chest->data = spriteChestSuper;
  chest->Reset();  // closed, whatever the last one did

  // Ends a leftover Intro or Summary before a new Intro starts below. Summary may itself be the
  // caller, and it returns right after this call.
  StopWaiting();
  chestIsOpening = isShowCard = false;
  rewardLeft_Txt->SetActive(true);
  // Here and below, tweens are killed before the value is set; one still running would move it
  // away again.
  KillTweens(rewardsContent->GetNode());
  rewardsContent->SetLocalPosition(remmerLocalPosRewardsContent);
  KillTweens(groupRewardsEnd);
  groupRewardsEnd->SetAlpha(0);
  KillTweens(cardShowGruop->GetNode());
  KillTweens(cardShowGruop);
  cardShowGruop->SetLocalScale(remberScaleCardShow);
  cardShowGruop->SetAlpha(0);

  // The results are kept before anything else, so that even an empty chest's summary is its own.
  rewards = results;
  // `totalNumReward` stays fixed, while `numReward` counts down the cards still in the chest.
  numReward = totalNumReward = static_cast<int>(rewards.size());
  Start(Intro());
}

Routine ViewShowRewardChest::Intro() {
  // An empty chest plays nothing, and `chestIsOpening` stays false, so touches are ignored and the
  // show-all button is the way on to the summary.
  if (rewards.empty()) co_return;
  PlayChest("appear", "idle");
  contentPool->SetActive(false);
  youGotObj->SetActive(false);
  ShowCounter();

  KillTweens(chestObj_Img);
  chestObj_Img->color = Color(1, 1, 1, 0);
  chestObj_Img->TweenAlpha(1, 0.5f).RealTime();
  KillTweens(chestObj_Img->GetNode());
  chestObj_Img->SetLocalScale(0);
  chestObj_Img->TweenScale(1, 0.3f).RealTime();
  Hop(100, 0.3f);

  // Until this wait is over and the first card flies, `chestIsOpening` is false, so an early touch
  // cannot take a card ahead of it.
  co_await RealSeconds(0.5f);
  FlyCardIn();
  chestIsOpening = true;
}

// Starts from the recorded height and aims at fixed heights, so a hop cut short does not shift the
// chest for good. Hop(100, 0.3) rises for 0.3 s, falls for 0.1 and shakes for 0.35, 0.75 s in all.
// It kills no tweens itself, because Intro has just started the chest's growth on the same node;
// callers clear old ones first.
void ViewShowRewardChest::Hop(float height, float seconds) {
  Vec3 rest = chestObj_Img->LocalPosition();
  rest.y = remberChestLocalPosY;
  chestObj_Img->SetLocalPosition(rest);
  Sequence(chestObj_Img->GetNode())
      .Append(chestObj_Img->TweenAxis(Pose::LocalPosition, Axis::Y, remberChestLocalPosY + height, seconds))
      .Append(chestObj_Img->TweenAxis(Pose::LocalPosition, Axis::Y, remberChestLocalPosY, 0.1f).SetEase(Ease::Linear))
      .Append(chestObj_Img->TweenPunch(Pose::LocalPosition, {0, 15, 0}, 0.35f, 5, 1))
      .RealTime();
}

void ViewShowRewardChest::PlayChest(const std::string& name, const std::string& then) {
  Ref<Skeleton> chest = chestObj_Img->skeleton;
  // Plays `name` once and queues `then` as a loop behind it on the same track.
  chest->SetAnimation(0, name, false);
  chest->AddAnimation(0, then, true);
}

// Looks at track 0 alone, so the pop on track 1 does not hide that the chest is open. With nothing
// playing it counts as closed.
bool ViewShowRewardChest::ChestIsOpen() {
  Ref<TrackEntry> now = chestObj_Img->skeleton->Current(0);
  return now && (now->name == "open" || now->name == "opened");
}

void ViewShowRewardChest::ShowCounter() { rewardLeft_Txt->text = fmt::format("{}/{}", numReward, totalNumReward); }

void ViewShowRewardChest::FlyCardIn() {
  // With three rewards `numReward` goes 3, 2, 1, which gives places 0, 1, 2. It must be above 0
  // here; Intro and OpenChestByTouchHandle both see to that.
  InitCardShow(rewards.at(totalNumReward - numReward));
  if (!ChestIsOpen()) {
    PlayChest("open", "opened");
  } else {
    // The pop lies over the open chest's loop on a second track, and the empty animation then
    // clears that track.
    chestObj_Img->skeleton->SetAnimation(1, "pop", false);
    chestObj_Img->skeleton->AddEmptyAnimation(1, 0);
  }
  isShowCard = true;
  KillTweens(cardShowGruop);
  KillTweens(cardShowGruop->GetNode());
  cardShowGruop->SetAlpha(0);
  cardShowGruop->TweenAlpha(1, 0.3f).RealTime();
  cardShowGruop->SetLocalScale(0);
  cardShowGruop->GetNode()->TweenPose(Pose::Scale, remberScaleCardShow, 0.15f).RealTime();
  cardShowGruop->SetLocalPosition(remberLocalPosCardShow);
  cardShowGruop->TweenLocalMove(remberLocalPosCardShow + kCardFlight, 0.45f).RealTime().OnComplete({this, [this] {
                                                                                                      isShowCard =
                                                                                                          false;
                                                                                                    }});
  // Counted down after the card was picked by it. The text gives what is left, so the first of
  // three cards shows 2/3.
  --numReward;
  ShowCounter();
}

void ViewShowRewardChest::OpenChestByTouch() {
  if (chestIsOpening) OpenChestByTouchHandle();
}

void ViewShowRewardChest::OpenChestByTouchHandle() {
  // Tested before the flight, so a touch while the last card is still flying goes straight to the
  // summary.
  if (numReward <= 0) return SummaryReward();
  // A touch in mid-flight lands the card at its end pose and takes no new one; the next touch does
  // that. The flag is cleared by hand, not left to the tween just killed.
  if (isShowCard) {
    KillTweens(cardShowGruop);
    KillTweens(cardShowGruop->GetNode());
    cardShowGruop->SetAlpha(1);
    cardShowGruop->SetLocalScale(remberScaleCardShow);
    cardShowGruop->SetLocalPosition(remberLocalPosCardShow + kCardFlight);
    isShowCard = false;
    return;
  }
  FlyCardIn();
  // Touches count from 0.5 s on, but the first hop lasts 0.75 s, so it may still be running and
  // has to stop before a new one starts. The chest's growth, at 0.3 s, is over by then.
  KillTweens(chestObj_Img->GetNode());
  Hop(30, 0.25f);
}

void ViewShowRewardChest::ShowAllHandle() {
  numReward = 0;
  // Stops an Intro that is still waiting, which would otherwise fly a card in over the summary.
  StopWaiting();
  SummaryReward();
}

void ViewShowRewardChest::InitCardShow(const RewardChestInfo& reward) {
  isCardObj->SetActive(false);
  isTicketObj->SetActive(false);
  Ref tables = OnRoot<DataContants>::Instance();
  switch (reward.typeReward) {
    case Coin:
      iconItem->sprite = tables->GetSpriteItem(Coins);
      break;
    case CardShip:
    case CardRentShip:
      // The ID is used as a place in the list, so a card must carry a definite ship. RewardHandle
      // has replaced a -1 by then.
      iconItem->sprite = tables->dataShips->itemDatas.at(reward.IDPlane)->itemSprite;
      (reward.typeReward == CardShip ? isCardObj : isTicketObj)->SetActive(true);
      break;
    case CardMiniShip:
      iconItem->sprite = tables->dataMiniShips->miniShipData.at(reward.IDPlane)->miniSprite;
      isCardObj->SetActive(true);
      break;
    case CardShip_All:
    case CardMiniShip_All:
      iconItem->sprite = tables->GetSpriteItem(reward.typeReward);
      isCardObj->SetActive(true);
      break;
    default:
      iconItem->sprite = tables->GetSpriteItem(reward.typeReward);
  }
  valueReward->text = StringHelper::StringPretty(reward.valueReturn);
}

void ViewShowRewardChest::SummaryReward() {
  showAll_Btn->SetActive(false);
  // Show-all can come before the first card, with the chest still closed.
  if (!rewards.empty() && !ChestIsOpen()) PlayChest("open", "opened");
  KillTweens(cardShowGruop->GetNode());
  cardShowGruop->TweenScale(0, 0.25f).RealTime();
  rewardLeft_Txt->SetActive(false);
  // From here touches no longer reach OpenChestByTouchHandle, which would build the summary again
  // and start a second wait.
  chestIsOpening = false;
  HideCells(contentPool);
  for (const RewardChestInfo& reward : rewards)
    GetElement()->Init(reward.typeReward, reward.valueReturn, reward.IDPlane);

  KillTweens(rewardsContent->GetNode());
  rewardsContent->TweenAxis(Pose::LocalPosition, Axis::Y, remmerLocalPosRewardsContent.y + 20, 0.25f).RealTime();
  KillTweens(groupRewardsEnd);
  groupRewardsEnd->TweenAlpha(1, 0.2f).RealTime();
  youGotObj->SetActive(true);
  contentPool->SetActive(true);
  // The back key works again while the summary waits; Show locks it anew if another chest follows.
  HomeScreen::LockHomeBackKey(false);

  int count = static_cast<int>(chests.size());
  // Counts the chests still to come: a queue of three reads 2/3, 1/3 and 0/3 at its summaries, and
  // a single chest 0/1.
  numChestOpen_Txt->text = count > 0 ? fmt::format("{}/{}", count - 1 - indexCurrentChestOpen, count) : "0/1";
  Start(Summary());
}

Routine ViewShowRewardChest::Summary() {
  // Twice, as it has always been; the second wait holds in the frame of the first, so one touch does.
  co_await Until(PointerWentDown);
  ++numTouch;
  co_await Until(PointerWentDown);
  if (numTouch <= 0) co_return;
  if (!chests.empty()) {
    if (++indexCurrentChestOpen < std::ssize(chests)) {
      // A copy, so the results stay valid whatever happens to the queue during Show. The closing
      // action is handed on, and so runs once, after the last chest.
      OpenChests next = chests[indexCurrentChestOpen];
      Show(next.rewardChest, next.typeChest, moreActionOff);
      co_return;
    }
    chests.clear();
  }
  // Taken out of the member before closing, and run last: the action may open this view again, and
  // its new state must not be undone by this Close.
  Action closing = std::exchange(moreActionOff, nullptr);
  Close();
  closing();
}

void ViewShowRewardChest::ShowChests(const std::vector<OpenChests>& queue, Action moreActionOff) {
  // The queue has to be in place before Show, which tells a single chest by an empty one. An empty
  // queue opens nothing, and its action is neither kept nor run.
  chests = queue;
  indexCurrentChestOpen = 0;
  if (chests.empty()) return;
  numChestOpen_Txt->text = fmt::format("{}/{}", chests.size(), chests.size());
  Show(chests[0].rewardChest, chests[0].typeChest, moreActionOff);
}
