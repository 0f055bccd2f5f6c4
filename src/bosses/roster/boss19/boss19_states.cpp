#include "bosses/roster/boss19/boss19_states.h"

#include "bosses/framework/base_boss_fsm.h"
#include "core/patterns/simple_pool.h"
#include "level/flow/gameplay_controller.h"
#include "player/ship/player_container.h"

COMPONENT(Boss19Obstacle, SimpleBossObstacle, m_rigidbody2D, spawnMoveSpeed, attackMoveSpeed);
RECORD(Boss19RockAttackPhase1, BaseBossAttackState, listRandomPos, listObstacle, landingMark);
RECORD(Boss19RockAttack2, BossCustomShootStateA, alertTop, alertBottom, alertLeft, alertRight);

namespace {

// The middles of the view's four edges: top, bottom, left and right.
std::tuple<Vec2, Vec2, Vec2, Vec2> Edges() {
  Vec2 centre = Camera::View().Center(), half = Camera::View().Size() / 2.f;
  return {centre + Vec2(0, half.y), centre - Vec2(0, half.y), centre - Vec2(half.x, 0), centre + Vec2(half.x, 0)};
}

void Alert(Vec2 at) { GameplayController::Instance->SpawnAlert(at); }

}  // namespace

// The rock

void Boss19Obstacle::Validate(Validator& validator) const {
  SimpleBossObstacle::Validate(validator);
  validator.Require(IsActiveSelf(), "a rock is active in the template, to dock itself at the start");
  validator.Require(spawnMoveSpeed > 0 && attackMoveSpeed > 0, "a rock's speeds are above 0");
}

void Boss19Obstacle::OnFirstFrame() {
  SimpleBossObstacle::OnFirstFrame();
  spawnParent = Parent();
  localPosInParent = LocalPosition();
  worldRotation = Rotation();
  SetActive(false);
}

void Boss19Obstacle::Spawn(Vec3 worldPos) {
  if (IsActiveSelf()) return;
  SetParent(nullptr, Keep::World);
  SetPosition(worldPos);
  SetAngle(Random::Range(0.f, 360.f));
  m_rigidbody2D->velocity = Vec2(0);
  m_rigidbody2D->spin = 0;
  SimpleBossObstacle::Spawn();
  Start(FlyHome(worldPos));
}

// Straight to the dock, which moves with the boss, turning back to how it sat there.
Routine Boss19Obstacle::FlyHome(Vec3 from) {
  Quat start = Rotation();
  float moveTime = glm::distance(Vec2(from), Vec2(spawnParent->Position())) / spawnMoveSpeed;
  for (float t = 0;; t += Time::Delta()) {
    if (!spawnParent) co_return Despawn(/*force=*/true);  // the boss is gone
    float u = moveTime > 0 ? Clamp01(t / moveTime) : 1;
    SetPosition(from + (spawnParent->Position() + localPosInParent - from) * u);
    SetRotation(glm::normalize(glm::lerp(start, worldRotation, u)));
    if (u >= 1) break;
    co_await NextFrame();
  }
  SetParent(spawnParent, Keep::World);
}

void Boss19Obstacle::TakeDamage(float dame, bool directDam) {
  SimpleBossObstacle::TakeDamage(dame, directDam);
  if (currentDurability < 0.7f * durability) AttackPlayer();
}

void Boss19Obstacle::AttackPlayer() {
  if (!Parent()) return;
  SetParent(nullptr, Keep::World);
  Vec2 to = Normalized(Vec2(PlayerContainer::Instance->Position()) - Vec2(Position()));
  float angle = std::atan2(to.x, to.y) * kRadToDeg + Random::Range(-15.f, 15.f);
  m_rigidbody2D->velocity = Vec2(std::sin(angle * kDegToRad), std::cos(angle * kDegToRad)) * attackMoveSpeed;
  m_rigidbody2D->AddTorque(100);
}

// Throwing and hurling

