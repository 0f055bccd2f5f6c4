/*
 * Sells weapon levels one step at a time: a step is paid for, runs on the clock, and raises the
 * level when its time is up or when a second payment ends it. Level, running flag and start time
 * are kept in storage under keys made from the weapon's id, so a row rebuilds itself from them.
 * Each change is stored first and then drawn by `UpdateState()`, which also reloads the start time
 * that the countdown uses. The panel binds each row to its skill and weapon on the first frame.
 */
#include "hangar/older/info_item.h"

#include "core/audio/music_manager.h"
#include "core/events/home_messages.h"
#include "core/popups/confirm_box.h"
#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/store/prefs_x.h"
#include "core/text/localization.h"
#include "data/user_profile.h"
#include "player/weapons/weapon.h"

ASSET(Skill, Asset, skill_name, description, icon, price, quickUpgrade, timeUpgrade);
COMPONENT(InfoItem, Component, InfoIcon, skillName, tipText, descriptionText, priceUpgrade, priceQuickUpgrade,
          completeNowText, complete, upgrading, listLevel, buttonBuy, completeNowButton, maxButton, colorGreen,
          colorYellow, canvasGroup, upgradeVFX, upgradeSound);
OPERATIONS(InfoItem, OnClickUpgrade);
COMPONENT(UpgradePanel, Component, listInfo, listSkill, weapons);
OPERATIONS(UpgradePanel, OnClickHome, OnClickShop);

void Skill::Validate(Validator& validator) const {
  Localization::RequireKey(validator, skill_name);
  Localization::RequireKey(validator, description);
  // Index 9 is needed too: `CanStart()` stops purchases at level 9, but `Upgrading()` can still
  // start a step there.
  validator.Require(price.size() == kLevels && quickUpgrade.size() == kLevels && timeUpgrade.size() == kLevels,
                    "each of the 10 levels needs two prices and a time");
}

void InfoItem::SetupInfo(Ref<Skill> weaponSkill, const IWeapon& weapon) {
  skill = weaponSkill;
  weaponId_ = weapon.WeaponId();
  InfoIcon->sprite = skill->icon;
  skillName->text = Localization::Get(skill->skill_name);
  UpdateState();
}

// Changes only whether the button reacts, not whether it is shown, so a later `UpdateState()` does
// not undo it.
void InfoItem::SetupUpgrade(bool isDisable) {
  buttonBuy->interactable = !isDisable;
  canvasGroup->SetAlpha(isDisable ? 0.7f : 1);
}

void InfoItem::UpdateState() {
  lastUpgrade = PrefsX::GetDateTime(StartKey(), Clock::Now());
  bool running = IsUpgrading();
  ShowMarks();
  buttonBuy->SetActive(CanStart());
  completeNowButton->SetActive(running);
  completeNowText->SetActive(running);
  maxButton->SetActive(!running && !CanStart());
  tipText->text = Localization::Get(running ? "s_OlderReadyIn" : "s_OlderNext");
  tipText->color = running ? colorYellow : colorGreen;
  descriptionText->text = Localization::Get(skill->description);
  // `CanStart()` keeps the index at 8 or below; at level 9 the text says that the maximum is
  // reached.
  priceUpgrade->text = CanStart() ? std::to_string(skill->price.at(Level())) : Localization::Get("s_OlderMax");
  if (running) priceQuickUpgrade->text = std::to_string(skill->quickUpgrade.at(Level()));
}

void InfoItem::ShowMarks() {
  for (int i = 0; i < std::ssize(listLevel); ++i) {
    Ref mark = listLevel[i];
    // At level 3 with a step running, marks 0 to 3 are solid and mark 4 pulses.
    bool inWork = IsUpgrading() && i == Level() + 1;
    // The pulse has no end, so an old one must be stopped before the alpha is set, or it would go
    // on changing a finished mark.
    KillTweens(mark);
    mark->sprite = inWork ? upgrading : complete;
    mark->SetAlpha(i <= Level() || inWork ? 1 : 0);
    if (inWork) mark->TweenAlpha(0.7f, 0.7f).Loops(kForever, Loop::Yoyo);
  }
}

void InfoItem::OnUpdate() {
  if (!skill || !IsUpgrading()) return;
  TimeSpan left = lastUpgrade + TimeSpan::FromSeconds(skill->timeUpgrade.at(Level())) - Clock::Now();
  // Also ends a step whose time ran out while the row was off, since `OnEnable()` calls this
  // method.
  if (left.ticks <= 0) return CompleteStep();
  descriptionText->text = (DateTime() + left).Format("HH:mm:ss");  // whole days do not show
}

void InfoItem::Upgrading() {
  Store::SetInt(RunningKey(), 1);
  PrefsX::SetDateTime(StartKey(), Clock::Now());
  UpdateState();
}

// The level rises only here, so until then prices and times are looked up by the level the step
// began from.
void InfoItem::CompleteStep() {
  Store::SetInt(weaponId_, Level() + 1);
  Store::SetInt(RunningKey(), 0);
  UpdateState();
}

void InfoItem::OnClickUpgrade() {
  if (!skill || !(IsUpgrading() || CanStart())) return;
  Ref wallet = OnRoot<UserProfile>::Instance();
  // At level 3 this is `price[3]` to start the step and `quickUpgrade[3]` to end it.
  int price = (IsUpgrading() ? skill->quickUpgrade : skill->price).at(Level());
  if (wallet->GetCoin() < price) {
    return Context::Confirm()->AddMessageIconInfo(Localization::Get("s_NotEnought"),
                                                  Localization::Get("s_YouNeedMoreCoin"), true, ItemType::Coin, nullptr,
                                                  nullptr, "Yes", nullptr);
  }
  wallet->AddValueItem(ItemType::Coin, -price, "");
  GameUtils::RaiseMessage(HomeMessages::GoldMessage{});
  IsUpgrading() ? CompleteStep() : Upgrading();
  upgradeVFX->Play();
  MusicManager::Instance()->PlayOneShot(upgradeSound);
}

void UpgradePanel::Validate(Validator& validator) const {
  validator.Require(listSkill.size() == listInfo.size(), "each row needs a skill");
  // With no weapon set to compare against, the row count goes unchecked.
  if (!weapons || weapons->arsenalArray.empty()) return;
  validator.Require(listInfo.size() <= weapons->arsenalArray[0].weaponArray.size(), "each row needs a weapon");
}

void UpgradePanel::OnFirstFrame() {
  const auto& firstSet = weapons->arsenalArray.at(0).weaponArray;
  // Row, skill and weapon are matched by position, so reordering one list means reordering the
  // others.
  for (size_t i = 0; i < listInfo.size(); ++i) listInfo[i]->SetupInfo(listSkill.at(i), *firstSet.at(i));
}

void UpgradePanel::OnClickHome() { GameUtils::RaiseMessage(HomeMessages::HomeMessage{}); }

void UpgradePanel::OnClickShop() { GameUtils::RaiseMessage(HomeMessages::ShopMessage{}); }
