/*
 * Moves a chaser, a roamer, and a laser bar that carries a chaser beside its beam. The roamer
 * repeats a round of move, shoot and wait, with isCanMove as the signal for the next round. The
 * bar's launch routine sets the fireball and the rider in motion, while OnUpdate stretches the
 * beam and its hit area after the ball and lets the bar drift until it retires to the pool. What
 * ResetBar puts away, the next Launch has to bring back.
 */
#include "bosses/roster/boss28/boss28_enemies.h"

#include "core/patterns/simple_pool.h"
#include "enemies/bullets/steered_bullets.h"
#include "enemies/special/attack_controllers.h"
#include "enemies/special/special_enemy_type_a.h"
#include "level/flow/gameplay_controller.h"

COMPONENT(EnemyBoss28, BaseEnemy, chaseCustom);
COMPONENT(EnemyBoss28Phase2, Component);
COMPONENT(LazeBoss28, BossCustomShoot, layerName, layerIndex, fireBall_2, laze, posSpawnEnemy, enemyPrefabs,
          p_fireBall_1, p_fireBall_2);

// The chaser

void EnemyBoss28::Chase(int turnSpeed) {
  chaseCustom->SetEnabled(true);
  chaseCustom->turnSpeed = static_cast<float>(turnSpeed);
  chaseCustom->Shoot(Vec3(0));
}

// The roamer

void EnemyBoss28Phase2::ReadyMove(float minX, float maxX, float maxY, float minY, float speed,
                                  const std::vector<Vec3>& posEnd) {
  this->minX = minX;
  this->maxX = maxX;
  this->maxY = maxY;
  this->minY = minY;
  speedMove = speed;
  isCanMove = true;
  // Adds to the points of earlier calls; it does not replace them.
  listPosEnd.insert(listPosEnd.end(), posEnd.begin(), posEnd.end());
}

void EnemyBoss28Phase2::OnFixedUpdate() {
  // Move clears isCanMove as its first act, which keeps later steps from starting a second one.
  if (IsActive() && isCanMove) Start(Move());
}

Routine EnemyBoss28Phase2::Move() {
  isCanMove = false;
  posEnd = Vec3(Random::Range(minX, maxX), Random::Range(minY, maxY), 0);
  if (!listPosEnd.empty()) {
    // Listed points replace the random one and are taken in turn: with three, temp runs 0, 1, 2,
    // 0.
    temp %= std::ssize(listPosEnd);
    posEnd = listPosEnd[temp];
    temp = (temp + 1) % std::ssize(listPosEnd);
  }
  // speedMove serves as the tween's duration in seconds, so a larger value makes a slower move.
  TweenMove(posEnd, speedMove).OnComplete({this, [this] {
                                             if (!IsActive()) return;
                                             if (Ref gunner = Get<SpecialEnemyTypeA>()) gunner->Shoot(nullptr);
                                           }});
  // Counted from the start of the move: after a move of 2 s it rests for 1.5 s.
  co_await Seconds(3.5f);
  isCanMove = true;
}

void EnemyBoss28Phase2::OnDisable() {
  isCanMove = false;
  KillTweens(GetNode());
  if (Ref gunner = Get<SpecialEnemyTypeA>(); gunner && gunner->attackController) gunner->attackController->StopAttack();
  SetEnabled(false);
}

// The laser bar

void LazeBoss28::Validate(Validator& validator) const {
  validator.Require(bool(enemyPrefabs), "a laser bar needs its rider");
  validator.Require(GetInChildren<BoxCollider>(Among::All) && GetInChildren<LineRenderer>(Among::All),
                    "a laser bar has its beam's line and hit area among its children");
}

void LazeBoss28::OnCreate() {
  _collider = GetInChildren<BoxCollider>(Among::All);
  _line = GetInChildren<LineRenderer>(Among::All);
  _line->sortingLayer = SortingLayer(layerName);
  _line->order = layerIndex;
  _line->points = {Vec2(0), Vec2(0)};
}

void LazeBoss28::Attack(float scaleMax, Vec3 posX, float hp) {
  if (p_fireBall_1) p_fireBall_1->Play();
  if (p_fireBall_2) p_fireBall_2->Play();
  this->scaleMax = scaleMax;
  pos = posX;
  enemyMultiHP = hp;
  timeDelay = 1;
  Start(Launch());
}

Routine LazeBoss28::Launch() {
  co_await Seconds(0.45f);
  laze->SetLocalScale(1);
  // scaleMax is the local height at which the ball ends its slide; each step of the slide lets
  // OnUpdate stretch the beam.
  fireBall_2->TweenAxis(Pose::LocalPosition, Axis::Y, scaleMax, 1).OnUpdate({this, [this] { isCanShoot = true; }});
  if (!enemy) {
    enemy = SimplePool::Spawn(enemyPrefabs, posSpawnEnemy);
    enemy->LoadData(GameplayController::Instance->enemiesNormalDB.at(0), 1);
  } else {
    enemy->SetPosition(posSpawnEnemy);
    enemy->SetActive(true);
  }
  enemy->chaseCustom->SetEnabled(false);
  enemy->SetLocalScale(Vec3(1.1f, 1.1f, 1));
  enemy->MultiHP(true, enemyMultiHP);
  enemy->canTakeDamage = true;  // one shot down on an earlier bar comes back open to damage
  enemy->SetParent(this);
  enemy->TweenLocalMove(Vec3(0.45f, scaleMax * 0.5f, 0), 1.25f);
  TweenAxis(Pose::LocalPosition, Axis::X, pos.x, 1.25f);
}

void LazeBoss28::OnUpdate() {
  float ball = fireBall_2->LocalPosition().y;
  if (isCanShoot) {
    Vec2& end = _line->points[1];
    if (end.y > ball) {
      end = Vec2(0, ball + Time::Delta());
    } else {
      isCanShoot = false;
    }
    _collider->SetEnabled(true);
    // The ball hangs below the bar's origin: at -4 the box is 4.3 high around -2, so it spans 0.15
    // to -4.15, a little beyond either end of the beam.
    _collider->SetSize(Vec2(_collider->Size().x, 0.3f - ball));
    _collider->SetOffset(Vec2(0, ball * 0.5f));
  }
  if (timeDelay <= 0) {
    // One unit a second against its own right, which lowers the bar only if that side points
    // upward; pointing straight up, a bar at y 5 takes 15 s to reach -10.
    SetPosition(Position() - Right() * Time::Delta());
  } else {
    timeDelay -= Time::Delta();
  }
  if (Position().y < -10) Retire();
}

void LazeBoss28::Retire() {
  ResetBar();
  SimplePool::Despawn(this);
}

void LazeBoss28::ResetBar() {
  timeDelay = 1;
  fireBall_2->SetLocalPosition(Vec3(0, -0.9f, 0));
  _line->points = {Vec2(0), Vec2(0)};
  laze->SetLocalScale(0);
  _collider->SetEnabled(false);  // the next launch opens it again; until then a reused bar's old beam is gone
  // Switched off but still held in enemy, so the next launch reuses it and spawns no other.
  if (enemy && enemy->IsActive()) enemy->SetActive(false);
}
