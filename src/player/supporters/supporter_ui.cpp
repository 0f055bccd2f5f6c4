/*
 * Ties the supporter to the ship in flight and to its button. Each frame `OnUpdate` first brings
 * in the right supporter, then runs the cooldown, then redraws the button from `timeCountdown`,
 * where `Zelk::StopValue` stands for ready. A press fires the supporter and starts the cooldown,
 * which goes on even if the ship and its supporter change.
 */
#include "player/supporters/supporter_ui.h"

#include "core/developer/developer_mode.h"
#include "level/effects/effect_container.h"
#include "level/effects/effect_controller.h"
#include "level/flow/gameplay_controller.h"
#include "player/ship/main_character_controller.h"
#include "player/ship/player_container.h"

COMPONENT(SupporterUI, Component, supporters, myButton, UI_Text_cd, icon, charge);
OPERATIONS(SupporterUI, OnButtonClickEvent);

namespace {

constexpr Vec3 kOffScreen{100, 0, 0};

Ref<SpriteRenderer> PictureOf(Ref<Node> supporter) {
  Ref view = supporter->Find("View");
  return view ? view->Get<SpriteRenderer>() : nullptr;
}

bool IsFightOn() {
  Ref player = PlayerContainer::Instance;
  return player && player->isPlayerLive() &&
         GameplayController::Instance->GameplayPhase == GameplayController::GamePhase::PLAY;
}

}  // namespace

void SupporterUI::Validate(Validator& validator) const {
  for (Template supporter : supporters) {
    validator.Require(!supporter || (supporter->Get<ISupporter>() && PictureOf(supporter.Root())),
                      "each of supporters needs a supporter component, and a picture named View for the button");
  }
}

void SupporterUI::OnCreate() { ShowState(); }

void SupporterUI::Init(Template thing) {
  Vec3 place = kOffScreen;
  // A replacement appears where the old one was. The first starts far off to the side and has to
  // fly in.
  if (currentSupportObject) {
    place = currentSupportObject->Position();
    // Hiding an active supporter also stops its weapon, which has to happen before it is
    // destroyed.
    setActiveSupport(false);
    currentSupportObject->Destroy();
  }
  brought = thing;
  currentSupportObject = Instantiate(thing, {.position = place});
  currentSupport = currentSupportObject->Get<ISupporter>();
  currentSupport->Init(PlayerContainer::Instance->GetNode());
  icon->sprite = PictureOf(currentSupportObject)->sprite;
}

void SupporterUI::OnButtonClickEvent() {
  // The developer key calls this directly, past the button's own lock, so the lock is checked here
  // too.
  if (!myButton->interactable) return;
  currentSupport->Shoot();
  setBombButton(false);
}

void SupporterUI::OnUpdate() {
  KeepUpWithShip();
  if (Zelk::ManualCoutdown(timeCountdown) == 1) setBombButton(true);
  ShowState();
  if (isDeveloperTool && Input::KeyWentDown("P")) OnButtonClickEvent();
}

// One that is in action finishes before the next ship's takes its place.
void SupporterUI::KeepUpWithShip() {
  Ref ship = PlayerContainer::Instance ? PlayerContainer::Instance->GetCurrentMainCharacter() : nullptr;
  if (!ship) return;
  Template own = supporters.at(ship->ID_DataBase);
  // `brought` holds the template, not the copy made from it, so `Init` runs on a change of
  // supporter and not every frame.
  if (own != brought && !(currentSupport && currentSupport->IsInAction())) Init(own);
  // Outside the fight this ends an attack in progress, which also frees the supporter to be
  // replaced.
  if (!IsFightOn()) currentSupport->StopWeapon();
  setActiveSupport(ship->IsActive());
}

void SupporterUI::setActiveSupport(bool isActive) {
  // This is called every frame. Without the early return, an active supporter would be set back
  // onto the player each time instead of following.
  if (isActive == currentSupportObject->IsActive()) return;
  if (isActive) {
    // It was left where it was hidden, so it starts again from the player's place.
    currentSupportObject->SetPosition(PlayerContainer::Instance->Position());
  } else {
    currentSupport->StopWeapon();
  }
  currentSupportObject->SetActive(isActive);
}

void SupporterUI::setBombButton(bool active) {
  timeCountdown = active ? Zelk::StopValue : kCooldown;
  if (active) EffectController::SpawnEffect(EffectContainer::Instance->Ping_effect, Position());
  ShowState();
}

void SupporterUI::ShowState() {
  bool isReady = timeCountdown == Zelk::StopValue;
  // Ready is not enough: the button stays locked without a supporter or outside the fight, though
  // the icon is already bright.
  myButton->interactable = isReady && currentSupport && IsFightOn();
  // The fraction is cut off, so 44.9 s shows as 44 and the last second as 0.
  UI_Text_cd->text = isReady ? "" : std::to_string(static_cast<int>(timeCountdown));
  // With 15 of the 45 s left, two thirds are filled.
  charge->fill = isReady ? 1 : 1 - timeCountdown / kCooldown;
  icon->SetAlpha(isReady ? 1 : 0.35f);
}
