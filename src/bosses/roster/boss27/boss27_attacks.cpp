/*
 * Moves boss 27 to its point, if the attack has one, and fights until a countdown sends it back to
 * idling. Entry starts two lines of work side by side: the countdown, and a routine that waits for
 * the boss to be in place, slides the skill objects in and calls StartAttack, or in attack 4 seats
 * them on a skeleton's bones. What must be undone on leaving is given to Hold on entry. The holds
 * run last in, first out, so a derived state that holds before calling its base's OnEnter is
 * undone after its base.
 */
#include "bosses/roster/boss27/boss27_attacks.h"

#include "bosses/framework/base_boss_fsm.h"
#include "bosses/framework/states/boss_spawn_enemies_state.h"
#include "bosses/roster/boss27/boss27_skill_objects.h"
#include "bosses/roster/roster_parts.h"
#include "core/events/game_event.h"
#include "core/patterns/simple_pool.h"
#include "core/root/game_utils.h"
#include "enemies/base_enemy.h"
#include "level/waves/enemies_contain.h"

RECORD(BaseBoss27AttackStateA, BaseBossAttackState, randomAttackTime, attackTime, maxAttackTime, attackAtFixedPos,
       attackPos, moveSpeed, skillObjectController);
RECORD(BaseBoss27AttackState, BaseBoss27AttackStateA, listSkillObject, listSkillObjectPos);
RECORD(Boss27AttackState1, BaseBoss27AttackState, listCustomAttackConfigA, audioAttack);
RECORD(Boss27AttackState2, BaseBoss27AttackState, listCustomAttackConfigA, audioBegin);
RECORD(Boss27AttackState4, BaseBoss27AttackStateA, skeletonAttack, listBoneFollow);
RECORD(Boss27AttackState6, BaseBoss27AttackState, numberEnemy, prefabEnemy, enemyMultiHP, enemyMoveSpeed, delayPerSpawn,
       listPath, audioEnemySpawn);

// Every attack

void BaseBoss27AttackStateA::Validate(Validator& validator) const {
  validator.Require(attackTime > 0, "a boss 27 attack needs an attackTime");
  // An attack that stays where it is needs no moveSpeed; one that moves divides by it.
  validator.Require(!attackAtFixedPos || moveSpeed > 0, "a boss 27 attack that moves needs a moveSpeed");
  validator.Require(bool(skillObjectController), "a boss 27 attack needs its skillObjectController");
}

void BaseBoss27AttackStateA::OnEnter() {
  isAttacking = true;
  Hold([this] {
    isAttacking = false;
    skillObjectController->MoveToHidePosX(1);
  });
  isMoveComplete = false;
  _currentAttackTime = randomAttackTime ? Random::Range(attackTime, maxAttackTime) : attackTime;
  // The clock already runs during the move: with 5 s to spend and 6 units to go at 2 a second, 3 s
  // go on the way, 1 s on bringing the skill objects out, and 1 s is left to attack.
  clock_ = Run(CountDown());
  if (!attackAtFixedPos) {
    isMoveComplete = true;
    return;
  }
  Ref boss = bossController;
  // A tween left over from an earlier state would pull against the new move.
  KillTweens(boss->GetNode());
  // Only x and y count, so from (0, 0) to (3, 4) at 2.5 units a second the move takes 2 s.
  float moveTime = glm::distance(Vec2(boss->Position()), attackPos) / moveSpeed;
  Log::Info("Move Time {}", moveTime);
  boss->TweenMove(Vec3(attackPos, 0), moveTime).SetEase(Ease::Linear).OnComplete({boss, [this] {
                                                                                    isMoveComplete = true;
                                                                                  }});
}

Routine BaseBoss27AttackStateA::CountDown() {
  while (_currentAttackTime > 0) {
    co_await NextFrame();
    _currentAttackTime -= Time::Delta();
  }
  GoIdle(overideIdleTime);
}

Routine BaseBoss27AttackStateA::WhenInPlace() {
  // The second runs alongside the move, not after it: a move of 3 s means 3 s in all, one of 0.4 s
  // means 1 s.
  co_await Seconds(1);
  co_await Until([this] { return isMoveComplete; });
}

// Attacks that bring the skill objects out

