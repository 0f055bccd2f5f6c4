/*
 * Extends boss 28 with a mode that rises with its count of attacks, and drives a segmented arm
 * that strikes at the ship. BeginAttack sets both bullet patterns for the mode and starts Strikes,
 * which sends out one strike at a time. A strike tweens the target along a curve while Follow
 * draws each segment after the one before it; a pattern then fires, and Return gathers the arm and
 * lowers `isWaitShoot`, which lets Strikes go on. `isShootDone` is raised once the last strike is
 * back. The order of `bodyParts` matters throughout: the leading segment is first, except during
 * Return.
 */
#include "bosses/roster/boss29/boss29_script.h"

#include "bosses/framework/cracks/boss_crack_manager.h"
#include "bosses/roster/roster_parts.h"
#include "enemies/patterns/shots/lock_on_shots.h"
#include "level/patterns/trel_util.h"
#include "level/waves/enemies_contain.h"
#include "player/ship/player_container.h"

COMPONENT(Boss29Script, Boss28, skeletonAnimationHand, bossCrack29);
COMPONENT(Boss29_3HandMovement, Component, boss29, bodyParts, speed, bodyPrefab, beginSize, targetMovement, handAnim,
          trelShotHigh1, trelShotLow, minDistance, timeAtkLong, timeAtkShort, atkCount, audioHand, audioLongShoot,
          audioShortShoot);
COMPONENT(Boss29_3HandTargetMovement, Component, rb, speed, rotateSpeed, SetRun, targetPos);

// The boss

void Boss29Script::Validate(Validator& validator) const {
  Boss28::Validate(validator);
  validator.Require(difficultBoss.size() >= 3, "boss 29 takes its mode from at least three thresholds");
  Ref<Node> arm = skeletonAnimationHand ? skeletonAnimationHand->Parent() : nullptr;
  validator.Require(arm && arm->Parent() && arm->Parent()->Name() == "Hand29",
                    "boss 29's hand skeleton lies two levels under \"Hand29\", which its death hides");
}

// With thresholds 0, 3 and 6, counts up to 2 give mode 1, 3 to 5 give mode 2, and 6 upwards mode
// 3. The first threshold is not read here.
int Boss29Script::GetMode() const {
  if (difficultBoss.size() < 3) return 1;
  if (atkCount >= difficultBoss[2]) return 3;
  return atkCount < difficultBoss[1] ? 1 : 2;
}

void Boss29Script::OnFirstFrame() {
  Boss28::OnFirstFrame();
  if (bossCrack29) bossCrack29->Init();
}

void Boss29Script::TakeDamage(float dame, bool directDam) {
  Boss28::TakeDamage(dame, directDam);
  // Runs after the base has taken the damage, so the percentage is of the health that is left. The
  // test of HP avoids a division by zero.
  if (bossCrack29 && HP > 0) bossCrack29->UpdateStatus(currentHP * 100 / HP);
}

void Boss29Script::CallActionAttack() {
  // Counted before the base starts the attack, so GetMode already includes it.
  ++atkCount;
  Boss28::CallActionAttack();
}

void Boss29Script::HurtEffect2() {
  hurtTweener2.Kill();
  hurtTweener2 = FlashRed(skeletonAnimationHand);
}

void Boss29Script::OnBossDeath() {
  if (EnemiesContain::Instance) EnemiesContain::Instance->KillAll();
  Ref<Node> arm = skeletonAnimationHand ? skeletonAnimationHand->Parent() : nullptr;
  // The name is tested so that, under a different hierarchy, no other node is hidden by mistake.
  if (arm && arm->Parent() && arm->Parent()->Name() == "Hand29") arm->Parent()->SetActive(false);
  Boss28::OnBossDeath();
}

// The arm

namespace {

// One mode's settings: `low` for the pattern after a short strike, the rest for the fans after a
// long one.
struct ArmMode {
  int low, high, highWays;
  float between, turn;  // degrees
};

// Rows for modes 1 to 3. In each, `highWays` times `between` is 360, so a fan goes all the way
// round, and `turn` is half of `between`, so the next fan passes through the gaps of the last.
// Change these together.
constexpr ArmMode kArmModes[] = {{3, 24, 8, 45, 22.5f}, {4, 30, 10, 36, 18}, {5, 36, 12, 30, 15}};

Vec3 ShipPosition() { return PlayerContainer::Instance ? PlayerContainer::Instance->Position() : Vec3(0); }

}  // namespace

