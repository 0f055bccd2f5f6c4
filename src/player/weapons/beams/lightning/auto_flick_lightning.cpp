/*
 * Draws a bolt between two nodes and strikes once along it. `Shoot` and `FakeShoot` only store the
 * ends and the times; `OnUpdate` waits for the start time, casts the ray, and redraws the shape
 * until the end time. Because the nodes are read anew each frame, the bolt follows them as they
 * move.
 */
#include "player/weapons/beams/lightning/auto_flick_lightning.h"

COMPONENT(AutoFlickLightning, RayBeam, Generations, ChaosFactor, cells, AnimationMode);

namespace {

constexpr Vec2 kFakeEndPos{0, 4};
constexpr float kStrikeReach = 100;

}  // namespace

void AutoFlickLightning::Validate(Validator& validator) const {
  RayBeam::Validate(validator);
  // The number of points doubles with each generation: 6 make 65 points, 8 make 257.
  validator.Require(Generations >= 0 && Generations <= 8, "Generations is from 0 to 8");
  validator.Require(!line || !line->local, "its line is drawn in the world");
}

void AutoFlickLightning::OnEnable() {
  RayBeam::OnEnable();
  isShooting = false;
  // An end time of 0 keeps a reused bolt hidden until its next shot.
  disappearTime = 0;
  RandomGenerator.seed(static_cast<unsigned>(line->Serial() + Time::Frame() + std::hash<std::string>()(Name())));
}

void AutoFlickLightning::Shoot(Ref<Node> start, Ref<Node> end, Vec2 offset, float timeToShoot, float timeToDisappear) {
  startTransform = start;
  endTransform = end;
  offsetShip = offset;
  shootingTime = timeToShoot;
  disappearTime = timeToDisappear;
  isShooting = true;
  isFakeShoot = false;
}

void AutoFlickLightning::FakeShoot(Ref<Node> start, float timeToShoot, float timeToDisappear) {
  Shoot(start, start, Vec2(0), timeToShoot, timeToDisappear);
  // These two must come after `Shoot`, which sets them the other way round. With no strike
  // pending, no ray is cast.
  isShooting = false;
  isFakeShoot = true;
}

void AutoFlickLightning::OnUpdate() {
  if (Time::Delta() == 0) return;
  if (!startTransform || !endTransform || Time::Now() <= shootingTime) return ActiveLaze(false);
  Vec2 start = Vec2(startTransform->Position()) + offsetShip;
  Vec2 end = Vec2(endTransform->Position()) + (isFakeShoot ? kFakeEndPos : Vec2(0));
  if (std::exchange(isShooting, false)) {
    // The ray runs on past the target, and whatever stands in between takes the strike instead. It
    // comes before the visibility test, so a frame that skips the whole showing time still
    // strikes.
    InteractHitObject(Physics::CastRay(start, Normalized(end - start), kStrikeReach, layermask));
  }
  bool isVisible = Time::Now() < disappearTime;
  ActiveLaze(isVisible);
  if (!isVisible) return;
  Trigger(start, end);
  if (!head) return;
  head->SetPosition(end);
  head->SetActive(true);
}

// Each pass pushes the middle of every piece sideways, by up to half of what the pass before might.
void AutoFlickLightning::Trigger(Vec2 start, Vec2 end) {
  std::vector<Vec2>& points = line->points;
  size_t pieces = size_t{1} << Generations;
  points.resize(pieces + 1);
  points.front() = start;
  points.back() = end;
  float limit = glm::distance(start, end) * ChaosFactor;
  // From coarse to fine, so both ends of a piece are set before its middle. With 4 pieces, point 2
  // comes first, then 1 and 3. A bolt 4 long with `ChaosFactor` 0.15 strays by up to 0.6, then
  // 0.3.
  for (size_t span = pieces; span > 1; span /= 2, limit /= 2) {
    for (size_t i = 0; i < pieces; i += span) {
      Vec2 from = points[i], to = points[i + span], along = Normalized(to - from);
      float shift = std::uniform_real_distribution(-limit, limit)(RandomGenerator);
      points[i + span / 2] = (from + to) / 2.f + Vec2(-along.y, along.x) * shift;
    }
  }
  if (!cells.empty()) line->line.sprite = cells[NextCell()];
}

int AutoFlickLightning::NextCell() {
  int count = static_cast<int>(cells.size());
  if (count == 1) return 0;
  int step = drawings++;
  switch (AnimationMode) {
    case LightningBoltAnimationMode::None:
      return 0;
    case LightningBoltAnimationMode::Random:
      return static_cast<int>(RandomGenerator() % count);
    case LightningBoltAnimationMode::Loop:
      return step % count;
    case LightningBoltAnimationMode::PingPong:
      // Four cells run 0, 1, 2, 3, 2, 1, 0; the half rounds to the nearest cell.
      return static_cast<int>(PingPong(step, count - 1) + 0.5f);
  }
  return 0;
}
