/*
 * Fires a straight beam along the gun's up direction, after a warning line that does no harm.
 * Shoot opens the line and dresses it for the warning, then Raycast, run from OnUpdate, counts the
 * warning down, switches to the firing look and hurts what the beam meets. StopShoot clears the
 * line and the effects. The targeted kind turns the gun and sets the beam's length from a marker
 * before it runs the same Raycast.
 */
#include "enemies/beams/beam_custom_shoot.h"

#include "core/effects/sprite_effects.h"
#include "enemies/beams/beam_look.h"

COMPONENT(BeamCustomShoot, BossCustomShoot, layerMask, beamThrough, OneShot, MaxBeamLength, AnimateUV, UVTime,
          rayImpact, rayMuzzle, alertTime, materialBeam, materialAlertBeam, beamWidthMulti, alertWidthMulti,
          lineRenderer);
COMPONENT(TargetBeamCustomShoot, BeamCustomShoot, isAutoShoot, target);

void BeamCustomShoot::Validate(Validator& validator) const {
  validator.Require(MaxBeamLength > 0, "MaxBeamLength must be above 0");
  validator.Require(alertTime >= 0.8f, "a beam warns for 0.8 s or more before it fires");
  beam_look::CheckLayer(validator, lineRenderer->GetLayer());
}

void BeamCustomShoot::OnCreate() {
  lineRenderer->local = true;
  lineRenderer->points.clear();
  // Kept because the targeted beam rewrites MaxBeamLength as it aims, while both looks are dressed
  // by the length first configured.
  originMaxBeamLength = MaxBeamLength;
  if (alertTime > 0) SetUpForWarning();
  initialBeamOffset = Random::Range(0.f, 5.f);
}

void BeamCustomShoot::SetUpForWarning() {
  currentAlertTime = alertTime;
  beam_look::Dress(*lineRenderer, materialAlertBeam, alertWidthMulti, originMaxBeamLength);
}

void BeamCustomShoot::SetUpForFiring() {
  beam_look::Dress(*lineRenderer, materialBeam, beamWidthMulti, originMaxBeamLength);
}

void BeamCustomShoot::Shoot() {
  BossCustomShoot::Shoot();
  isShooting = true;
  lineRenderer->points.assign(2, Vec2(0));
  frameNo = 0;
  if (OneShot) {
    Raycast();
  } else if (alertTime > 0) {
    SetUpForWarning();
  } else {
    SetUpForFiring();
  }
  if (rayMuzzle && alertTime <= 0) rayMuzzle->Play();
  OnGunShoot();
}

void BeamCustomShoot::StopShoot() {
  BossCustomShoot::StopShoot();
  isShooting = false;
  lineRenderer->points.clear();
  if (rayMuzzle) rayMuzzle->Stop();
  if (rayImpact) rayImpact->Stop();
}

void BeamCustomShoot::OnUpdate() {
  if (AnimateUV) ScrollPicture(*lineRenderer, animateUVTime, UVTime, initialBeamOffset);
  if (!OneShot) Raycast();
}

void BeamCustomShoot::Raycast() {
  if (!isShooting) return;
  // Time comes off only during the warning, and the step that reaches zero changes the look once.
  if (IsWarning() && (currentAlertTime -= Time::Delta()) <= 0) {
    SetUpForFiring();
    if (rayMuzzle) rayMuzzle->Play();
    if (rayImpact) rayImpact->Play();
  }
  beamLength = MaxBeamLength;
  Vec2 up(Up());
  Vec2 end = Vec2(Position()) + up * MaxBeamLength;
  // Nothing is cast during the warning, so the line shows at full length through obstacles.
  if (!IsWarning()) {
    if (RayHit hit = Physics::CastRay(Position(), up, MaxBeamLength, layerMask)) {
      // A piercing beam keeps its full length but still hurts only the one collider the cast
      // returns. Any other beam ends at the hit.
      if (!beamThrough) {
        beamLength = hit.distance;
        end = hit.point;
      }
      OnCollision(hit.collider);
    }
  }
  // The line's points are local, running up the gun's own y axis, so turning the gun turns the
  // beam. The impact effect needs the end in world space instead.
  lineRenderer->points = {Vec2(0), {0, beamLength}};
  if (rayImpact) rayImpact->SetPosition(ToVec3(end));
  if (rayMuzzle) rayMuzzle->SetPosition(Position());
  if (OneShot && frameNo++ > 0) StopShoot();
}

void BeamCustomShoot::OnCollision(Ref<Collider> other) { beam_look::Hurt(other, layerMask); }

void TargetBeamCustomShoot::OnEnable() {
  if (isAutoShoot) Shoot();
}

void TargetBeamCustomShoot::OnDestroy() {
  // A marker that was sent elsewhere in the scene goes with its gun.
  if (target && !target->IsUnder(GetNode())) target->Destroy();
}

void TargetBeamCustomShoot::Shoot() {
  BeamCustomShoot::Shoot();
  if (rayImpact && alertTime <= 0) rayImpact->Play();
}

void TargetBeamCustomShoot::Shoot(Vec3 pos, Ref<Node> parent) {
  // The marker changes parent before it is placed, so pos holds whatever the new parent does to
  // it.
  target->SetParent(parent);
  target->SetPosition(pos);
  Shoot();
}

void TargetBeamCustomShoot::Raycast() {
  // Hiding the marker is enough to end the beam.
  if (!target->IsActive()) {
    if (isShooting) StopShoot();
    return;
  }
  Vec2 toTarget = Vec2(target->Position()) - Vec2(Position());
  MaxBeamLength = glm::length(toTarget);
  // The length doubles as the divisor that makes a unit direction: a marker 3 across and 4 up
  // gives length 5 and direction (0.6, 0.8). A marker right on the gun would divide by zero, so
  // the heading stays.
  if (MaxBeamLength > 0) SetUp(toTarget / MaxBeamLength);
  BeamCustomShoot::Raycast();
}
