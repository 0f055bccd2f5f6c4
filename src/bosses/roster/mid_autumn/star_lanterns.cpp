/*
 * Runs two attacks of the mid-autumn boss that go on by themselves once started. Enabling the star
 * group places the warnings and then the stars behind them; Shoot shows them all, and a second
 * later the stars fly in, lock the boss's picks and start their own ticks. A star that goes off
 * asks the group whether it was the last, and the last one unlocks the boss and sends it back to
 * idling. The orange line repeats aim, blinking warning and beam, joined by the rotation stored at
 * the aim.
 */
#include "bosses/roster/mid_autumn/star_lanterns.h"

#include "core/patterns/simple_pool.h"
#include "player/ship/player_container.h"

COMPONENT(AutunmStarGroup, Component, starGroupFirst, starGroupSecond, warlingLeft, warlingRight, min1, max1, min2,
          max2, min3, max3, maxX, starHealth, autumnFesival);
COMPONENT(StarHealth, Component, Health, fxExplosion, _animation, idle, attack, shootBullet, autunm);
COMPONENT(OrangeLineAutunm, Component, skeletonAnimation, fire, aleart, bullet, polygon, effect);

// The star group

void AutunmStarGroup::Validate(Validator& validator) const {
  validator.Require(starGroupFirst.size() == kStars && starGroupSecond.size() == kStars &&
                        warlingLeft.size() == kStars && warlingRight.size() == kStars,
                    "three stars a side, each with its warning");
  validator.Require(starHealth.size() == 2 * kStars, "the six stars' health");
}

void AutunmStarGroup::InitScreenSize() {
  // Viewport (1, 1) is the top right corner, and the left edge is taken as -screenSize.x, so the
  // field must be centred on x = 0. minX gets the right edge as well.
  screenSize = ToVec3(Camera::ViewportToWorld({1, 1}), 0);
  minX = screenSize.x;
}

void AutunmStarGroup::OnCreate() {
  InitScreenSize();
  // didShoot is still false here, so the stars' OnDisable does not take this for a group shot
  // down.
  ActiveAll(false);
  leftPos.clear();
  RighPos.clear();
  for (Ref star : starGroupFirst) leftPos.push_back(star->Position());
  for (Ref star : starGroupSecond) RighPos.push_back(star->Position());
}

void AutunmStarGroup::OnFirstFrame() { SetParent(nullptr, Keep::World); }

void AutunmStarGroup::ActiveAll(bool active) {
  for (const auto* list : {&starGroupFirst, &starGroupSecond, &warlingLeft, &warlingRight}) {
    for (Ref node : *list) node->SetActive(active);
  }
}

Vec2 AutunmStarGroup::Band(int index) const {
  const Vec2 bands[] = {{min1, max1}, {min2, max2}, {min3, max3}};
  return bands[index];
}

void AutunmStarGroup::SetSignal() {
  for (int k = 0; k < kStars; ++k) {
    Vec2 band = Band(k);
    warlingLeft[k]->SetPosition(Vec3(-screenSize.x, Random::Range(band.x, band.y), 0));
    warlingRight[k]->SetPosition(Vec3(screenSize.x, Random::Range(band.x, band.y), 0));
  }
}

// Just outside the field, each at its warning's height.
void AutunmStarGroup::SetPosition() {
  // Needs the heights that SetSignal has just drawn. With a right edge of 3 the stars wait at x =
  // -4 and 4.
  for (int k = 0; k < kStars; ++k) {
    starGroupFirst[k]->SetPosition(Vec3(-1 - screenSize.x, warlingLeft[k]->Position().y, 0));
    starGroupSecond[k]->SetPosition(Vec3(screenSize.x + 1, warlingRight[k]->Position().y, 0));
  }
}

void AutunmStarGroup::Shoot() {
  didShoot = true;
  GetNode()->SetPosition(Vec3(-1.3f, 1.12f, 0));
  ActiveAll(true);
  AppearLantern();
}

void AutunmStarGroup::AppearLantern() { disposable.Begin(this).Start(Appear()); }

// The warnings go, and the stars fly in from the sides.
Routine AutunmStarGroup::Appear() {
  co_await Seconds(1);
  for (Ref warning : warlingLeft) warning->SetActive(false);
  for (Ref warning : warlingRight) warning->SetActive(false);
  for (Ref star : starGroupFirst) {
    // With minX 3 and maxX 0 the left stars stop between -2.5 and -0.5, the right ones between 0.5
    // and 2.5; InOutBack swings past the stop and comes back.
    star->TweenAxis(Pose::Position, Axis::X, Random::Range(0.5f - minX, maxX - 0.5f), Random::Range(0.3f, 1.f))
        .SetEase(Ease::InOutBack);
  }
  for (Ref star : starGroupSecond) {
    star->TweenAxis(Pose::Position, Axis::X, Random::Range(minX - 0.5f, maxX + 0.5f), Random::Range(0.3f, 1.f))
        .SetEase(Ease::InOutBack);
  }
  // The flights are not awaited, but they last 1 s at most and a shot needs 2 s of wind-up.
  ShootingStar();
}

void AutunmStarGroup::ShootingStar() {
  for (Ref star : starHealth) star->Shoot();
}

bool AutunmStarGroup::CheckAllLanternDeactive() const {
  auto down = [](const std::vector<Ref<Node>>& stars) {
    // Asks for the star's own flag, so switching off the whole group, which leaves those flags
    // set, does not count as shooting the stars down.
    return std::ranges::none_of(stars, [](Ref<Node> star) { return star->IsActiveSelf(); });
  };
  return didShoot && down(starGroupFirst) && down(starGroupSecond) && autumnFesival;
}

