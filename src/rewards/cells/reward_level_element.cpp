/*
 * Runs one cell of a level's reward list, which may be a plain amount, a box that opens by itself
 * or a chest opened by a button. Init sets the cell's parts for a kind and state, and the opening
 * coroutines call it again to turn the same cell into the prize. For the chest, the button passes
 * the cell's callback to the VideoChestHost among its parents.
 */
#include "rewards/cells/reward_level_element.h"

#include "core/audio/music_manager.h"
#include "core/root/game_controller.h"
#include "data/user_profile.h"
#include "rewards/chests/chest_controller.h"

COMPONENT(RewardLevelElement, RewardCell, iconReward_Img, valueReward_Txt, cardShipObj, rentShipObj, rewardDoneObj,
          unReceived, openRewardBtn, objEffectOpen, boxChest, timeScaleBox);

using StringHelper::StringPretty;

void RewardLevelElement::OnCreate() {
  // The host is looked up at the click, not here, so the cell may be put under its parent after it
  // is created.
  openRewardBtn->onClick.Add(
      {this, [this] { GetInParents<VideoChestHost>()->OpenChestVideo({this, &RewardLevelElement::OpenBoxVideo}); }});
}

void RewardLevelElement::Init(ItemType typeItem, int valueReward, State state, int IDPlane) {
  ShowPicture(iconReward_Img, typeItem == ItemType::Coin ? ItemType::Coins : typeItem, IDPlane);
  bool box = typeItem == ItemType::Box;
  iconReward_Img->SetActive(!box);
  // This must compare before SetActive below changes the answer; the skeleton is reset only when
  // the cell becomes a box or stops being one.
  if (box != boxChest->IsActiveSelf()) boxChest->skeleton->Reset();  // closed again
  boxChest->SetActive(box);
  valueReward_Txt->text = StringPretty(valueReward);
  valueReward_Txt->SetActive(state != State::Missed);
  cardShipObj->SetActive(IsCard(typeItem));
  rentShipObj->SetActive(typeItem == ItemType::CardRentShip);
  rewardDoneObj->SetActive(state == State::Rewarded);
  unReceived->SetActive(state == State::Missed);

  openRewardBtn->SetActive(typeItem == ItemType::ChestVideo);
  // The pulse runs until the next Init or OpenVideoChest kills it. ShowPicture has already stopped
  // any earlier one, so two never run together.
  if (typeItem == ItemType::ChestVideo) iconReward_Img->TweenScale(1.22f, 0.5f).Loops(kForever, Loop::Yoyo).RealTime();
  // Boxes in the other states stay shut, so a list shown before a level opens nothing.
  if (typeItem == ItemType::Box && state == State::Received) Start(OpenBox());
}

void RewardLevelElement::InitChoose(ItemType typeItem, int valueStart, int valueEnd, State state, int IDPlane) {
  Init(typeItem, valueStart, state, IDPlane);
  // Init has already written the start value, so 0 and 5 read 0-5.
  if (valueEnd != valueStart) valueReward_Txt->text += "-" + StringPretty(valueEnd);
  // IsCard leaves the random kinds out, so Init has just switched this mark off for them.
  if (typeItem == ItemType::RandomShipCard || typeItem == ItemType::RandomMSCard) cardShipObj->SetActive(true);
}

Routine RewardLevelElement::Rattle() {
  co_await iconReward_Img->TweenPunch(Pose::LocalEuler, {0, 0, 30}, 0.5f).RealTime().Finished();
}

void RewardLevelElement::Sparkle() {
  // Switching it off first makes the effect start again if an earlier opening left it on.
  objEffectOpen->SetActive(false);
  objEffectOpen->SetActive(true);
  MusicManager::Instance()->PlayOneShot(MusicDatabase::Instance()->Au_Reward);
}

Routine RewardLevelElement::OpenBox() {
  co_await RealSeconds(1.5f);
  co_await RealSeconds(boxChest->skeleton->SetAnimation(0, "open", false)->Duration());  // it rattles as it opens
  Sparkle();
  RewardChestInfo prize = OnRoot<ChestController>::Instance()->OpenBox();
  KillTweens(iconReward_Img->GetNode());
  Init(prize.typeReward, prize.valueReturn, State::Received, prize.IDPlane);
}

Routine RewardLevelElement::OpenVideoChest() {
  openRewardBtn->SetActive(false);  // or a second video could be asked for while it rattles
  KillTweens(iconReward_Img->GetNode());
  // The pulse can be stopped at any size between 1 and 1.22.
  iconReward_Img->SetLocalScale(1);
  co_await RealSeconds(0.25f);
  co_await Rattle();

  Sparkle();
  int crystals = Random::Range(6, 13);
  Init(ItemType::Diamod, crystals);
  // The crystals go to the wallet here, while the coins are handed to the host to add.
  Wallet().AddValueItem(ItemType::Diamod, crystals, StringHelper::ACTION_EARN_CHEST_VIDEO_IN_GAME);
  GetInParents<VideoChestHost>()->AddRewardWinGame(ItemType::Coin, Random::Range(1500, 5001), 0);
}

Routine RewardLevelElement::BoxEndlessActive() {
  iconReward_Img->SetLocalScale(1);
  // The box swells to 1.125 and shrinks to 0.75, taking timeScaleBox for each; Init then puts the
  // scale back to 1 for the prize.
  for (float scale : {1.125f, 0.75f})
    co_await iconReward_Img->TweenScale(scale, timeScaleBox).SetEase(Ease::Linear).Finished();
  Sparkle();
  RewardChestInfo prize = OnRoot<ChestController>::Instance()->OpenBox();
  // Shown as Offered, so a prize that is itself a box stays shut, whereas in OpenBox it would open
  // in turn.
  Init(prize.typeReward, prize.valueReturn, State::Offered, prize.IDPlane);
}
