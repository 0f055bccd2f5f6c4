/*
 * Gives the sub weapons their timing and aim. A volley can be split by a wait or repeated, and a
 * missile or bullet gets its course right after it spawns. `SubDoubleCannon` spreads its burst
 * over many calls: `FireVolley` only sets a counter, and later calls of `Shoot` spend it, so the
 * burst goes on only while `Shoot` keeps being called. Its last volley schedules one more, of a
 * second kind of bullet with its own look and damage.
 */
#include "player/weapons/subs/sub_cannons.h"

#include "core/root/context.h"
#include "enemies/bullets/bullet_container.h"
#include "player/projectiles/heat_seekers.h"

RECORD(SubDefaultCannon, BaseSubCannon, amountShoot, delayShoot);
RECORD(SubDefaultDelayCannon, BaseSubCannon, timeWait);
RECORD(SubDefaultMissileCannon, SubDefaultDelayCannon);
RECORD(SubMissileTargetCannon, SubDefaultDelayCannon);
RECORD(SubDefaultTargetCannon, BaseSubCannon);
RECORD(SubDoubleCannon, BaseSubCannon, amount, timeDelay, projectilePrefab2, damage2, bulletSize2, bulletSpriteSize2,
       movement2, damageType2, bulletProps2, defaultBulletSprite2, defaultKillEffect2);

Routine SubDefaultCannon::Bursts(Ref<Node> owner, bool isClone) {
  size_t lane = 0;
  // Six lanes with an `amountShoot` of 3 fire two now and the other four after the wait.
  for (; lane < bulletProps.size() / amountShoot; ++lane) FireLane(owner, bulletProps[lane], isClone);
  co_await Seconds(delayShoot);
  if (!owner || !owner->IsActive()) co_return;
  for (; lane < bulletProps.size(); ++lane) FireLane(owner, bulletProps[lane], isClone);
  PlayShotSound();
}

void SubDefaultMissileCannon::FireLane(Ref<Node> owner, const BulletProperties& lane, bool isClone) {
  SpawnProjectile(owner->Position(), lane, isClone)->SetBulletSize(1);
}

void SubMissileTargetCannon::Validate(Validator& validator) const {
  BaseSubCannon::Validate(validator);
  validator.Require(MovesBy<HeatSeekerVer3Movement>(), "its movement must be a HeatSeekerVer3Movement");
}

void SubMissileTargetCannon::FireLane(Ref<Node> owner, const BulletProperties& lane, bool isClone) {
  auto& flight = SpawnProjectile(owner->Position(), lane, isClone)->OwnMovement<HeatSeekerVer3Movement>();
  flight.PosStart = owner->Position() + Vec3(0, 1, 0);
  flight.ResetTime();
}

// The bullet that finds a new target flies straight up; the ones after it are aimed.
void SubDefaultTargetCannon::FireLane(Ref<Node> owner, const BulletProperties& lane, bool isClone) {
  Ref projectile = SpawnProjectile(owner->Position(), lane, isClone);
  // The target is asked for at every bullet, so within one volley the first lane may fly straight
  // up and the second be aimed. With no enemy, a bullet also flies straight up.
  Ref previous = std::exchange(target, enemies.Target());
  projectile->SetUp(target && target == previous ? Vec2(target->Position() - projectile->Position()) : Vec2(0, 1));
}

bool SubDoubleCannon::Shoot(Ref<Node> owner, bool isClone) {
  if (BaseSubCannon::Shoot(owner, isClone)) return true;
  // The wait scales with `firerate`: a `timeDelay` of 0.2 at a rate of 0.5 leaves 0.1 s between
  // volleys.
  if (volleysLeft == 0 || Time::Now() <= timeLastShoot + timeDelay * Context::firerate) return false;
  // The call must name the base, since a plain `FireVolley` would reach the override below and
  // only refill the counter.
  BaseSubCannon::FireVolley(owner, isClone);
  timeLastShoot = Time::Now();
  // With an `amount` of 3, the first two volleys leave 2 and 1 and return here; the third leaves 0
  // and goes on to schedule the big one.
  if (--volleysLeft > 0) return false;
  // The owner is checked and its position read when the delay is over, so the big volley leaves
  // from where the owner is by then. This delay does not scale with `firerate`.
  After(Seconds(timeDelay), {this, [this, owner, isClone] {
                               if (owner) FireBigVolley(owner->Position(), isClone);
                             }});
  return false;
}

// It only begins the burst, which `Shoot` carries on.
void SubDoubleCannon::FireVolley(Ref<Node>, bool) {
  volleysLeft = amount;
  // Dated back by one delay, so at a `firerate` of 1 the first volley is due as soon as the clock
  // moves on.
  timeLastShoot = Time::Now() - timeDelay;
}

void SubDoubleCannon::FireBigVolley(Vec3 muzzle, bool isClone) const {
  const Look big{.prefab = projectilePrefab2,
                 .movement = movement2,
                 .damageType = damageType2,
                 .boxSize = bulletSize2,
                 .spriteSize = bulletSpriteSize2,
                 .defaultSprite = defaultBulletSprite2,
                 .defaultKillEffect = defaultKillEffect2};
  for (const BulletProperties& lane : bulletProps2) {
    // Each big bullet adds its own damage to the usual shot's: 10 and 5 make 15. A clone's bullets
    // do none.
    Launch(big, muzzle, lane, isClone)->Damage = isClone ? 0 : damage2 + ShotDamage(false);
  }
}
