/*
 * Fills in the base gadget's hooks for launch, step and contact. The flame strikes bosses, the
 * magnet makes itself the target of pickups, the trail records points for its line, and the mine
 * ends itself at a touch, which sets off its explosion.
 */
#include "player/gadgets/gadgets.h"

#include "core/audio/music_manager.h"
#include "core/constants/value_manager.h"
#include "core/patterns/simple_pool.h"
#include "level/pickups/item_game_interface.h"

COMPONENT(FlameBehaviour, BaseFollowerBehaviour);
COMPONENT(MagnetGadgetBehaviour, BaseFollowerBehaviour, body);
COMPONENT(ElectroTrailBehaviour, BaseFollowerBehaviour, line, segmentLength, maxNode);
COMPONENT(MinesBehaviour, BaseGadgetBehaviour, body, explosionSound);

void FlameBehaviour::CheckTrigger(Ref<Collider> other) {
  // The ticks in `ContactDamager` need the ordinary enemy's tag, so no collider is hurt by both.
  if (_damageType && other->Tag() == ValueManager::TagManager::TAG_ENEMYBOSS) _damageType->Damage(other, Damage);
}

void MagnetGadgetBehaviour::OnInit() {
  // Must come before `GrowIn`, whose new tween it would otherwise kill as well.
  KillTweens(GetNode());
  GrowIn(GetNode());
  Spin(body, -360, 3);
}

void MagnetGadgetBehaviour::CheckTrigger(Ref<Collider> other) {
  if (Ref pickup = other->Get<ItemGameInterface>()) pickup->targetMove = GetNode();
}

// Two equal points make a line of no length, which clears the trail of an earlier use.
void ElectroTrailBehaviour::OnInit() { line->points = positionList = {Vec2(Position()), Vec2(Position())}; }

void ElectroTrailBehaviour::OnUpdateStep() {
  BaseFollowerBehaviour::OnUpdateStep();
  Vec2 here = Position();
  if (glm::distance(here, positionList.back()) >= segmentLength) {
    positionList.push_back(here);
    if (std::ssize(positionList) > maxNode) positionList.erase(positionList.begin());
  }
  line->points = positionList;
  // The live end goes into the line only, so the line reaches the gadget between recorded points.
  // With `maxNode` at 10 it draws up to 11 points.
  line->points.push_back(here);
}

void MinesBehaviour::Validate(Validator& validator) const {
  BaseGadgetBehaviour::Validate(validator);
  validator.Require(!killEffect || killEffect->Get<Particles>(), "a mine's killEffect has Particles at its root");
}

// A touch shows it twice: on what touched the mine, and on the mine.
void MinesBehaviour::SpawnKillEffect(Vec3 position) {
  float size = 7 * _modifySize;
  if (killEffect) SimplePool::Spawn(killEffect, position)->Get<Particles>()->size = {size, size};
  MusicManager::Instance()->PlaySingle(explosionSound);
}
