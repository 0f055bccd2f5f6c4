/*
 * Drives a snake whose head chases a moving target while the segments trail behind it.
 * SnakeAppearState brings the boss in; SnakeMovement builds the body on its first frame, swims it
 * down and then sends the target along a path. Each finished path draws the next, which sets the
 * speed and may start a shot, a ring or the spawning stop. Once set off, the body is detached from
 * the boss, which follows the head instead, so death has to stop the body and attach it again.
 */
#include "bosses/roster/snake/snake_boss.h"

#include "core/developer/developer_mode.h"
#include "core/patterns/simple_pool.h"
#include "level/bullets/bullet_container.h"
#include "level/flow/gameplay_controller.h"
#include "player/control/input_manager.h"
#include "player/ship/player_container.h"

COMPONENT(SnakeTargetRunning, Component, target, speed, rotateSpeed, staticTarget);
COMPONENT(BodyRandom, Component, _animation, appear, moveSlow1, moveSlow2, moveFast1, moveFast2, ball, effect);
COMPONENT(SnakePearl, Component);
FIELDS(SnakePath, waypoints, duration);
COMPONENT(SnakeMovement, Component, bodyParts, minDistance, speed, rotationSpeed, bodyPrefab, tailPrefab, beginSize,
          missile, trelBase, circleBullet, movePath, attack1, attack2, moveSlow, headAnim, hpBar, boneFollower,
          snakeSpawn, parentBullet, listValue);
COMPONENT(BossSnake, BaseBossFSM, snake, parentBullet, bulletTrans, snakeMovement);
RECORD(SnakeAppearState, BaseBossState, appearAnimation, movePath);
RECORD(BossSnakeIdleState, BaseBossState, idleTime, randomIdleTime, idleAnimation, target);

namespace {

// Layers run from 0 down to -23 as 24 parts are added behind the head, so this one belongs to the
// last; it goes with a beginSize of 25.
constexpr int kTailLayer = -23;

}  // namespace

// The runner

void SnakeTargetRunning::OnEnable() {
  if (staticTarget && PlayerContainer::Instance) target = PlayerContainer::Instance->GetNode();
}

void SnakeTargetRunning::OnFixedUpdate() {
  if (!rb || !target) return;
  Vec2 dir = Normalized(Vec2(target->Position()) - Vec2(Position()));
  Vec2 up = Vec2(Up());
  // The cross product is the sine of the angle between heading and target. With dir (1, 0) and up
  // (0, 1) it is 1, so the spin is -rotateSpeed, clockwise towards the target; facing the target
  // it is 0. The velocity follows its own up, so it turns in curves.
  float cross = dir.x * up.y - dir.y * up.x;
  rb->spin = -cross * rotateSpeed;
  rb->velocity = up * speed;
}

// The developer's key holds the snake where it is.
void SnakeTargetRunning::OnUpdate() {
  if (isDeveloperTool && Input::KeyWentDown("Space")) speed = 0;
}

// A segment

void BodyRandom::Validate(Validator& validator) const {
  for (const std::string* name : Animations()) {
    validator.Require(_animation->data->HasAnimation(*name), "a segment has its five animations: " + *name);
  }
  validator.Require(ball->Get<SnakePearl>() != nullptr, "its ball is a pearl");
}

// Only its appearance plays once.
void BodyRandom::SetAnimation(SnakeState state) {
  // The state's number picks the animation, so SnakeState and Animations() must keep the same
  // order.
  _animation->SetAnimation(0, *Animations().at(static_cast<size_t>(state)), /*loop=*/state != SnakeState::Appear);
}

Vec3 BodyRandom::GetPosition(float degrees, float dist) {
  return {std::sin(degrees * kDegToRad) * dist, std::cos(degrees * kDegToRad) * dist, 0};
}

void BodyRandom::SpawmPearl() {
  disposable.Begin(this).Every(NextFrame(), Seconds(2.2f), {this, &BodyRandom::MayDropPearl}, 100000);
}

