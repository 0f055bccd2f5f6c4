/*
 * Chooses targets for a chain of lightning and gives each link's bolt its two ends and its times.
 * `Shoot` checks the wait, asks `FindTargets` for an `Aim`, and schedules all bolts at once; each
 * then appears and strikes by itself. The bolts are the beams that the base class hung on the
 * ship, one for each link, and are used again by every shot. Targets are looked up afresh each
 * time and are not kept between shots.
 */
#include "player/weapons/beams/lightning/auto_target_flick_lazer.h"

#include "core/constants/value_manager.h"
#include "core/root/context.h"
#include "core/root/game_utils.h"
#include "level/flow/gameplay_controller.h"
#include "level/showers/rock_attack_controller.h"
#include "level/waves/boss_container.h"
#include "level/waves/enemies_contain.h"
#include "player/ship/main_character_controller.h"
#include "player/weapons/beams/lightning/auto_flick_lightning.h"

RECORD(AutoTargetFlickLazer2, BaseLazerWeapon, angleCanShoot, sideLazer, lazerProps, chainTime, chainDelay,
       sizeLazerChain, offsetShip);

namespace {

using namespace ValueManager::TagManager;
using Nodes = std::vector<Ref<Node>>;

constexpr Bounds kField{{-2.8f, -4.5f}, {2.8f, 5}};  // where a chain may go
constexpr float kSideOverlap = 0.5f;                 // how far a side's band reaches past the middle
constexpr float kFirstMargin = 0.4f;                 // how far ahead of the ship a first target must be
constexpr char kGroupTag[] = "EnemyBullet";          // among the enemies, a holder of several

// Children that are switched off do not count, so a holder full of them is as good as empty. So is
// a missing parent.
Nodes ActiveChildren(Ref<SceneObject> parent) {
  Nodes children = parent ? parent->Children() : Nodes();
  std::erase_if(children, [](Ref<Node> child) { return !child->IsActive(); });
  return children;
}

/// Of those that pass; the earlier one wins a tie.
Ref<Node> Nearest(const Nodes& nodes, Vec2 to, auto passes) {
  Ref<Node> nearest;
  float best = INFINITY;
  for (Ref node : nodes) {
    float distance = glm::distance(Vec2(node->Position()), to);
    // Starting from infinity, the first node that passes is always taken. The distance is compared
    // first, so `passes` runs only for nodes that could win.
    if (distance >= best || !passes(node)) continue;
    best = distance;
    nearest = node;
  }
  return nearest;
}

}  // namespace

void AutoTargetFlickLazer2::Validate(Validator& validator) const {
  BaseLazerWeapon::Validate(validator);
  validator.Require(!lazerPrefab || lazerPrefab.Root()->Get<AutoFlickLightning>(),
                    "its bolt must be an AutoFlickLightning");
  // Link number `chainTime` strikes at `chainTime * chainDelay`: 3 links at 0.2 need a `tickRate`
  // above 0.6.
  validator.Require(chainTime >= 0 && chainTime * chainDelay < tickRate,
                    "the last link must strike before the next shot takes its bolt");
}

void AutoTargetFlickLazer2::SetUpBeam(BaseLazerBehaviour& beam, int index) const {
  beam.Resize(index == 0 ? lazerProps.front().size : sizeLazerChain);
}

float AutoTargetFlickLazer2::BeamDamage(const MainCharacterController& ship) const {
  // Not divided by the number of links, so every link carries as much as the first bolt.
  return ship.MainDamage() / ship.GetCurrentLaneBulletShooting();
}

void AutoTargetFlickLazer2::InitWeapon(Ref<Node> ship, bool isClone) {
  BaseLazerWeapon::InitWeapon(ship, isClone);
  shipTrans = ship;
}

bool AutoTargetFlickLazer2::Shoot(Ref<Node>, bool) {
  float now = Time::Now();
  if (lazers.empty() || !shipTrans || now <= _timeSinceLastShoot + tickRate * Context::firerate) return false;
  // The wait starts even when no target is found, so the next search is a full delay away.
  _timeSinceLastShoot = now;
  auto bolt = [&](size_t i) { return lazers[i]->Get<AutoFlickLightning>(); };
  if (Scene::Name() == GameUtils::SceneName::HOME_SCENE) {
    bolt(0)->FakeShoot(shipTrans, now, now + 1);
    return true;
  }
  Aim aim = FindTargets();
  // There may be more boss targets than bolts; those beyond the last bolt are left out.
  for (size_t i = 0; i < std::min(aim.listTarget.size(), lazers.size()); ++i) {
    int beats = i == 0 && aim.isShootingBoss ? 1 : aim.beats;
    // Each link starts where the one before ended. Three targets at 0.2 appear after 0, 0.2 and
    // 0.4 seconds and, with 3 beats, vanish together at 0.6. Against a boss the first bolt is gone
    // after one beat.
    bolt(i)->Shoot(i == 0 ? shipTrans : aim.listTarget[i - 1], aim.listTarget[i], offsetShip, now + chainDelay * i,
                   now + chainDelay * beats);
  }
  return false;
}

