#include "bosses/roster/boss17/boss17.h"

#include "bosses/framework/states/custom_shoot_states.h"
#include "core/developer/developer_mode.h"
#include "player/ship/player_container.h"

COMPONENT(Boss17Attack, BaseBossFSM, miniFollow);
COMPONENT(MiniRobotFollow, CustomShootBullet, robot, lineRenderer, followGreen, originPos, parent, bossAttack,
          bossController, minValue, maxValue);

namespace {

// The guns of attack `index`, if it is an attack with guns.
std::vector<Ref<BossCustomShoot>> GunsOf(const BaseBossFSM& boss, size_t index) {
  std::vector<Ref<BossCustomShoot>> guns;
  if (index >= boss.listActionAttackState.size()) return guns;
  if (auto* state = dynamic_cast<BossCustomShootStateA*>(boss.listActionAttackState[index].Pointer())) {
    for (const CustomAttackConfigA& config : state->listCustomAttackConfigA) guns.push_back(config.customShoot);
  }
  return guns;
}

Vec2 TopRight() { return Camera::ViewportToWorld({1, 1}); }

}  // namespace

// The choice

void Boss17Attack::Validate(Validator& validator) const {
  BaseBossFSM::Validate(validator);
  validator.Require(listActionAttackState.size() >= 3, "it needs three attacks or more");
  auto formation = GunsOf(*this, kFormation);
  validator.Require(
      std::ranges::any_of(formation, [](auto gun) { return bool(dynamic_cast<MiniRobotFollow*>(gun.Pointer())); }),
      "attack 2 fires the formation");
  auto plain = GunsOf(*this, kPlainGun);
  validator.Require(!plain.empty() && std::ranges::all_of(plain,
                                                          [](auto gun) {
                                                            return dynamic_cast<CustomShootBullet*>(gun.Pointer()) &&
                                                                   !dynamic_cast<MiniRobotFollow*>(gun.Pointer());
                                                          }),
                    "attack 0 is a plain gun, for the time that the formation is out");
  validator.Require(miniFollow && miniFollow->Get<MiniRobotFollow>(), "miniFollow carries the formation");
}

void Boss17Attack::CallActionAttack() {
  int index = kPlainGun;
  if (canRandom) {
    index = GetRandomBullet();
    if (index == kFormation) canRandom = false;
  }
  CallActionAttack(index);
}

int Boss17Attack::GetRandomBullet() {
  int pick = GetRandomActionIndex();
  if (++countAction < 2) return pick;
  countAction = 0;
  int last = static_cast<int>(listActionAttackState.size()) - 1;
  if (--nextFixedAction < 0) nextFixedAction = last;
  return nextFixedAction;
}

// The formation comes back under the hull and hides, which ends its course.
void Boss17Attack::OnBossDeath() {
  miniFollow->SetParent(GetNode(), Keep::World);
  miniFollow->SetActive(false);
  BaseBossFSM::OnBossDeath();
}

// The formation

void MiniRobotFollow::Validate(Validator& validator) const {
  validator.Require(robot.size() == kRobots, "the formation has four robots");
  validator.Require(lineRenderer->points.size() == 5, "the line runs round the four robots and back");
  validator.Require(parent && bossAttack && bossController, "the formation knows its place and its boss");
  validator.Require(followGreen->lineRenderer == lineRenderer, "the green frame draws the same line");
}

void MiniRobotFollow::OnEnable() { _currentSize = lineRenderer->line.width; }

void MiniRobotFollow::OnUpdate() {
  if (isFollow) DrawLine();
  if (isDeveloperTool && Input::KeyWentDown("S")) StopShoot();
}

void MiniRobotFollow::DrawLine() {
  constexpr int kOrder[] = {3, 1, 2, 0, 3};
  for (int i = 0; i < 5; ++i) lineRenderer->points[i] = robot[kOrder[i]]->LocalPosition();
}

void MiniRobotFollow::Shoot() {
  isShooting = true;
  disposable.Begin(this).Start(Formation());
}

// Only the gun's flag: the formation, once out, finishes its course.
void MiniRobotFollow::StopShoot() { isShooting = false; }