void BodyRandom::MayDropPearl() {
  // r runs from 0 to 14: 0 to 3 drifts right by 0.7, 12 to 14 left by 1, and the 8 values between
  // drop nothing.
  int r = Random::Range(0, 15);
  if (r < 12 && r > 3) return;
  Vec3 offset = r >= 12 ? GetPosition(270, 1) : GetPosition(90, 0.7f);
  Ref pearl = BulletContainer::Spawn(ball, Position());
  pearl->TweenMove(Position() + offset, 6);
}

void BodyRandom::SetEffect() {
  if (effect) SimplePool::Spawn(effect, Position());
}

// The body

void SnakeMovement::Validate(Validator& validator) const {
  validator.Require(beginSize == 25, "the body has 25 parts, so that the 24th added is the tail");
  validator.Require(movePath.size() == 8, "the body flies 8 paths");
  if (movePath.size() == 8) {
    // Were the path shorter, its end would draw a new path first, and the stop would then cut into
    // that one.
    validator.Require(movePath[kSpawn].duration > kSpawnAfter, "the spawning path lasts past its stop");
  }
  for (int index : listValue) validator.Require(index >= 0 && index < std::ssize(movePath), "listValue names paths");
  validator.Require(
      !bodyParts.empty() && bodyParts.front()->Parent() == GetNode() && bodyParts.front()->SiblingIndex() == 0,
      "the head is the body's first child");
  for (const std::string* name : {&attack1, &attack2, &moveSlow}) {
    validator.Require(headAnim->data->HasAnimation(*name), "the head has its three animations: " + *name);
  }
  validator.Require(bodyPrefab->Get<BodyRandom>() && tailPrefab->Get<BodyRandom>(),
                    "segments and the tail are BodyRandom");
}

void SnakeMovement::OnFirstFrame() {
  CaculateSpeed();
  for (int i = 0; i <= beginSize - 2; ++i) AddBodyPart(-i);
  path = movePath.empty() ? std::vector<Vec3>{} : movePath.front().waypoints;
  Start(SetOff());
}

void SnakeMovement::AddBodyPart(int layer) {
  Ref<Node> last = bodyParts.back();
  Ref part = Instantiate(layer == kTailLayer ? tailPrefab : bodyPrefab,
                         {.parent = GetNode(), .position = last->Position(), .rotation = last->Rotation()});
  // Each part sits 1 higher than the one before, in a straight column: with the head at y 0 the
  // tail starts at 24, above it because the snake swims down.
  part->SetLocalPosition(Vec3(0, part->LocalPosition().y + 1, 0));
  if (Ref skin = part->Get<Skeleton>()) skin->order = layer;
  part->Get<BodyRandom>()->SetAnimation(SnakeState::Appear);
  bodyParts.push_back(part);
}

// It swims down into the field, and once there winds along its paths, leaving the boss where it came in.
Routine SnakeMovement::SetOff() {
  co_await TweenAxis(Pose::Position, Axis::Y, 3, 3.5f).Finished();
  PlayHead(moveSlow);
  for (size_t i = 1; i < bodyParts.size(); ++i) {
    Ref segment = bodyParts[i]->Get<BodyRandom>();
    segment->SetAnimation(SnakeState::MoveSlow1);
    segment->SpawmPearl();
  }
  if (!movePath.empty()) Fly(movePath.front());
  setRun = true;
  // The body must leave the boss before boneFollower is on: the boss then follows the head, and
  // would drag along a head that was still its child.
  SetParent(nullptr, Keep::World);
  if (hpBar) hpBar->SetParent(nullptr, Keep::World);
  parentBullet->SetParent(nullptr, Keep::World);
  boneFollower->SetEnabled(true);
}

void SnakeMovement::Fly(const SnakePath& along) {
  // The target keeps an even pace, and the end of a path calls RandomPath, which flies the next,
  // so the chain runs until the tween is killed.
  missile->target->TweenPath(along.waypoints, along.duration, {.type = PathType::CatmullRom})
      .SetEase(Ease::Linear)
      .OnComplete({this, &SnakeMovement::RandomPath});
}