void Boss19RockAttackPhase1::Validate(Validator& validator) const {
  validator.Require(listObstacle.size() >= 2, "it needs two rocks or more");
  validator.Require(!listRandomPos.empty(), "it needs an area to throw its rocks to");
  // A rock thrown farther out than its offsetCull goes at once.
  Bounds view = Bounds{-kCanvasSize / 256.f, kCanvasSize / 256.f}.Grown(Vec2(1.5f));
  for (const RandomPosOnArea& area : listRandomPos) {
    validator.Require(view.Contains({area.rangeRandomPosX.x, area.rangeRandomPosY.x}) &&
                          view.Contains({area.rangeRandomPosX.y, area.rangeRandomPosY.y}),
                      "a throw area lies within 1.5 of the view");
  }
}

void Boss19RockAttackPhase1::OnInit(Ref<BaseBossFSM> controller) {
  BaseBossAttackState::OnInit(controller);
  std::tie(std::ignore, bottomPosAlert, leftPosAlert, rightPosAlert) = Edges();
}

bool Boss19RockAttackPhase1::NeedSpawnObstacle() const {
  auto out = std::ranges::count_if(listObstacle, [](Ref<Boss19Obstacle> rock) { return rock->IsActiveSelf(); });
  return out < std::ssize(listObstacle) / 2;
}

void Boss19RockAttackPhase1::OnEnter() {
  Hold([this] { ClearMarks(); });  // no rock lands where they stand
  if (!bossController->isClone) KillTweens(bossController->GetNode());
  if (!isAttackPhase || NeedSpawnObstacle()) {
    isAttackPhase = true;
    disposable = Run(SpawnObstacle());
  } else {
    isAttackPhase = false;
    disposable = Run(ObstacleAttack());
  }
}

// The landing points are drawn before the warning, so that each is marked for 0.9 s or more before its rock lands
// there: a rock appears close to the ship, and a warning at the edges alone does not say where.
Routine Boss19RockAttackPhase1::SpawnObstacle() {
  std::vector<Vec3> landings;
  ClearMarks();
  for (size_t area = 0; area < listObstacle.size(); ++area) {
    landings.push_back(listRandomPos[area % listRandomPos.size()].GetRandomPos());
    bool thrown = !listObstacle[area]->IsActiveSelf();  // one that is out ignores the throw
    marks.push_back(landingMark && thrown ? SimplePool::Spawn(landingMark, landings.back()) : nullptr);
  }
  for (Vec2 at : {bottomPosAlert, leftPosAlert, rightPosAlert}) Alert(at);
  co_await Seconds(0.7f);
  for (size_t rock = 0; rock < listObstacle.size(); ++rock) {
    co_await Seconds(0.2f);
    if (marks[rock]) SimplePool::Despawn(std::exchange(marks[rock], nullptr));
    listObstacle[rock]->Spawn(landings[rock]);
  }
  co_await Seconds(1);
  GoIdle(overideIdleTime);
}

// Walks from a random rock, one at a time; the walk wraps before the last, which only its own damage hurls.
Routine Boss19RockAttackPhase1::ObstacleAttack() {
  int count = static_cast<int>(listObstacle.size());
  int left = count / 2, rock = Random::Range(0, count - 1);
  while (left-- > 0) {
    if (++rock >= count - 1) rock = 0;
    listObstacle[rock]->AttackPlayer();
    co_await Seconds(0.2f);
  }
  GoIdle(overideIdleTime);
}

void Boss19RockAttackPhase1::ClearMarks() {
  for (Ref mark : marks) {
    if (mark) SimplePool::Despawn(mark);
  }
  marks.clear();
}

// The guns from the edges

void Boss19RockAttack2::OnInit(Ref<BaseBossFSM> controller) {
  BossCustomShootStateA::OnInit(controller);
  std::tie(topPosAlert, bottomPosAlert, leftPosAlert, rightPosAlert) = Edges();
}

void Boss19RockAttack2::StartAttack() {
  for (auto [on, at] : {std::pair{alertTop, topPosAlert}, std::pair{alertBottom, bottomPosAlert},
                        std::pair{alertLeft, leftPosAlert}, std::pair{alertRight, rightPosAlert}}) {
    if (on) Alert(at);
  }
  BossCustomShootStateA::StartAttack();
}
