// The frame's corners take turns to lunge: before each lunge the frame turns a further quarter, and the lowest
// corner then (the first of them on a tie) shakes, flies at where the ship was, shows its star, and comes home.
#include "enemies/actors/follow_green_line.h"

#include "core/effects/sprite_effects.h"
#include "level/characters/heath.h"
#include "player/ship/player_container.h"

COMPONENT(FollowGreenLine, BaseBulletCustom, layerMask, BeamFrames, AnimateUV, UVTime, lineRenderer, fatherTrans,
          rotSpeed, direct, robot, canInit, isTakeDamage);
COMPONENT(GreenLineAttack, Component, frame, firstDelay, period);

namespace {

constexpr float kWide = 0.37f, kWidening = 1;  // the line's width once it is up, and seconds to get there
constexpr float kSpinSeconds = 2.5f;           // a whole turn
constexpr float kWarmUp = 5;                   // seconds before it starts up
// How a corner lunges, in seconds.
constexpr float kShake = 0.1f, kFly = 1.15f, kLinger = 0.25f, kRattle = 0.3f, kHome = 0.3f;

Tween ShakeCorner(Ref<Node> corner, float seconds) {
  return corner->TweenShake(Pose::Position, Vec3(0.1f, 0.1f, 0), seconds, /*vibrato=*/20, /*randomness=*/90);
}

}  // namespace

void FollowGreenLine::Validate(Validator& validator) const {
  BaseBulletCustom::Validate(validator);
  validator.Require(direct.size() == 4 && robot.size() == 4, "a frame has four corners and four edge ends");
  for (Ref corner : direct) validator.Require(corner->ChildCount() > 0, "each corner holds its star");
  validator.Require(lineRenderer->points.size() == 5, "the line runs round the four corners and back");
}

void FollowGreenLine::OnCreate() {
  if (!AnimateUV && !BeamFrames.empty()) lineRenderer->line.sprite = BeamFrames.front();
  initialBeamOffset = Random::Range(0.f, 5.f);
}

// Unlike other bullets it is never culled off screen.
void FollowGreenLine::OnFirstFrame() {
  for (Ref corner : direct) {
    corner->Child(0)->SetActive(false);
    homes_.push_back(corner->LocalPosition());
  }
  envalue = {0, 0, 360};
  _currentSize = lineRenderer->line.width;
  After(Seconds(kWarmUp), {this, &FollowGreenLine::Initialise});
}

void FollowGreenLine::Initialise() {
  if (!canInit) return;
  Widen();
  Spin();
  if (PlayerContainer::Instance) player = PlayerContainer::Instance->GetNode();
}

void FollowGreenLine::Widen() { TweenField(lineRenderer, lineRenderer->line.width, kWide, kWidening); }

void FollowGreenLine::Spin() {
  if (!fatherTrans) return;
  tween = fatherTrans->TweenPose(Pose::LocalEuler, envalue, kSpinSeconds)
              .SetEase(Ease::Linear)
              .Loops(kForever, Loop::Incremental);
}

void FollowGreenLine::StopRotation(bool stop) {
  if (!canInit) return;
  if (stop) return tween.Kill();
  Spin();
  Widen();
}

void FollowGreenLine::Shoot() {
  KillTweens(GetNode());
  tween.Kill();
  rotation.z += 90;
  ++timesValue;
  if (timesValue > kLunges || !player) {
    timesValue = 0;
    rotation.z = 0;
    return;
  }
  fatherTrans->TweenPose(Pose::LocalEuler, rotation, rotSpeed).OnComplete({this, [this] {
                                                                             lunges_ = Start(Lunge(LowestCorner()));
                                                                           }});
}

// Corners that a quarter turn has brought level differ by a rounding error: the first of them counts as lowest.
Ref<Node> FollowGreenLine::LowestCorner() const {
  constexpr float kLevel = 1e-3f;  // units
  float lowest = std::ranges::min(direct, {}, [](Ref<Node> corner) { return corner->Position().y; })->Position().y;
  return *std::ranges::find_if(direct, [&](Ref<Node> corner) { return corner->Position().y < lowest + kLevel; });
}

Routine FollowGreenLine::Lunge(Ref<Node> corner) {
  Vec3 home = corner->LocalPosition();
  co_await ShakeCorner(corner, kShake).Finished();
  co_await corner->TweenMove(player->Position(), kFly).SetEase(Ease::InOutBack).Finished();
  Ref star = corner->Child(0);
  star->SetActive(true);
  co_await Seconds(kLinger);
  co_await ShakeCorner(corner, kRattle).Finished();
  star->SetActive(false);
  co_await corner->TweenLocalMove(home, kHome).Finished();
  Shoot();
}

// A lunge cut short would leave its corner out in the field, so the corners go home too.
void FollowGreenLine::StopShoot() {
  KillTweens(GetNode());
  lunges_.Stop();
  for (size_t i = 0; i < direct.size(); ++i) {
    KillTweens(direct[i]);
    direct[i]->SetLocalPosition(homes_[i]);
    direct[i]->Child(0)->SetActive(false);
  }
}

void FollowGreenLine::OnUpdate() {
  if (isShoot) FollowCorners();
  if (AnimateUV) ScrollPicture(*lineRenderer, animateUVTime, UVTime, initialBeamOffset);
  if (isTakeDamage) HurtAlongEdges();
}

// The line runs corner 3, 0, 2, 1 and back to 3.
void FollowGreenLine::FollowCorners() {
  std::vector<Vec2>& points = lineRenderer->points;
  points[0] = points[4] = direct[3]->LocalPosition();
  points[1] = direct[0]->LocalPosition();
  points[2] = direct[2]->LocalPosition();
  points[3] = direct[1]->LocalPosition();
}

void FollowGreenLine::HurtAlongEdges() {
  constexpr std::pair<int, int> kEdges[] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}};
  for (auto [from, to] : kEdges) {
    RayHit hit = Physics::CastLine(robot[from]->Position(), robot[to]->Position(), layerMask);
    if (!hit) continue;
    if (Ref health = hit.collider->Get<IHeath>()) {
      health->TakeDamage(dmg, false);
      Despawn(false);
    }
  }
}

Routine GreenLineAttack::Attack() {
  co_await Seconds(firstDelay);
  while (true) {
    frame->timesValue = 0;
    frame->isShoot = true;
    frame->Shoot();
    frame->StopRotation(true);
    co_await Until([this] { return frame->timesValue == 0; });
    frame->StopShoot();
    frame->isShoot = false;
    frame->StopRotation(false);
    co_await Seconds(period);
  }
}