void AutunmStarGroup::SetDefault() {
  didShoot = false;
  autumnFesival->LockRandomBullet = false;
  autumnFesival->shootingLantern = false;
  LanternMoveDefault();
  for (Ref star : starHealth) {
    if (star->timesTrigger == 0 && star->shootBullet) star->shootBullet->StopShoot();
  }
  autumnFesival->MoveDefault();
}

void AutunmStarGroup::LanternMoveDefault() {
  for (size_t i = 0; i < starGroupFirst.size(); ++i) starGroupFirst[i]->SetPosition(leftPos[i]);
  for (size_t i = 0; i < starGroupSecond.size(); ++i) starGroupSecond[i]->SetPosition(RighPos[i]);
}

// A star

void StarHealth::Shoot() {
  autunm->autumnFesival->LockRandomBullet = true;
  disposable.Begin(this).Every(NextFrame(), Seconds(2), {this, &StarHealth::Tick}, 1000);
}

void StarHealth::Tick() {
  ++count;
  RandomShooting();
}

// One chance in four: it winds up, fires after two seconds, and settles again half a second later.
void StarHealth::RandomShooting() {
  if (!shootBullet) return;
  random = Random::Range(0, 4);
  if (random != 2) return;
  _animation->SetAnimation(0, attack, /*loop=*/true);
  // A shot takes 2.5 s and ticks come every 2 s, so a new wind-up can be drawn while the last shot
  // still runs; both share disposableShoot.
  disposableShoot.Begin(this).Start(Fire());
}

Routine StarHealth::Fire() {
  co_await Seconds(2);
  shootBullet->Shoot();
  co_await Seconds(0.5f);
  _animation->SetAnimation(0, idle, /*loop=*/true);
  shootBullet->StopShoot();
}

void StarHealth::TakeDamage(float dame, bool) {
  timesTrigger -= dame;
  // Health 10 and hits of 4 leave 6, 2 and -2, so the third brings it down. Switching it off runs
  // OnDisable, which may end the whole attack.
  if (timesTrigger > 0) return;
  if (fxExplosion) SimplePool::Spawn(fxExplosion, Position());
  SetActive(false);
}

void StarHealth::OnDisable() {
  if (autunm && autunm->CheckAllLanternDeactive()) autunm->SetDefault();
  if (_animation) _animation->SetAnimation(0, idle, /*loop=*/true);
}

// The orange line

void OrangeLineAutunm::Validate(Validator& validator) const {
  validator.Require(bullet->Get<PolygonCollider>() == polygon, "the beam's polygon is what hurts");
  validator.Require(skeletonAnimation->data->HasAnimation(fire), "the line has its fire animation");
}

void OrangeLineAutunm::OnFirstFrame() {
  if (PlayerContainer::Instance) target = PlayerContainer::Instance->GetNode();
}

// Four aims, 2.1 s apart.
void OrangeLineAutunm::Shoot() {
  disposable.Begin(this).Every(NextFrame(), Seconds(2.1f), {this, &OrangeLineAutunm::Aim}, 4);
}

// The third and the fourth each begin a clean-up.
void OrangeLineAutunm::Aim() {
  ++index;
  SetupTarget(true);
  // Clean-ups begun at 4.2 s and 6.3 s act at 6.5 s and 8.6 s. The fourth beam comes at about 7.1
  // s, after the first clean-up, and needs the second to put it out.
  if (index > 2) RunFor(this, DeactiveAll());
}

void OrangeLineAutunm::SetupTarget(bool issingal) {
  if (issingal) {
    if (!target) return;
    polygon->SetEnabled(false);
    Vec2 d = Vec2(target->Position()) - Vec2(Position());
    // The warning's down axis points at the ship. The beam takes this rotation about 0.8 s later,
    // however far the ship has moved.
    aleart->SetUp(-d);
    quaternion = aleart->Rotation();
    disposableShoot.Begin(this).Start(BlinkAlear());
    return;
  }
  effect->SetActive(true);
  polygon->SetEnabled(true);
  bullet->SetActive(true);
  skeletonAnimation->SetAnimation(0, fire, /*loop=*/false);
  SetRotation(quaternion);
}

// Seven blinks, and the beam goes where the aim was taken.
Routine OrangeLineAutunm::BlinkAlear() {
  for (int tick = 0; tick < 7; ++tick) {
    co_await (tick == 0 ? NextFrame() : Seconds(0.12f - 0.065f));
    aleart->SetActive(true);
    co_await Seconds(0.065f);
    aleart->SetActive(false);
  }
  SetupTarget(false);
}

Routine OrangeLineAutunm::DeactiveAll() {
  co_await Seconds(2.3f);
  effect->SetActive(false);
  polygon->SetEnabled(false);
  disposable.End();
  index = 0;
}

void OrangeLineAutunm::StopShoot() {
  OnDisable();
  disposableShoot.End();
}

// Switched off, it lets a blink that has begun run out.
void OrangeLineAutunm::OnDisable() {
  polygon->SetEnabled(false);
  bullet->SetActive(false);
  effect->SetActive(false);
  aleart->SetActive(false);
  disposable.End();
  // The next salvo must count from 0: left at 4, its first aim would already begin a clean-up.
  index = 0;
}
