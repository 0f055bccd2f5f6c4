/*
 * Plays one attack as a single routine that goes from warning to animation to a timed spell of the
 * collider. ResetBeam cuts it short at whatever step it has reached and puts the gun back to rest.
 */
#include "enemies/beams/beam_skeleton_custom_shoot.h"

#include "enemies/beams/beam_look.h"

COMPONENT(BeamSkeletonCustomShoot, BossCustomShoot, skeletonAnimation, animAttack, gojAlert, alertTime,
          attackCollider2D, delayAttack, attackTime);

void BeamSkeletonCustomShoot::Validate(Validator& validator) const {
  validator.Require(skeletonAnimation->data->HasAnimation(animAttack),
                    fmt::format("its skeleton has no animation \"{}\"", animAttack));
  validator.Require(alertTime >= 0.8f, "a beam warns for 0.8 s or more before it fires");
  validator.Require(!gojAlert->IsActiveSelf(), "the warning starts hidden");
  beam_look::CheckLayer(validator, attackCollider2D->GetLayer());
}

void BeamSkeletonCustomShoot::ResetBeam() {
  isAttacking = false;
  isShooting = false;
  StopRoutines();
  attackCollider2D->SetEnabled(false);
  gojAlert->SetActive(false);
  // Jumps the current animation to its end, so that a cancelled attack does not play on with its
  // collider off. An empty track has nothing to skip.
  if (Ref entry = skeletonAnimation->Current(0)) entry->time = entry->Duration();
}

void BeamSkeletonCustomShoot::Shoot() {
  BossCustomShoot::Shoot();
  isShooting = true;
  StopRoutines();  // a new shot starts over
  Start(Attack());
}

// Calling it off ends this routine, so each wait is followed only by a shot that still goes on.
Routine BeamSkeletonCustomShoot::Attack() {
  isAttacking = true;
  gojAlert->SetActive(true);
  co_await Seconds(alertTime);

  gojAlert->SetActive(false);
  skeletonAnimation->SetAnimation(0, animAttack, /*loop=*/false);
  OnGunShoot();
  co_await Seconds(delayAttack);

  // With the default times the collider comes on 1 + 0.25 = 1.25 s after Shoot and goes off at
  // 2.25 s.
  attackCollider2D->SetEnabled(true);
  co_await Seconds(attackTime);
  attackCollider2D->SetEnabled(false);
  isAttacking = false;
  isShooting = false;
}
