/*
 * Fills the box before a level for the current game mode and decides whether the level may start.
 * OnStart draws what both modes share, then hands over to ShowMission for energy, stars and
 * difficulty, or to ShowBossMode for the required ship and the tickets. The level comes from
 * Wallet().LevelChoose and the mode from GameUtils::gameMode, which the methods read afresh, so
 * both must be set before the box starts. CheckEntryCost tests the price and PayEntryCost takes
 * it.
 */
#include "menus/map/pre_level/level_box.h"

#include "core/events/event_dispatcher.h"
#include "core/popups/confirm_box.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "data/level_rewards.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "menus/home/tut_controller.h"
#include "menus/map/choose_level_scene.h"
#include "menus/map/coop_lobby.h"
#include "menus/map/level_map.h"
#include "menus/map/level_panel.h"
#include "menus/map/pre_level/level_box_parts.h"
#include "menus/map/pre_level/random_item_video.h"
#include "menus/map/pre_level/rent_ship_box.h"
#include "menus/map/pre_level/select_item_button.h"
#include "menus/map/warp.h"
#include "rewards/cells/reward_level.h"
#include "rewards/energy/energy_controller.h"
#include "shop/boxes/enegry_box.h"

COMPONENT(LevelBox, SelectItemBox, levelText, swarmPicture, bossPicture, campaignOnly, starActive, modeButtons,
          rewardLevel, objPanelItemSupport, req_Ship, buttonPlay, lockedHint, enegryIconObj, enegryNeedText,
          buttonPlaySingle, soloText, targetPlay, buttonPlayWithFriend, teamText);
OPERATIONS(LevelBox, OnClickPlayAloneButton, OnClickPlayWithFriendButton);

namespace {

namespace Data = PellwickDataManager;

bool IsBossMode() { return GameUtils::gameMode == GameMode::BOSS_MODE; }
bool HasEndlessEnergy() { return Data::HasPrenium() || Data::CheckItemUnlimited(ItemType::Energy); }

}  // namespace

void LevelBox::Validate(Validator& validator) const {
  validator.Require(modeButtons.size() == 3 && starActive.size() == 3, "needs a button and a star for each difficulty");
}

void LevelBox::OnCreate() {
  SelectItemBox::OnCreate();
  // A purchase may have brought the ship that a boss fight asks for.
  EventDispatcher::RegisterListener(EventID::BUY_PRODUCT_ON_SUCCESS_FUNC_CALLED,
                                    {this, [this](const std::any&) {
                                       // The listener is registered once, not for each showing, so
                                       // a purchase can arrive while the box is hidden or closing;
                                       // it is then ignored.
                                       if (IsActive() && !IsClosing() && IsBossMode()) ShowBossMode();
                                     }});
}

void LevelBox::DoAppear() {
  // A scale tween left from an earlier showing would pull against the new one.
  KillTweens(mainPanel->GetNode());
  mainPanel->SetLocalScale(0.85f);
  mainPanel->TweenScale(1, 0.24f).SetEase(Ease::OutBack).RealTime();
}

void LevelBox::OnStart() {
  SelectItemBox::OnStart();
  ChooseLevelScene::Instance->SlideBottomBar(true);
  // Each row is set either way, so one that boss mode hid comes back for the campaign.
  for (Ref row : campaignOnly) row->SetActive(!IsBossMode());
  rentShip->SetActive(!IsBossMode());
  for (Ref button : selectItemList_) button->SetActive(!IsBossMode() || button->Item()->itemType != ItemType::Upgrade);

  // LevelChoose counts from 0, hence the 1 added: if a zone had 10 levels, index 9 would give 10 %
  // 10 == 0, the zone's last level and its boss.
  bool hasBoss = IsBossMode() || (Wallet().LevelChoose + 1) % Data::NUM_LEVEL_IN_ZONE == 0;
  bossPicture->SetActive(hasBoss);
  swarmPicture->SetActive(!hasBoss);
  hasBoss ? ShowBossPicture() : ShowSwarm();
  const std::string& name = GameUtils::currentLevelName;
  levelText->text = IsBossMode() ? GetNameBossLocallization(Wallet().LevelChoose)
                    : hasBoss    ? name
                                 : Localization::Format("s_Stage_Uper", name);
  IsBossMode() ? ShowBossMode() : ShowMission();
}