void SnakeMovement::PlayHead(const std::string& animation) const {
  headAnim->SetAnimation(0, animation, /*loop=*/true);
}

void SnakeMovement::SetSegments(SnakeState state) const {
  for (size_t i = 1; i < bodyParts.size(); ++i) bodyParts[i]->Get<BodyRandom>()->SetAnimation(state);
}

// Each part moves towards the one before it, the further behind the faster.
void SnakeMovement::OnFixedUpdate() {
  if (!setRun) return;
  if (!missile->IsEnabled()) missile->SetEnabled(true);
  float step = static_cast<float>(Time::kFixedStep) * Time::Scale();
  for (size_t i = 1; i < bodyParts.size(); ++i) {
    Ref<Node> ahead = bodyParts[i - 1], part = bodyParts[i];
    float d = glm::distance(ahead->Position(), part->Position());
    // With speed 5, a step of 0.02 s and minDistance 0.5, a gap of 0.5 closes by a tenth and a gap
    // of 1 by a fifth. The cap keeps a part from closing more than half its gap in one step. Parts
    // run front to back, so each follows a position already moved in this step.
    float t = Clamp01(std::min(speed * step * d / minDistance, 0.5f));
    part->SetPosition(glm::mix(part->Position(), ahead->Position(), t));
    part->SetRotation(glm::normalize(glm::lerp(part->Rotation(), ahead->Rotation(), t)));
  }
}

void SnakeMovement::reshuffle(std::vector<int>& texts) {
  for (int i = 0; i < std::ssize(texts); ++i)
    std::swap(texts[i], texts[Random::Range(i, static_cast<int>(texts.size()))]);
}

void SnakeMovement::RandomPath() {
  if (listValue.empty()) return;  // the target stops where the first path left it
  // The list is walked to its end before it is mixed again; after the mix the path just flown can
  // come up once more.
  if (++tempValue >= std::ssize(listValue)) {
    tempValue = 0;
    reshuffle(listValue);
  }
  random = listValue[tempValue];
  if (random == kShot) Shooting(SnakeState::MoveFast2, 4.2f, trelBase);
  if (random == kRing) Shooting(SnakeState::MoveFast2, kSpawnAfter, circleBullet);
  if (random == kSpawn) stop_ = After(Seconds(kSpawnAfter), {this, &SnakeMovement::StopMove});
  // Set on each draw, since the last path or the spell leaves its own speed behind.
  missile->speed = random == kFast1 || random == kFast3 ? 7.3f : random == kFastest ? 12 : 3.2f;
  CaculateSpeed();
  KillTweens(missile->target);
  path = movePath[random].waypoints;
  Fly(movePath[random]);
}

void SnakeMovement::Shooting(SnakeState state, float time, Ref<TrelBaseShot> baseshoot) {
  if (!IsActive()) return;
  Start(Shoot(state, time, baseshoot));
}

Routine SnakeMovement::Shoot(SnakeState state, float time, Ref<TrelBaseShot> baseshoot) {
  co_await Seconds(time);
  PlayHead(attack2);
  SetSegments(state);
  baseshoot->Shot();
  co_await Seconds(4);
  PlayHead(moveSlow);
  SetSegments(SnakeState::MoveSlow1);
}

// It coils where it is and looses nine waves of small snakes, rests, and sets off along its first path again.
void SnakeMovement::StopMove() {
  setRun = false;
  missile->speed = 0;
  KillTweens(bodyParts.front());
  // The path must not reach its end during the spell, or RandomPath would set a speed and move the
  // head off while the body waits.
  KillTweens(missile->target);
  spell_.Begin(this).Start(Spell());
}

