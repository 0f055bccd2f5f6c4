/*
 * Runs a wingman through three states: it flies in, fires beside the ship while its time runs
 * down, and leaves by the top. Enlist binds it to its record and ship once; Init then starts each
 * new life, and needs what Enlist has set. The flag isClone must be set before both, because it
 * decides the damage, the sounds and whether the player's shared state is touched. Skills begin on
 * arrival and are ended by ActiveLeave, through a controller that knows them by wingman ID and
 * skill type.
 */
#include "player/wingmen/base_mini_ship.h"

#include <set>
#include "level/partner/coop_data.h"

#include "core/audio/music_manager.h"
#include "core/patterns/simple_pool.h"
#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "data/pellwick_data_manager.h"
#include "level/flow/gameplay_controller.h"
#include "player/bullets/bullet_controller.h"
#include "player/ship/player_container.h"
#include "player/wingmen/mini_ship_container.h"
#include "player/wingmen/skills/base_skill_ms.h"

COMPONENT(BaseMiniShip, Component, speedMove, speedMoveCome, speedMoveLeave, _trelShotCrl, lifeTimeBar, lifeTimeValue,
          powerUp, arriveSound, shotSound, skillsActiveInPlayer);

namespace {

constexpr float kArrivedWithin = 0.2f;  // units

float BottomEdge() { return Root().botLeftScreen.y; }
MiniShipContainer& Squad() { return *GameplayController::Instance->miniShipContainer; }

}  // namespace

void BaseMiniShip::Validate(Validator& validator) const {
  std::set<TypeSkillMiniShip> types;
  // The insertion fails for a type that is already in the set, which is what reports the
  // duplicate.
  for (Ref skill : skillsActiveInPlayer)
    validator.Require(!skill || types.insert(skill->typeSkill).second, "a wingman has each skill once at most");
}

void BaseMiniShip::Enlist(Ref<MiniShipModelData> record, Ref<BaseShipContainer> ship,
                          Ref<SkillMSInPlayerController> skills) {
  data = record;
  ID = record->ID;
  followed = ship;
  skillController = skills;
  currentDamage = StoredDamage();
  if (_trelShotCrl) _trelShotCrl->InitBullet(this, false);
  lifeTimeBar->SetActive(!isClone);
  powerUp->SetActive(data->IsSkillUnlocked(TypeSkillMiniShip::PowerUp));
}

void BaseMiniShip::Init(SidePosPlayer side) {
  sidePosPlayer = side;
  stateMove = StateMove::MoveCome;
  targetFollow = side == SidePosPlayer::Left ? followed->posLeftSide : followed->posRightSide;
  SetSideEmpty(false);
  SetPosition(Vec3(targetFollow->Position().x, BottomEdge() - 1, 0));
  lifeTimeValue->SetLocalScale(1);
  timerMove = 0;
  skillReadyAt_ = 0;
  // The timer stands still on the way in, so the full interval set here is still there for the
  // first ShootHandle.
  timerNormalAttack = Interval();  // it fires as it arrives

  // AddDamage only adds, so what skills gave in the last life must be cleared first. Going through
  // it also hands the new damage to the bullet controller.
  currentDamage = 0;
  ++damageEpoch;
  AddDamage(StoredDamage());
}

void BaseMiniShip::AddDamage(float amount) {
  currentDamage += amount;
  if (_trelShotCrl) _trelShotCrl->InitLate(currentDamage, data->speedBullet, data->speedAttack());
}

float BaseMiniShip::PercentOfDps(float percent) const {
  // Base_AS is the seconds between volleys, so damage divided by it is damage a second. With 20
  // damage, a Base_AS of 0.5 and 50 percent, this gives 50 * 20 / 0.5 / 100 = 20. The squad's
  // bonus to the interval is left out.
  return percent * currentDamage / static_cast<float>(data->Base().Base_AS) / 100;
}

void BaseMiniShip::SetSideEmpty(bool isEmpty) const {
  // The flags belong to the player's own ship, so a partner's copy must not change them.
  if (isClone) return;
  Ref player = PlayerContainer::Instance;
  (sidePosPlayer == SidePosPlayer::Left ? player->isLeftEmpty : player->isRightEmpty) = isEmpty;
}