// The boss that waits at this level, as its portrait on the map shows it. The portrait may be switched off far from
// the screen: a level played again or the next one opens its box on a map that shows the current node.
void LevelBox::ShowBossPicture() {
  Ref panel = ChooseLevelController::instance->levelPanel;
  Ref map = IsBossMode() ? panel->scrollViewModeBoss : panel->scrollViewMission;
  for (Ref portrait : map->portraits->GetAllInChildren<ChangeBossUISprite>(Among::All)) {
    // When no portrait matches the level, the picture keeps the sprite it had.
    if (portrait->level == Wallet().LevelChoose) bossPicture->Get<Image>()->sprite = portrait->mainImage->sprite;
  }
}

void LevelBox::ActionDoOff() {
  // Undoes the slide made in OnStart. A connection still being set up is dropped too, so it does
  // not outlast the box.
  ChooseLevelScene::Instance->SlideBottomBar(false);
  CoopLobby::instance->CancelConnecting();
}

// The level's own enemies: the kind met most in the middle, the next ones mirrored on either side of it.
void LevelBox::ShowSwarm() {
  const std::vector<Ref<Warp>>& nodes = ChooseLevelController::instance->levelPanel->scrollViewMission->warpList;
  int level = Wallet().LevelChoose;
  // A level without a node, or one without enemies, leaves the pictures as they were. The second
  // test also keeps the remainder below from dividing by zero.
  if (level < 0 || level >= std::ssize(nodes)) return;
  const std::vector<Ref<Sprite>>& kinds = nodes[level]->Enemies();
  if (kinds.empty()) return;
  std::vector<Ref<Node>> pictures = swarmPicture->Children();
  // With five pictures the middle is 2 and the distances from it are 2, 1, 0, 1, 2, which serve as
  // indices into the kinds. With only two kinds they wrap round to 0, 1, 0, 1, 0.
  int middle = static_cast<int>(pictures.size()) / 2;
  for (int i = 0; i < std::ssize(pictures); ++i)
    pictures[i]->Get<Image>()->sprite = kinds[std::abs(i - middle) % kinds.size()];
}

void LevelBox::ShowMission() {
  req_Ship->SetActive(false);
  objPanelItemSupport->SetActive(true);
  buttonPlaySingle->SetActive(false);
  buttonPlayWithFriend->SetActive(false);
  enegryIconObj->SetActive(!HasEndlessEnergy());
  enegryNeedText->text = HasEndlessEnergy() ? "∞" : std::to_string(EnergyCost());

  ModePlay open = Wallet().GetModeUnlock(Wallet().LevelChoose);
  // A star stands for a cleared difficulty, so it needs a later one to be open: an open value of 3
  // lights the first two stars, and the third takes a 4.
  for (int i = 0; i < std::ssize(starActive); ++i) starActive[i]->SetActive(i + 1 < static_cast<int>(open));
  for (Ref button : modeButtons) button->InitState(open);
  // The box starts on the highest difficulty open. The clamp is for a value outside Easy to Hard,
  // which no difficulty button could show as chosen.
  ChooseMode(std::clamp(open, ModePlay::Easy, ModePlay::Hard));
  ShowTutorialPointer();
}

// On the start button, and for the tutorial's last level on the video. Past the tutorial it points at the video
// while the player has no item of their own to take.
void LevelBox::ShowTutorialPointer() {
  if (!OnRoot<TutController>::Instance()->isActiveTut) return targetPlay->SetActive(false);
  Ref video = randomItem->watchVideoRandomItem->GetNode();
  // If LevelTut is 3 and 1 level is unlocked, two are left and the pointer sits on the start
  // button; with 2 unlocked one is left and it moves to the video. At 3 the tutorial's levels are
  // over and the player's items decide.
  int levelsLeft = OnRoot<TutController>::Instance()->LevelTut - Wallet().GetLevelUnlocked(0);
  if (levelsLeft > 0) {
    targetPlay->SetActive(Root().isOnNotify);
    return targetPlay->SetParent(levelsLeft == 1 ? video : buttonPlay, Keep::Local);
  }
  constexpr ItemType kOwnItems[] = {ItemType::Bomb, ItemType::Shield, ItemType::Upgrade, ItemType::Pow};
  bool holdsItems = std::ranges::any_of(kOwnItems, [](ItemType kind) { return Wallet().GetValueItem(kind) > 0; });
  targetPlay->SetActive(!holdsItems);
  if (!holdsItems) targetPlay->SetParent(video, Keep::Local);
}

