/*
 * Steers a bullet up a sine curve around the point where it was fired, and lets it outlive its
 * first two hits. SetStartMove must come after the spawn has placed the bullet, because the curve
 * is measured from there.
 */
#include "player/weapons/subs/sub_spiral_cannon.h"

COMPONENT(SpiralBulletSub, BaseProjectileBehaviour);
RECORD(SubSpiralCannon, BaseSubCannon, amplitude, frequency, speed);

void SpiralBulletSub::SetStartMove(Vec3 pos, float amplitude, float frequency, float speed) {
  posStart = pos;
  this->amplitude = amplitude;
  this->frequency = frequency;
  this->speed = speed;
}

void SpiralBulletSub::OnEnable() {
  BaseProjectileBehaviour::OnEnable();
  // A reused bullet would otherwise start with the lowered damage of its last life.
  countAttack = 0;
}

void SpiralBulletSub::OnUpdate() {
  // A frame without time gives no step, and so no direction to turn the picture to.
  if (Time::Delta() == 0) return;
  // The sideways place comes from the height climbed and not from the last step, so errors don't
  // add up. With amplitude 1 and frequency 2, it is 1 unit to the right after climbing 0.785.
  float x = posStart.x + amplitude * std::sin(frequency * (Position().y - posStart.y));
  Vec3 step(x - Position().x, speed * Time::Delta(), 0);
  Child(0)->SetUp(step);
  Move(Rotation() * step);
  BaseProjectileBehaviour::OnUpdate();
}

void SpiralBulletSub::OnDeath() {
  // The count also divides the damage: with Damage 12, counts 0, 1 and 2 give 12, 6 and 4.
  if (++countAttack > 2) return BaseProjectileBehaviour::OnDeath();
  SpawnKillEffect(Position());
  SetBoxSize(1);
  SetBulletSize(1);
}

void SubSpiralCannon::Validate(Validator& validator) const {
  BaseSubCannon::Validate(validator);
  validator.Require(!Prefab() || Prefab()->Get<SpiralBulletSub>(), "its projectile must be a SpiralBulletSub");
  validator.Require(!movement, "a spiral bullet moves itself");
}

void SubSpiralCannon::FireLane(Ref<Node> owner, const BulletProperties& lane, bool isClone) {
  Ref bullet = SpawnProjectile(owner->Position(), lane, isClone).As<SpiralBulletSub>();
  bullet->SetBulletSize(bulletSize);
  bullet->SetStartMove(bullet->Position(), amplitude, frequency, speed);
}