void BaseMiniShip::OnUpdate() {
  // Leaving comes before the check on the ship, so a wingman can fly off even when the ship is
  // gone.
  if (stateMove == StateMove::MoveLeave) return MoveLeave();
  bool canFollow = CanFollow();
  if (stateMove == StateMove::MoveCome) {
    if (canFollow) MoveComming();
    return;
  }
  ShootHandle();
  if (canFollow) MoveFollow();
  // Alone, its time stands still while the ship is gone. With a partner the game goes on, and so does its time.
  if (!isClone && (canFollow || PellwickDataManager::isDualPlayer)) CheckMoveLeave();
}

float BaseMiniShip::Interval() const {
  return static_cast<float>(data->Base().Base_AS) * (1 + GameplayController::Instance->PercentIncreeASSquad() / 100);
}

void BaseMiniShip::ShootHandle() {
  if ((timerNormalAttack += Time::Delta()) < Interval()) return;
  timerNormalAttack = 0;
  Fire();
  if (!isClone) MusicManager::Instance()->PlayOneShot(shotSound);
}

bool BaseMiniShip::UseSkill(TypeSkillMiniShip skill, float cooldown) {
  if (!IsSkillReady(skill)) return false;
  // One clock serves all its skills, so using one holds back the others as well.
  skillReadyAt_ = Time::Now() + cooldown;
  return true;
}

bool BaseMiniShip::CanFollow() const {
  return followed && followed->IsActive() && followed->isMiniShipCanFollow && !followed->isPlayerDead;
}

bool BaseMiniShip::FlyTowards(Vec2 point, float speed) {
  SetPosition(MoveTowards(Vec2(Position()), point, speed * Time::Delta()));
  return glm::distance(Vec2(Position()), point) <= kArrivedWithin;
}

void BaseMiniShip::MoveComming() {
  // The goal is read anew each frame, so it also catches a ship that moves.
  if (!FlyTowards(targetFollow->Position(), speedMoveCome)) return;
  stateMove = StateMove::MoveFollow;
  if (!isClone) MusicManager::Instance()->PlayOneShot(arriveSound);
  for (Ref skill : skillsActiveInPlayer) skillController->ActiveSkill(ID, skill->typeSkill, false);
}

void BaseMiniShip::MoveFollow() {
  // Once the place beside the ship drops to the bottom edge, it stays where it is rather than
  // follow off the screen. The player's death doesn't hold back a clone, which follows the
  // partner.
  if ((!isClone && GameplayController::Instance->isPlayerDead) || targetFollow->Position().y <= BottomEdge()) return;
  float speed = Random::Range(speedMove - 0.4f, speedMove + 0.5f);
  // It covers a share of the gap each frame, so it slows as it gets near. At speed 10 and 60
  // frames a second, a gap of 3 units closes by about 0.5. The random speed keeps the motion from
  // being quite even.
  SetPosition(Lerp(Position(), targetFollow->Position(), speed * Time::Delta()));
}

void BaseMiniShip::MoveLeave() {
  if (!FlyTowards({Position().x, Root().topLeftScreen.y + 3}, speedMoveLeave)) return;
  // A clone is only switched off and stays out of the pool.
  isClone ? SetActive(false) : SimplePool::Despawn(this);
}

void BaseMiniShip::CheckMoveLeave() {
  timerMove += Time::Delta();
  // After 15 of 20 seconds this is 0.25, and the bar shows a quarter of its width.
  float left = 1 - timerMove / data->TimeLife();
  if (left > 0) return lifeTimeValue->SetLocalScale(Vec3(left, 1, 1));
  ActiveLeave();
  // Only running out of time stores -1 for the side; ActiveLeave called from elsewhere leaves the
  // stored choice alone.
  if (!isClone) COOPData::SetSelectedMiniShip(static_cast<int>(sidePosPlayer), -1);
}

void BaseMiniShip::ActiveLeave() {
  stateMove = StateMove::MoveLeave;
  // It must be off the list before IsTwinOut looks for another with the same ID.
  std::erase(Squad().miniShipsActive, Ref<BaseMiniShip>(this));
  SetSideEmpty(true);
  lifeTimeValue->SetLocalScale(0);
  // The twin's skills have the same ID and types, so stopping them here would end them for the
  // twin too. A twin still flying in doesn't count, as it starts its skills when it arrives.
  if (IsTwinOut()) return;
  for (Ref skill : skillsActiveInPlayer) skillController->StopSkillMoreAction(ID, skill->typeSkill);
}

bool BaseMiniShip::IsTwinOut() const {
  return !isClone && std::ranges::any_of(Squad().miniShipsActive, [this](Ref<BaseMiniShip> other) {
    return other->ID == ID && other->stateMove == StateMove::MoveFollow;
  });
}