void LevelBox::ChooseMode(ModePlay mode) {
  // Easy counts as open whatever the wallet says, so there is always a difficulty to start.
  bool isOpen = mode == ModePlay::Easy || mode <= Wallet().GetModeUnlock(Wallet().LevelChoose);
  Wallet().SetModeChooseCurrent(static_cast<int>(mode));
  // The difficulty being looked at is stored on every call, the one to play only when it is open.
  // Looking at a locked one therefore leaves the last playable choice in place.
  if (isOpen) Wallet().SetModeChoose(static_cast<int>(mode));
  buttonPlay->SetActive(isOpen);
  lockedHint->SetActive(!isOpen);
  randomItem->SetOffered(isOpen);
  for (Ref button : modeButtons) button->chosseObj->SetActive(button->modePlay == mode);
  rewardLevel->ShowRewardLevelFirstTime(Wallet().LevelChoose, mode);
}

void LevelBox::ShowBossMode() {
  // A level past the table asks for no ship.
  const std::vector<InfoModeBoss>& levels = Tables().dataLevelModeBoss->listLevelBoss;
  int index = Wallet().LevelChoose;
  bool asksForShip = index >= 0 && index < std::ssize(levels);
  // Without a required ship this value is never used: each use below is guarded by asksForShip.
  TypeShip ship = asksForShip ? GameController::GetTypeShip(levels[index].ssReq) : TypeShip();
  bool isOwned = !asksForShip || Wallet().IsShipUnlock(static_cast<int>(ship));
  // The fight is flown with the ship the level asks for, not with the one chosen for the campaign.
  if (asksForShip && isOwned) Data::idShipStart_ModeBoss = static_cast<int>(ship);
  req_Ship->SetActive(!isOwned);
  if (asksForShip) req_Ship->SetReqShip(ship);
  objPanelItemSupport->SetActive(isOwned);
  buttonPlaySingle->SetActive(isOwned);
  buttonPlayWithFriend->SetActive(isOwned);
  // Solo and team fights draw on the same tickets, so both buttons show the same count.
  int tickets = Data::CountPlayBossFight.Get();
  soloText->text = fmt::format("{}({}/{})", Localization::Get("s_Solo"), tickets, Data::kBossTicketsADay);
  teamText->text = fmt::format("{}({}/{})", Localization::Get("s_Team"), tickets, Data::kBossTicketsADay);

  // Boss mode shows no choice of difficulty, and a harder one left over from the campaign would
  // otherwise stay in force.
  Wallet().SetModeChoose(static_cast<int>(ModePlay::Easy));
  rewardLevel->ShowRewardLevelFirstTime(Wallet().LevelChoose, ModePlay::Hard);  // never ticked: every win pays
}

int LevelBox::EnergyCost() const {
  return HasEndlessEnergy() ? 0 : Tables().dataLevels->GetEnergy(Wallet().LevelChoose);
}

// Takes nothing itself. A refusal also tells the player why, with a notice about tickets or the
// energy box, so a caller needs no message of its own.
bool LevelBox::CheckEntryCost() {
  if (IsBossMode()) {
    if (Data::CountPlayBossFight.Get() > 0) return true;
    ConfirmBox::Notice("s_Error", "s_NotEnoughPlayTicket");
  } else {
    if (HasEndlessEnergy() || OnRoot<EnergyController>::Instance()->CanPlay(EnergyCost())) return true;
    EnegryBox::Open(/*isCloseNow=*/true);
  }
  return false;
}

void LevelBox::PayEntryCost() {
  // With unlimited energy StartGame is still called, at a cost of 0.
  IsBossMode() ? Data::CountPlayBossFight.Add(-1) : OnRoot<EnergyController>::Instance()->StartGame(EnergyCost());
}

void LevelBox::OnClickPlayWithFriendButton() {
  // The ticket is only checked here, before anyone is invited; this method does not spend it.
  if (Data::CountPlayBossFight.Get() <= 0) return ConfirmBox::Notice("s_Error", "s_NotEnoughPlayTicket");
  CoopLobby::instance->ButtonInvite();
}

void LevelBox::OnClickPlayAloneButton() {
  // Must come before the start, or a fight alone could begin with the flag still set from an
  // earlier room.
  Data::isRoomMember = false;
  OnClickStartButton();
}