void Boss29_3HandMovement::Validate(Validator& validator) const {
  validator.Require(beginSize >= 1 && bodyParts.size() == 1, "the arm has its leading segment, and beginSize from 1");
  validator.Require(bool(bodyPrefab) && bool(targetMovement) && bool(trelShotHigh1) && bool(trelShotLow),
                    "the arm needs its segment, its target and both patterns");
  if (handAnim && handAnim->data) {
    for (const char* name : {"1", "2", "4"}) {
      validator.Require(handAnim->data->HasAnimation(name), fmt::format("the hand has no animation \"{}\"", name));
    }
  }
}

void Boss29_3HandMovement::OnCreate() {
  SetLocalRotation(RotationZ(270));
  for (int i = 0; i < beginSize - 1; ++i) {
    int layer = -i;
    Ref last = bodyParts.back();
    // Made inactive, so the copies stay hidden until BeginAttack shows them.
    Ref part = Instantiate(
        bodyPrefab,
        {.parent = GetNode(), .position = last->Position(), .rotation = last->Rotation(), .inactive = true});
    part->SetName(std::to_string(layer));
    if (Ref picture = part->GetInChildren<SpriteRenderer>(Among::All)) picture->order = layer;
    // The copies start piled on the leading segment, and the arm unrolls from one point when it
    // first flies.
    part->SetPosition(bodyParts.front()->Position());
    bodyParts.push_back(part);
  }
}

void Boss29_3HandMovement::BeginAttack() {
  isShootDone = isWaitShoot = false;
  // Starting this before the patterns are set does no harm, as no shot comes until the first
  // flight has ended.
  Start(Strikes());
  ShowSegments(0, true);
  if (PlayerContainer::Instance) trelShotLow->_TargetTransform = PlayerContainer::Instance->GetNode();
  const ArmMode& mode = kArmModes[std::clamp(boss29->GetMode(), 1, 3) - 1];
  trelShotLow->_BulletNum = trelShotLow->_WayNum = mode.low;
  trelShotHigh1->_BulletNum = mode.high;
  trelShotHigh1->_WayNum = mode.highWays;
  trelShotHigh1->_BetweenAngle = mode.between;
  centerAngleShotHigh = mode.turn;
}

// From a random start, short and long strikes take turns; each waits for the one before to be back.
Routine Boss29_3HandMovement::Strikes() {
  // Even values are long strikes: a start at 0 gives short, long, short, and a start at 1 gives
  // long, short, long.
  int x = Random::Range(0, 2);
  for (int strike = 0; strike < atkCount; ++strike) {
    ++x;
    isWaitShoot = true;
    Strike(/*isLong=*/x % 2 == 0);
    co_await Seconds(0.3f);
    roster::PlayShot(audioHand);
    co_await Until([this] { return !isWaitShoot; });
  }
  targetMovement->TweenTurn(Vec3(0, 0, -90), 0.2f, Pose::LocalEuler);
  co_await Seconds(0.5f);
  // Starts at 1 so that the leading segment stays in view between attacks.
  ShowSegments(1, false);
  isShootDone = true;
}

void Boss29_3HandMovement::Strike(bool isLong) {
  minDistance = 0.5f;
  isRight = Random::Range(0, 2) == 1;
  float side = isRight ? 1.f : -1.f;
  if (isLong) {
    Fly(Vec3(2.5f * side, 0, 0), ShipPosition(), timeAtkLong).OnComplete({this, [this] { Start(AfterLong()); }});
  } else {
    Vec3 bend(2.75f * side, 1, 0);
    // A short strike stops halfway between its bend and the ship: with the bend at (2.75, 1) and
    // the ship at (0, -4), it ends at (1.375, -1.5). The ship's place is read once, so the arm
    // does not follow it in flight.
    Vec3 end = (bend + ShipPosition()) / 2.f;
    Fly(bend, Vec3(end.x, end.y, 0), timeAtkShort).OnComplete({this, [this] { Start(AfterShort()); }});
  }
}

Tween Boss29_3HandMovement::Fly(Vec3 bend, Vec3 end, float seconds) {
  return targetMovement->TweenPath({Position(), bend, end}, seconds, {.type = PathType::CatmullRom, .facing = 0})
      .SetEase(Ease::Linear)
      .Delay(0.5f)
      .OnUpdate({this, [this] { Follow(false); }});
}