Routine MiniRobotFollow::Formation() {
  count = 0;
  lineRenderer->line.width = 0;
  KillTweens(GetNode());  // the frame's idle spin, which would fight the turn
  co_await TweenPose(Pose::LocalEuler, Vec3(0), 1).Finished();
  bossAttack->canRandom = false;
  followGreen->isTakeDamage = false;
  KillTweens(GetNode());
  SetParent(nullptr, Keep::World);
  for (Ref one : robot) originPos.push_back(one->LocalPosition());
  followGreen->isShoot = false;
  co_await CornerRun();
  co_await Encircle();
}

// Each robot in turn to a corner of the field; then the frame burns.
Routine MiniRobotFollow::CornerRun() {
  Vec2 corner = TopRight() - Vec2(0.3f);
  const Vec2 targets[] = {corner, -corner, {corner.x, -corner.y}, {-corner.x, corner.y}};
  for (int i = 0; i < kRobots; ++i) {
    co_await robot[i]->TweenMove(Vec3(targets[i], 0), 1).SetEase(Ease::InOutBack).Finished();
  }
  followGreen->isTakeDamage = true;
  isFollow = true;
  TweenField(lineRenderer, lineRenderer->line.width, 0.5f, 1);
}

// Round the ship, along the sides of the field; then a shake a second from each robot, six each.
Routine MiniRobotFollow::Encircle() {
  movingList.clear();
  if (!PlayerContainer::Instance) co_return;
  Vec2 edge = TopRight(), ship = PlayerContainer::Instance->Position();
  float r[8];
  for (int i = 0; i < 8; ++i) r[i] = i % 2 ? Random::Range(1.f, 2.5f) : Random::Range(0.25f, 1.2f);
  movingList = {{edge.x - r[0], ship.y + r[1], 0},
                {r[6] - edge.x, ship.y - r[7], 0},
                {edge.x - r[4], ship.y - r[5], 0},
                {r[2] - edge.x, ship.y + r[3], 0}};
  for (Vec3& target : movingList) {
    if (target.y <= -edge.y) target.y = 0.2f - edge.y;
    if (target.x <= -edge.x) target.x = 0.1f - edge.x;
    if (target.x >= edge.x) target.x = edge.x - 0.1f;
  }
  Tween last;
  for (int i = 0; i < kRobots; ++i) last = robot[i]->TweenMove(movingList[i], 5).SetEase(Ease::InOutBack);
  co_await last.Finished();
  // Each robot's ticker fires at once and then every second; they all arrive together.
  for (int tick = 0; tick < 6; ++tick) {
    if (tick > 0) co_await Seconds(1);
    for (int i = 0; i < kRobots && count < kShakes; ++i) Shake();
  }
  followGreen->isTakeDamage = false;
  co_await Return();
}

// Every robot that stays within the field jumps by a random step.
void MiniRobotFollow::Shake() {
  Vec2 edge = glm::abs(TopRight());
  for (Ref one : robot) {
    float x = Random::Range(minValue, maxValue), y = Random::Range(minValue, maxValue);
    Vec3 target = one->LocalPosition() + Vec3(x, y, 0);
    if (target.x <= edge.x && target.y <= edge.y) one->TweenLocalMove(target, 2).SetEase(Ease::InOutBack);
  }
  ++count;
}

// The hull holds still while the robots go home one by one; the frame then rides home and spins again.
Routine MiniRobotFollow::Return() {
  bossController->SetEnabled(false);
  TweenField(lineRenderer, lineRenderer->line.width, 0.f, 1);
  co_await Seconds(2);
  for (int i = 0; i < kRobots; ++i) {
    co_await robot[i]->TweenLocalMove(originPos[i], 1).SetEase(Ease::InOutBack).Finished();
  }
  SetParent(parent, Keep::World);
  bossAttack->canRandom = true;
  followGreen->isShoot = true;
  followGreen->StopRotation(false);
  isFollow = false;
  co_await TweenLocalMove(Vec3(0), 1).Finished();
  bossController->SetEnabled(true);
  followGreen->isTakeDamage = true;
}