AutoTargetFlickLazer2::Aim AutoTargetFlickLazer2::FindTargets() const {
  Ref level = GameplayController::Instance;
  if (!level) return {};
  Nodes inPlay = ActiveChildren(EnemiesContain::Instance->EnemyActive);
  if (inPlay.empty()) {
    Nodes rocks = ActiveChildren(level->rockAttackController);
    return rocks.empty() ? FindBosses() : FindAmong(rocks);
  }
  Nodes enemies;
  for (Ref node : inPlay) {
    bool isGroup = node->Tag() == kGroupTag;
    if (isGroup && node->Position().y < shipTrans->Position().y + kFirstMargin) return FindBosses();
    for (Ref enemy : isGroup ? ActiveChildren(node) : Nodes{node}) {
      if (enemy->Tag() == TAG_ENEMY) enemies.push_back(enemy);
    }
  }
  // Enemies that are all out of reach give an empty aim; the rocks are not tried instead.
  return FindAmong(enemies);
}

bool AutoTargetFlickLazer2::IsAhead(Vec2 point, float margin) const {
  Vec2 way = point - Vec2(shipTrans->Position());
  // The cone is measured from straight up, half to each side: with 90 degrees, a point 1 across
  // and 2 up (27 degrees) passes, and 2 across and 1 up (63) does not.
  return std::abs(point.x) <= kField.max.x && point.y <= kField.max.y && way.y >= margin &&
         AngleBetween(ToVec3(way), Vec3(0, 1, 0)) <= angleCanShoot / 2;
}

AutoTargetFlickLazer2::Aim AutoTargetFlickLazer2::FindAmong(const Nodes& candidates) const {
  Ref target = Nearest(candidates, shipTrans->Position(), [&](Ref<Node> node) {
    float x = node->Position().x;
    // Left takes x up to 0.5 and right takes x from -0.5, so both cover the strip in the middle.
    bool isInBand = sideLazer == SideLazer::Center || (sideLazer == SideLazer::Left ? x : -x) <= kSideOverlap;
    return isInBand && IsAhead(node->Position(), kFirstMargin);
  });
  Aim aim;
  while (target) {
    aim.listTarget.push_back(target);
    // Leaves with `target` still set, which is how a full chain is told from one that ran out.
    // With `chainTime` 2 it stops at three targets.
    if (std::ssize(aim.listTarget) > chainTime) break;
    // Later links ignore cone and band, so they may jump sideways or back behind the ship. Leaving
    // out targets already in the list keeps the chain from going back and forth between two.
    target = Nearest(candidates, target->Position(), [&](Ref<Node> node) {
      return kField.Contains(node->Position()) && std::ranges::count(aim.listTarget, node) == 0;
    });
  }
  // A chain that runs out of targets lingers for the link that it did not find.
  aim.beats = static_cast<int>(aim.listTarget.size()) + (target ? 0 : 1);
  return aim;
}

AutoTargetFlickLazer2::Aim AutoTargetFlickLazer2::FindBosses() const {
  Aim aim{.isShootingBoss = true};
  for (Ref boss : ActiveChildren(BossContainer::Instance)) {
    bool isWhole = boss->Tag() == TAG_ENEMYBOSS;
    // A child with the boss tag is one target; any other is taken as a holder whose tagged
    // children are the targets. They are struck in the order they are stored, not by distance.
    for (Ref part : isWhole ? Nodes{boss} : ActiveChildren(boss)) {
      if (part->Tag() != TAG_ENEMYBOSS || !IsAhead(part->Position(), 0)) continue;
      // A boss without a centre point is aimed at where it stands.
      Ref<Node> center = isWhole ? boss->Find("centerPoint") : nullptr;
      aim.listTarget.push_back(!isWhole ? part : center ? center : boss);
    }
  }
  aim.beats = static_cast<int>(aim.listTarget.size());
  return aim;
}