void BaseBoss27AttackState::OnEnter() {
  Hold([this] { StopAttack(); });  // after the skill objects have been sent into hiding
  BaseBoss27AttackStateA::OnEnter();
  attack_ = Run(Prepare());
}

Routine BaseBoss27AttackState::Prepare() {
  co_await WhenInPlace();
  if (!listSkillObjectPos.empty()) {
    // The slide and the wait below last the same second, so the figures stand in place when the
    // attack starts.
    skillObjectController->MoveToAttackPos(1, listSkillObjectPos);
    co_await Seconds(1);
  }
  // This stays the last step, for an override may put its own routine in attack_, the very task
  // that holds this one.
  StartAttack();
}

// 1: guns and strikes

void Boss27AttackState1::Validate(Validator& validator) const {
  BaseBoss27AttackState::Validate(validator);
  validator.Require(!listSkillObject.empty(), "boss 27's attack 1 needs skill objects to strike");
}

void Boss27AttackState1::StartAttack() {
  Play(attackAnimLayer, attackAnim, /*loop=*/true, animSpeed);
  WithGuns::StartAttack();
  attack_ = Run(Strike());
}

Routine Boss27AttackState1::Strike() {
  for (;;) {
    co_await Seconds(1);
    // Picks from the state's own list, not the controller's, and may pick the same one twice
    // running; Validate keeps the list from being empty.
    skillObjectController->Attack(Random::Pick(listSkillObject));
    roster::PlayShot(audioAttack);
  }
}

// 2: guns while two skill objects attack

void Boss27AttackState2::Validate(Validator& validator) const {
  BaseBoss27AttackState::Validate(validator);
  validator.Require(listSkillObject.size() >= 10, "boss 27's attack 2 calls on skill objects 3 and 9");
}

void Boss27AttackState2::StartAttack() {
  for (int skill : {3, 9}) skillObjectController->SetAnimState(listSkillObject.at(skill), /*attack=*/true);
  Play(attackAnimLayer, attackAnim, /*loop=*/true, animSpeed);
  WithGuns::StartAttack();
  roster::PlayShot(audioBegin);
}

// Also runs when the attack ends before StartAttack, as the hold is placed on entry; the two are
// then only told to idle once more.
void Boss27AttackState2::StopAttack() {
  for (int skill : {3, 9}) skillObjectController->SetAnimState(listSkillObject.at(skill), /*attack=*/false);
  WithGuns::StopAttack();
}

// 4: riding the attack skeleton

void Boss27AttackState4::Validate(Validator& validator) const {
  BaseBoss27AttackStateA::Validate(validator);
  if (!skeletonAttack || !skeletonAttack->data) {
    validator.Require(false, "attack 4 needs its skeletonAttack");
    return;
  }
  SkeletonCheck{*skeletonAttack->data, validator}.Animations({"start", "attack"});
  validator.Require(!listBoneFollow.empty(), "attack 4 needs the bones that its skill objects follow");
}

void Boss27AttackState4::OnEnter() {
  // The wheel goes dark again with its riders gone.
  Hold([this] {
    isReadyAttack = false;
    skeletonAttack->SetEmptyAnimation(0, 0.5f);
  });
  BaseBoss27AttackStateA::OnEnter();
  isReadyAttack = false;
  ride_ = Run(Ride());
}

Routine Boss27AttackState4::Ride() {
  co_await WhenInPlace();
  Play(attackAnimLayer, attackAnim, /*loop=*/true);
  skeletonAttack->SetEmptyAnimation(0, 0);
  skeletonAttack->SetAnimation(0, "start", /*loop=*/true)->mix = 0;
  co_await NextFrame();
  co_await NextFrame();
  // The attack can end during the two frames; isAttacking, cleared on leaving, keeps the wheel
  // from starting up afterwards.
  if (!isAttacking) co_return;
  Ref<TrackEntry> attack = skeletonAttack->SetAnimation(0, "attack", /*loop=*/true);
  attack->mix = 1;
  attack->speed = animSpeed;
  isReadyAttack = true;
  OnUpdate();
}

