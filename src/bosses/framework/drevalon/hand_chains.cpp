/*
 * Throws a boss's arms and moves them in fixed steps. The gun only makes an arm from its template;
 * after that a routine of the arm itself times its reach, its halt and its way home. That routine
 * switches the tip and the chain together, by setting both `SetRun` flags and both speeds in one
 * place. The first entry of `bodyParts` is the one that no other segment pulls, so the order of
 * that list decides which way the chain goes.
 */
#include "bosses/framework/drevalon/hand_chains.h"

#include "core/audio/music_manager.h"
#include "level/patterns/trel_base_shot.h"
#include "player/ship/player_container.h"

COMPONENT(HandShootingManager, BossCustomShoot, baseShot, cangRigh, cangLeft, pos1, pos2, audioHand, isLeft);
OPERATIONS(HandShootingManager, Shoot, StopShoot);
COMPONENT(HandMovement, Component, bodyParts, minDistance, speed, bodyPrefab, beginSize, targetMovement, handAnim,
          handAnimAttack, normal);
COMPONENT(HandTargetMovement, Component, targetOrigin, speed, rotateSpeed, rb);

namespace {

constexpr float kArmPeriod = 2;  // seconds between two arms, and of an arm's reach
constexpr int kArms = 3;
constexpr float kTipSpeed = 5;
constexpr float kMaxFollow = 0.5f;  // the largest share of the gap that a segment closes in one step

}  // namespace

void HandShootingManager::Shoot() {
  BossCustomShoot::Shoot();
  Spawn();
  // The first arm is out already, so the timer throws the other two.
  disposable = Every(Seconds(kArmPeriod), {this, &HandShootingManager::Spawn}, kArms - 1);
}

void HandShootingManager::StopShoot() {
  BossCustomShoot::StopShoot();
  disposable.Stop();
}

void HandShootingManager::Spawn() {
  baseShot->Shot();
  // The sides take turns, and the first arm comes from the left.
  if (std::exchange(isLeft, !isLeft)) {
    // The negative x scale mirrors the arm. `isLeft` is not reset between volleys: after left,
    // right, left, the next `Shoot` begins on the right.
    Instantiate(cangRigh, {.position = pos1->Position()})->SetLocalScale(Vec3(-1, 1, 1));
  } else {
    Instantiate(cangLeft, {.position = pos2->Position()});
  }
  if (audioHand) MusicManager::Instance()->PlaySingleOnShotSource(audioHand);
}

void HandMovement::Validate(Validator& validator) const {
  validator.Require(!bodyParts.empty() && bodyParts.front() == targetMovement->GetNode(),
                    "bodyParts must begin with the tip, which has the targetMovement");
  validator.Require(beginSize >= 1, "beginSize counts the tip too, so it is at least 1");
  if (handAnim) {
    for (const std::string& name : {handAnimAttack, normal}) {
      validator.Require(handAnim->data->HasAnimation(name), "the arm's skeleton has no animation \"" + name + "\"");
    }
  }
}

void HandMovement::OnFirstFrame() {
  // The tip is in the list already, so a `beginSize` of 5 adds four segments, with the orders 0,
  // -1, -2 and -3: each is drawn behind the one before it.
  for (int i = 0; i < beginSize - 1; ++i) AddBodyPart(-i);
  // Kept before the routine starts, because `Shoot(false)` sets `speed` to 0 and `Shoot(true)`
  // takes it back from here.
  tempSpeed = speed;
  MoveBack();
}

void HandMovement::AddBodyPart(int layer) {
  Ref last = bodyParts.back();
  Ref part = Instantiate(bodyPrefab, {.parent = GetNode(), .position = last->Position(), .rotation = last->Rotation()});
  part->SetName(std::to_string(layer));
  if (Ref picture = part->GetInChildren<SpriteRenderer>()) picture->order = layer;
  // All segments start stacked on the tip, and the chain draws out as the tip flies off.
  part->SetPosition(bodyParts.front()->Position());
  bodyParts.push_back(part);
}

void HandMovement::MoveBack() { Start(Reach()); }

Routine HandMovement::Reach() {
  minDistance = 0.44f;
  Shoot(true);
  co_await Seconds(kArmPeriod);
  Shoot(false);
  co_await NextFrame();

  // The last segment leads the chain home.
  bodyParts.back()->SetPosition(targetMovement->targetOrigin->Position());
  // A smaller distance makes the pull 4.4 times as strong for the same gap (0.44 / 0.1).
  minDistance = 0.1f;
  // `Move` leaves the first entry where it is, so the segment just put at the origin becomes the
  // anchor and the others are drawn to it.
  std::ranges::reverse(bodyParts);
  Shoot(true);
  Destroy(kArmPeriod);
}

void HandMovement::Shoot(bool run) {
  SetRun = targetMovement->SetRun = run;
  if (run) {
    speed = tempSpeed;
    targetMovement->speed = kTipSpeed;
    if (handAnim) handAnim->SetAnimation(0, handAnimAttack, true);
  } else {
    speed = targetMovement->speed = 0;
    // With `SetRun` off the tip no longer sets its own velocity, so the body would drift on
    // without this.
    targetMovement->rb->velocity = Vec2(0);
    targetMovement->rb->spin = 0;
    if (handAnim) handAnim->SetAnimation(0, normal, false);
  }
}

void HandMovement::OnFixedUpdate() {
  if (SetRun) Move();
}

void HandMovement::Move() {
  auto step = static_cast<float>(Time::kFixedStep);
  for (size_t i = 0; i + 1 < bodyParts.size(); ++i) {
    Ref ahead = bodyParts[i], behind = bodyParts[i + 1];
    float gap = glm::distance(behind->Position(), ahead->Position());
    // The share grows with the gap. At speed 11, a step of 0.02 s and a `minDistance` of 0.44, a
    // gap of 0.44 closes by 0.22 of itself, one of 0.88 by 0.44, and one of 1.1 by the cap of 0.5,
    // so a segment can't jump past the one ahead.
    float t = Clamp01(std::min(speed * step * gap / minDistance, kMaxFollow));
    behind->SetPosition(glm::mix(behind->Position(), ahead->Position(), t));
    behind->SetRotation(Slerp(behind->Rotation(), ahead->Rotation(), t));
  }
}

void HandTargetMovement::OnUpdate() {
  if (target) return;
  // It aims at where the ship is now, and not at the ship itself.
  if (Ref ship = PlayerContainer::Instance) {
    target = ship;
    targetPos = ship->Position();
  }
}

void HandTargetMovement::OnFixedUpdate() {
  if (!target || !SetRun) return;
  Vec2 direction = Vec2(targetPos - rb->Position());
  // At the aimed point the length is 0 and normalizing would give NaN; a zero direction gives no
  // turn, and the tip flies straight on.
  if (glm::length(direction) > 0) direction = glm::normalize(direction);
  Vec3 up = Up();
  float turn = direction.x * up.y - direction.y * up.x;  // the z of (direction, 0) x up
  // The turn is the sine of the angle to the aim. For a tip that points up with its aim to the
  // right it is 1, so the spin is -`rotateSpeed`, clockwise; at 30 degrees off it is half that.
  rb->spin = -turn * rotateSpeed;
  rb->velocity = Vec2(up) * speed;
}