Routine SnakeMovement::Spell() {
  for (int tick = 0; tick < 9; ++tick) {
    // Waves come at 0, 1.8 and so on to 14.4 s; with the rest of 6.5 s the snake sets off again
    // after 20.9 s.
    co_await (tick == 0 ? NextFrame() : Seconds(1.8f));
    PlayHead(attack1);
    snakeSpawn->SpawnSnake();
  }
  co_await Seconds(6.5f);
  KillTweens(missile->target);
  path = movePath.front().waypoints;
  missile->speed = 3;
  setRun = true;
  Fly(movePath.front());
  PlayHead(moveSlow);
}

void SnakeMovement::EnableEffect() {
  for (size_t i = 1; i < bodyParts.size(); ++i) bodyParts[i]->Get<BodyRandom>()->SetEffect();
}

void SnakeMovement::OnDisable() {
  if (missile && missile->target) KillTweens(missile->target);
  stop_.Stop();
}

void SnakeMovement::Halt() {
  OnDisable();
  StopRoutines();
  setRun = false;
  // The runner is switched off by now and no longer rewrites these, so the head would drift on
  // with its last speed and spin.
  if (missile->rb) {
    missile->rb->velocity = Vec2(0);
    missile->rb->spin = 0;
  }
  for (size_t i = 1; i < bodyParts.size(); ++i) bodyParts[i]->Get<BodyRandom>()->disposable.End();
}

// The boss

void BossSnake::Validate(Validator& validator) const {
  BaseBossFSM::Validate(validator);
  validator.Require(snakeMovement->GetNode() == snake, "snakeMovement is the snake's");
}

// The body stops where it is, with all that it would still fire or drop, and is put back under the boss as it was
// placed in the world; the boss, which followed the head, stays where it fell rather than chase a head that now
// rides on it.
void BossSnake::OnBossDeath() {
  BaseBossFSM::OnBossDeath();
  snakeMovement->boneFollower->SetEnabled(false);
  snakeMovement->missile->SetEnabled(false);
  snakeMovement->Halt();
  // Must come before the reparenting below, which keeps local values and so can move the segments
  // away from where they were seen.
  snakeMovement->EnableEffect();
  snake->SetParent(GetNode(), Keep::Local);
  parentBullet->SetParent(GetNode(), Keep::Local);
  parentBullet->SetActive(false);
}

// The entry

void SnakeAppearState::OnEnter() {
  moveComplete = false;
  GameplayController::Instance->inputManager->ShakeCamOnDam(movePath.moveTime, 1, /*disableControl=*/false);
  disposable = Run(Enter());
}

Routine SnakeAppearState::Enter() {
  co_await Travel(movePath.moveTime, [this] {
    bossController->SetPosition(movePath.path.empty() ? Vec3(0) : movePath.path.front());
    return bossController->TweenPath(movePath.path, movePath.moveTime, {.type = movePath.pathType})
        .SetEase(movePath.easyType);
  });
  moveComplete = true;
  Play(0, appearAnimation, /*loop=*/false);
  bossController->BossReadyFight();
  co_await AnimationEnds(appearAnimation);
  bossController->BossReadyFight();

  Action first;
  if (!bossController->isClone) {
    // A clone passes an empty action, so no first attack is started from here. The lambda holds
    // the boss, not this state.
    first = {bossController, [boss = bossController] { boss->CallActionAttack(boss->startAttackStateIndex); }};
  }
  bossController->BossMoveIdle(first, 0);
}

// Idling

void BossSnakeIdleState::OnEnter() {
  Play(0, idleAnimation, /*loop=*/true);
  // The boss's own time, when above 0, replaces the state's: 2 with a random range of -0.5 to 0.5
  // idles for 1.5 to 2.5 s.
  float time = bossController->currentIdleTime > 0 ? bossController->currentIdleTime : idleTime;
  currentIdleTime = time + Random::Range(randomIdleTime.x, randomIdleTime.y);
  disposable = Run(Idle());
}

Routine BossSnakeIdleState::Idle() {
  // A sum of 0 or less ends the idle without a wait.
  if (currentIdleTime > 0) co_await CountDown(currentIdleTime);
  bossController->OnMoveIdleEnd();
}