// They ride on the skeleton from the frame that it starts its attack.
void Boss27AttackState4::OnUpdate() {
  if (!isAttacking || !isReadyAttack) return;
  const auto& skills = skillObjectController->listSkillObject;
  // Pairs by index up to the shorter list: with 10 figures and 8 bones, figures 8 and 9 stay where
  // they are. An empty entry skips its figure without shifting the others.
  for (int i = 0; i < std::ssize(skills) && i < std::ssize(listBoneFollow); ++i) {
    if (listBoneFollow[i]) skills[i]->SetPosition(listBoneFollow[i]->Position());
  }
}

// 6: escorts

void Boss27AttackState6::Validate(Validator& validator) const {
  BaseBoss27AttackState::Validate(validator);
  validator.Require(numberEnemy >= 1 && !listPath.empty(), "boss 27's escorts need a number and their paths");
  // Nothing loads an escort's record, and a path takes only one that may move.
  if (Ref<BaseEnemy> escort = prefabEnemy ? Template(prefabEnemy)->Get<BaseEnemy>() : nullptr) {
    validator.Require(escort->data_myData && escort->isCanMove, "boss 27's escort needs its record and isCanMove");
  }
}

// The escorts are made once, and wait in their pool for the attacks.
void Boss27AttackState6::OnInit(Ref<BaseBossFSM> controller) {
  BaseBoss27AttackState::OnInit(controller);
  _listEnemy = MakeHiddenMinions<BaseEnemy>(prefabEnemy, numberEnemy, controller->centerPoint->Position(),
                                            [](BaseEnemy& escort) {
                                              escort.canShoot = false;
                                              escort.rotationSpeed = 1;
                                            });
  GameUtils::AddHandler<GameEvent::OnAEnemyDead>({controller, [this](const GameEvent::OnAEnemyDead& death) {
                                                    // Other deaths pass by; this boss's own fall takes
                                                    // its active escorts along.
                                                    if (death.enemy != bossController) return;
                                                    for (Ref escort : _listEnemy) {
                                                      if (escort && escort->IsActive()) escort->OnKill();
                                                    }
                                                  }});
}

void Boss27AttackState6::OnEnter() {
  BaseBoss27AttackState::OnEnter();
  // Plays from the entry, while the boss may still be moving, and not from StartAttack as in
  // attacks 1 and 2.
  Play(attackAnimLayer, attackAnim, /*loop=*/true);
}

void Boss27AttackState6::StartAttack() {
  attack_ = Run(Launch());
  fire_ = Run(Fire());
}

Routine Boss27AttackState6::Launch() {
  int groupLeft = 0;
  bool flip = false;
  for (Ref escort : _listEnemy) {
    // A group shares one flip, though each escort draws its own path. A draw of 3 leaves groupLeft
    // at 2, so this escort and the next two fly alike and the fourth draws again.
    if (groupLeft-- <= 0) {
      flip = Random::Range(0.0f, 1.0f) > 0.5f;
      groupLeft = Random::Range(3, 6) - 1;
    }
    co_await Seconds(delayPerSpawn);
    if (escort && !escort->IsActive()) LaunchOne(escort, flip);
  }
}

// One shot down in an earlier stream comes back open to damage.
void Boss27AttackState6::LaunchOne(Ref<BaseEnemy> escort, bool flip) {
  escort->SetPosition(bossController->centerPoint->Position());
  escort->SetActive(true);
  escort->canTakeDamage = true;
  EnemiesContain::Instance->AddActive(escort);
  escort->MultiHP(true, enemyMultiHP);
  escort->speedMove = enemyMoveSpeed;
  escort->MoveByPath(Random::Pick(listPath), {escort, [](Ref<BaseEnemy> done) { done->OnDeath(); }}, flip);
  roster::PlayShot(audioEnemySpawn);
}

Routine Boss27AttackState6::Fire() {
  for (;;) {
    co_await Seconds(Random::Range(0.0f, 0.5f));
    for (int shots = Random::Range(3, 6); shots > 0; --shots) {
      Ref escort = Random::Pick(_listEnemy);
      // Set even on an escort that waits in the pool; only an active one fires now.
      escort->canShoot = true;
      if (escort->IsActive()) escort->ShootWithEffect();
      co_await Seconds(Random::Range(0.0f, 0.5f));
    }
  }
}
