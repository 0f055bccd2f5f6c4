/*
 * Runs the life of a pooled gadget. Each enabling restarts its clocks and calls `OnInit`; updates
 * then call `OnUpdateStep` until the time is up, when it strikes once at its position, if it has a
 * damage type, and returns to the pool. Subclasses fill in those two hooks and leave the clock to
 * this class.
 */
#include "player/gadgets/base_gadget_behaviour.h"

#include "core/constants/string_helper.h"
#include "core/constants/value_manager.h"
#include "core/patterns/simple_pool.h"

COMPONENT(BaseGadgetBehaviour, ContactDamager);
COMPONENT(BaseFollowerBehaviour, BaseGadgetBehaviour, offsetPosition);

void BaseGadgetBehaviour::Validate(Validator& validator) const {
  ContactDamager::Validate(validator);
  bool isShield = Tag() == ValueManager::TagManager::TAG_SHIELD;
  validator.Require(isShield == layermask.Contains(StringHelper::LAYER_BULLET_ENEMY),
                    "a gadget that stops bullets has the tag \"Shield\", and their layer in its layermask");
  validator.Require(!isShield || GetLayer() == Layer("Player"), "bullets only stop at a shield on the layer Player");
}

void BaseGadgetBehaviour::OnEnable() {
  // Both clocks restart, so nothing carries over from an earlier use, and the first damage tick
  // comes one interval after the launch.
  _timerSinceLaunch = _timeSinceLastShoot = Time::Now();
  OnInit();
}

void BaseGadgetBehaviour::OnUpdate() {
  // Without a limit the life left is infinite, so the lines below are not reached.
  if (LifeLeft() >= 0) return OnUpdateStep();
  if (_damageType) _damageType->DamageOnPosition(Position(), Damage);
  Die();
}

void BaseGadgetBehaviour::Die() {
  SpawnKillEffect(Position());
  SimplePool::Despawn(GetNode());
}

Color BaseGadgetBehaviour::BlinkColor(const Gradient& gradient) const {
  // At 10.25 seconds, `fract(20.5)` gives 0.5, the middle of the gradient.
  return LifeLeft() < 3 ? gradient.Evaluate(glm::fract(2 * Time::Now())) : kWhite;
}

void BaseGadgetBehaviour::GrowIn(Ref<Node> part) {
  part->SetLocalScale(0);
  part->TweenScale(1, 0.5f);
}

void BaseGadgetBehaviour::Spin(Ref<Node> part, float degrees, float seconds) {
  KillTweens(part);
  part->SetLocalRotation(kNoRotation);
  part->TweenPose(Pose::LocalEuler, {0, 0, degrees}, seconds).SetEase(Ease::Linear).Loops(kForever);
}

void BaseFollowerBehaviour::OnUpdateStep() {
  if (target) SetPosition(target->Position() + offsetPosition);
}
