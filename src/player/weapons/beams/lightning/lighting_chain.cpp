/*
 * Draws bolts that run from one object to another, and spreads them from a struck enemy to its
 * neighbours. The shared base keeps the start node, the flying flag and the line's two points:
 * `Begin` launches a bolt, `RunTowards` carries its far end on frame by frame, and `RestLine`
 * hides it. `LightingChain::Shoot` picks the neighbours and hands one to each bolt, and the chain
 * turns itself off in the first update that finds no bolt flying.
 */
#include "player/weapons/beams/lightning/lighting_chain.h"

#include "level/characters/base_character.h"
#include "level/effects/effect_controller.h"
#include "level/waves/enemies_contain.h"
#include "player/ship/player_container.h"

COMPONENT(RunningBolt, Component, line, speedAppear);
COMPONENT(LightingDPS, RunningBolt, hitParticle);
COMPONENT(LightingTest, RunningBolt, source, target);
OPERATIONS(LightingTest, BeginShoot);
COMPONENT(LightingChain, Component, rangeLaser, lsLighting);

namespace {

constexpr float kReachShare = 1 / 20.f;

float Distance(Ref<SceneObject> a, Ref<SceneObject> b) {
  return glm::distance(Vec2(a->Position()), Vec2(b->Position()));
}

/// The enemies in play other than `center`, nearest to it first.
std::vector<Ref<BaseCharacter>> EnemiesAround(Ref<SceneObject> center) {
  if (!center || !EnemiesContain::Instance) return {};
  std::vector<Ref<BaseCharacter>> enemies;
  auto distance = [&](Ref<BaseCharacter> enemy) { return Distance(enemy, center); };
  for (Ref enemy : EnemiesContain::Instance->GetListEnemyActive()) {
    if (!enemy || !enemy->IsActive() || enemy->GetNode() == center->GetNode()) continue;
    // Inserting at the upper bound keeps the list sorted at every step: with distances 2 and 5 in
    // place, a 3 goes between them.
    enemies.insert(std::ranges::upper_bound(enemies, distance(enemy), {}, distance), enemy);
  }
  return enemies;
}

}  // namespace

void RunningBolt::Begin(Ref<Node> from) {
  posStart = from;
  isStart = true;
  line->points.assign(2, from->Position());
  line->SetEnabled(true);
}

bool RunningBolt::RunTowards(Vec2 goal) {
  // The near end follows its node; once that is gone, it stays where it last was.
  if (posStart) line->points[0] = posStart->Position();
  line->points[1] = MoveTowards(line->points[1], goal, speedAppear * Time::Delta());
  return line->points[1] == goal;
}

void RunningBolt::RestLine() {
  isStart = false;
  line->SetEnabled(false);
}

void LightingDPS::Shoot(Ref<Node> from, Ref<BaseCharacter> enemy, float dame) {
  Begin(from);
  target = enemy;
  damage = dame;
}

void LightingDPS::OnUpdate() {
  if (!IsFlying()) return;
  if (target && !target->IsActive()) {
    // The search is centred on the player, not on the lost target, and the far end carries on from
    // where it has got to.
    std::vector others = EnemiesAround(PlayerContainer::Instance);
    target = others.empty() ? nullptr : others.front();
  }
  if (!target) return RestLine();
  Vec3 where = target->Position();
  if (!RunTowards(where)) return;
  RestLine();
  target->TakeDamage(damage, false);
  if (hitParticle) EffectController::SpawnEffect(hitParticle, where);
}

void LightingTest::RestLine() {
  source = target = nullptr;
  line->points.assign(2, Position());
  RunningBolt::RestLine();
}

void LightingTest::OnUpdate() {
  if (IsFlying() && target) RunTowards(target->Position());
}

void LightingChain::Validate(Validator& validator) const {
  // This asks for a `rangeLaser` of at least 10, which gives a reach of 0.5.
  validator.Require(rangeLaser * kReachShare >= 0.5f,
                    "its bolts reach rangeLaser / 20, which is short of any neighbour");
}

void LightingChain::Shoot(Ref<BaseCharacter> target, float dame) {
  std::vector lstEnemy = EnemiesAround(target);
  std::erase_if(lstEnemy, [&](Ref<BaseCharacter> enemy) { return Distance(enemy, target) > rangeLaser; });
  // A null target has left the list empty, so it stops here before anything reads its position.
  if (lstEnemy.size() < 2) return;
  for (size_t i = 0; i < std::min(lsLighting.size(), lstEnemy.size()); ++i) {
    // The list runs from near to far, so the first neighbour out of reach ends the loop. With a
    // `rangeLaser` of 40, enemies count up to 40 units away but get a bolt only up to 2.
    if (Distance(lstEnemy[i], target) > rangeLaser * kReachShare) break;
    lsLighting[i]->SetActive(true);
    lsLighting[i]->Shoot(target->GetNode(), lstEnemy[i], dame);
  }
}

void LightingChain::OnUpdate() {
  if (std::ranges::none_of(lsLighting, [](Ref<LightingDPS> bolt) { return bolt->IsFlying(); })) SetActive(false);
}
