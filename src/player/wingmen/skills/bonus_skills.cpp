/*
 * Applies the skills that change score, coins, fire rate or damage, or that shield the ship. The
 * plain ones add their percentage to a shared figure in Apply and take it off in Undo, so several
 * can stack. RageSkillMS and PlasmaField replace ActiveSkillHandle and run timed routines instead,
 * which a stop of the skill doesn't cut short.
 */
#include "player/wingmen/skills/bonus_skills.h"

#include "core/events/event_dispatcher.h"
#include "level/flow/gameplay_controller.h"
#include "player/ship/player_container.h"
#include "player/wingmen/bullets/base_bullet_not_trel.h"

COMPONENT(LavaSkillMS, SkillMSActiveInPlayer);
COMPONENT(ScoreSkillMS, SkillMSActiveInPlayer, percentIncreeScore);
COMPONENT(QueenDutySkillMS, ScoreSkillMS);
COMPONENT(TimeIsGoldSkillMS, ScoreSkillMS, percentIncreeGold);
COMPONENT(SpeedAuraSkillMS, SkillMSActiveInPlayer, percentIncreeSpeedAura);
COMPONENT(PowerUpSkillMS, SkillMSActiveInPlayer, percentIncreeDamage);
COMPONENT(PowerAuraSkillMS, PowerUpSkillMS);
COMPONENT(PlasmaShieldSkillMS, SkillMSActiveInPlayer, timeShield);
COMPONENT(RageSkillMS, SkillMSActiveInPlayer, DamageTakenToActive, percentIncreeDamage, timeIncreeDamage, aura);
COMPONENT(PlasmaField, SkillMSActiveInPlayer, PlasmaFieldObj, timeLifePlasmaField, timeCoolDownPlasmaField);

namespace {

GameplayController& CurrentLevel() { return *GameplayController::Instance; }
// Stops at 0: 20 less 10 leaves 10, but 5 less 10 leaves 0.
void Lower(float& percent, float by) { percent = std::max(percent - by, 0.f); }

}  // namespace

void BonusSkillMS::Init(Ref<MiniShipModelData> dataMS) {
  SkillMSActiveInPlayer::Init(dataMS);
  // This must follow the base Init, which sets the flag from the data. A locked skill is ignored
  // by the controller, so it never becomes active.
  if (wingman->isClone) isSkillUnlocked = false;
}

void ScoreSkillMS::Apply() { CurrentLevel().percentIncreeScore += percentIncreeScore; }

void ScoreSkillMS::Undo() { Lower(CurrentLevel().percentIncreeScore, percentIncreeScore); }

void TimeIsGoldSkillMS::Apply() {
  ScoreSkillMS::Apply();
  CurrentLevel().percentIncreeCoin += percentIncreeGold;
}

void TimeIsGoldSkillMS::Undo() {
  ScoreSkillMS::Undo();
  Lower(CurrentLevel().percentIncreeCoin, percentIncreeGold);
}

void SpeedAuraSkillMS::Validate(Validator& validator) const {
  validator.Require(percentIncreeSpeedAura < 0, "a positive percentIncreeSpeedAura would slow the fire");
}

void SpeedAuraSkillMS::Apply() {
  CurrentLevel().SetPercentIncreeASSquad(CurrentLevel().PercentIncreeASSquad() + percentIncreeSpeedAura);
}

void SpeedAuraSkillMS::Undo() {
  CurrentLevel().SetPercentIncreeASSquad(std::max(CurrentLevel().PercentIncreeASSquad() - percentIncreeSpeedAura, 0.f));
}

void PowerAuraSkillMS::Apply() {
  PowerUpSkillMS::Apply();
  // It goes into the same raise as the wingmen's, so the inherited Undo takes back both.
  raise.RaiseShips(percentIncreeDamage);
}

void PlasmaShieldSkillMS::Apply() {
  PlayerContainer::Instance->ActiveShield(timeShield, false, false);
  // Stopping at once lets the next arrival apply it again. The shield has been given its own
  // duration and there is nothing to undo.
  StopSkillMoreAction();
}

void RageSkillMS::Init(Ref<MiniShipModelData> dataMS) {
  BonusSkillMS::Init(dataMS);
  EventDispatcher::RegisterListener(EventID::TAKE_DAMAGE_ENEMY, {this, [this](const std::any& damage) {
                                                                   EventTakeDamage(std::any_cast<float>(damage));
                                                                 }});
}

void RageSkillMS::EventTakeDamage(float damage) {
  // Damage counts only while the skill is active and no rage runs. At a threshold of 100, hits of
  // 60 and 50 reach 110 and start a rage; the count then restarts from 0 and the extra 10 is
  // dropped.
  if (!isActive || rage.IsRunning() || (damageTaken += damage) < DamageTakenToActive) return;
  damageTaken = 0;
  rage = RunFor(this, Rage());
}

Routine RageSkillMS::Rage() {
  // The raise belongs to the routine, so it is taken back at the end of the rage even if the skill
  // has stopped by then.
  DamageRaise raise;
  raise.RaiseShips(percentIncreeDamage);
  aura->SetActive(true);
  PlaySound();
  co_await Seconds(timeIncreeDamage);
  aura->SetActive(false);
  raise.Undo();
}

void PlasmaField::Init(Ref<MiniShipModelData> dataMS) {
  SkillMSActiveInPlayer::Init(dataMS);
  if (!wingman->isClone) return;
  // The partner's field still shows, but without colliders it touches nothing.
  for (Ref collider : PlasmaFieldObj->GetAllInChildren<Collider>(Among::All)) collider->SetEnabled(false);
}

void PlasmaField::ActiveSkillHandle() {
  // While armed it rolls once a frame, not once a volley: a luck of 2 percent takes about 50
  // frames on average. No roll is made during a cycle.
  if (!cycle.IsRunning() && RollPercent(wingman->data->CurrentLuck())) cycle = RunFor(this, Cycle());
}

Routine PlasmaField::Cycle() {
  PlasmaFieldObj->SetActive(true);
  PlaySound();
  co_await Seconds(timeLifePlasmaField);
  PlasmaFieldObj->SetActive(false);
  co_await Seconds(timeCoolDownPlasmaField);
  // Volleys fired during the cycle have set this again, so it is cleared last. At the default
  // times that is 10 seconds after the field rose.
  isActive = false;  // until the wingman's next volley
}