// Two fans from a random angle, each followed by one turned further, and then back.
Routine Boss29_3HandMovement::AfterLong() {
  handAnim->SetAnimation(0, "2", /*loop=*/true);
  for (int volley = 1; volley <= 4; ++volley) {
    co_await Seconds(volley == 1 ? 0.3f : 0.5f);
    if (volley % 2) {
      // Odd volleys draw a fresh angle from 0 to 44 and even ones add the turn: in mode 1, a draw
      // of 10 is followed by 32.5.
      trelShotHigh1->_CenterAngle = static_cast<float>(Random::Range(0, 45));
    } else {
      trelShotHigh1->_CenterAngle += centerAngleShotHigh;
    }
    roster::PlayShot(audioLongShoot);
    trelShotHigh1->Shot();
  }
  co_await Seconds(0.7f);
  co_await Return();
}

Routine Boss29_3HandMovement::AfterShort() {
  handAnim->SetAnimation(0, "4", /*loop=*/false);
  // Turned once, before the pause, so a ship that moves in those 0.3 s is not tracked by the hand.
  TrelUtil::LookAt2D(targetMovement, Vec2(ShipPosition()));
  co_await Seconds(0.3f);
  roster::PlayShot(audioShortShoot);
  trelShotLow->Shot();
  co_await Seconds(1.5f);
  co_await Return();
}

Routine Boss29_3HandMovement::Return() {
  minDistance = 0.02f;
  // Reversed so that Follow pulls the arm in towards its last segment. It must be reversed back
  // before `isWaitShoot` falls, since the next flight needs the leading segment first.
  std::ranges::reverse(bodyParts);
  handAnim->SetAnimation(0, "1", /*loop=*/true);
  // The tween's updates are what call Follow, so its 0.5 s is the time the arm has to close up;
  // the reset below removes any distance left.
  co_await targetMovement->TweenScale(1, 0.5f).OnUpdate({this, [this] { Follow(true); }}).Finished();
  targetMovement->TweenTurn(Vec3(0, 0, -90), 0.1f, Pose::LocalEuler);
  for (Ref part : bodyParts) part->SetLocalPosition(Vec3(0));
  std::ranges::reverse(bodyParts);
  isWaitShoot = false;
}

// Goes from front to back, so each segment chases the new place of the one before. With a frame of
// 0.02 s, a gap of 0.5, `minDistance` 0.5 and `speed` 10, `t` is 0.2; wider gaps close faster, but
// the cap of 0.5 prevents overshooting. `halfway` fixes the move at half the gap and leaves the
// turn at `t`. `minDistance` must not be 0.
void Boss29_3HandMovement::Follow(bool halfway) {
  for (size_t i = 0; i + 1 < bodyParts.size(); ++i) {
    prebBodyPart = bodyParts[i];
    curBodyPart = bodyParts[i + 1];
    dis = glm::distance(curBodyPart->Position(), prebBodyPart->Position());
    newPos = prebBodyPart->Position();
    float t = std::min(Time::Delta() * dis / minDistance * speed, 0.5f);
    curBodyPart->SetPosition(glm::mix(curBodyPart->Position(), newPos, Clamp01(halfway ? 0.5f : t)));
    curBodyPart->SetRotation(Slerp(curBodyPart->Rotation(), prebBodyPart->Rotation(), t));
  }
}

void Boss29_3HandMovement::ShowSegments(int from, bool shown) {
  for (int i = from; i < beginSize && i < std::ssize(bodyParts); ++i) bodyParts[i]->SetActive(shown);
}

// The steering body

void Boss29_3HandTargetMovement::OnFixedUpdate() {
  if (!SetRun || !rb) return;
  Vec2 way = Vec2(targetPos) - Vec2(rb->Position());
  // Normalizing a zero vector would give NaN, so a body already at its target gets no direction
  // and no spin.
  Vec2 d = glm::length(way) > 0 ? glm::normalize(way) : Vec2(0);
  Vec3 up = Up();
  // The cross product is 0 when the body faces its target and largest at a right angle. Facing up
  // with the target to the left it is -1, which gives a spin of +`rotateSpeed`, towards the
  // target.
  rb->spin = -(d.x * up.y - d.y * up.x) * rotateSpeed;
  rb->velocity = Vec2(up) * speed;
}
