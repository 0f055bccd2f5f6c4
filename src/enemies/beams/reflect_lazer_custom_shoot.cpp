// Each frame the ray sets off just ahead of the gun. Each line's picture keeps its scale, so a short stretch shows
// part of it. Where a stretch meets something it is reflected about the normal
// there, and the next stretch starts a little way off the surface so that it does not meet it again.
#include "enemies/beams/reflect_lazer_custom_shoot.h"

#include "enemies/beams/beam_look.h"

COMPONENT(ReflectLazerCustomShoot, BossCustomShoot, layerMask, damageLayerMask, nReflections, rayImpact, rayMuzzle,
          maxRayLength, alertTime, materialBeam, materialAlertBeam, beamWidthMulti, alertWidthMulti);

void ReflectLazerCustomShoot::Validate(Validator& validator) const {
  validator.Require(nReflections >= 0, "nReflections must not be negative");
  validator.Require(maxRayLength > 0, "maxRayLength must be above 0");
  validator.Require(alertTime >= 0.8f, "a beam warns for 0.8 s or more before it fires");
  beam_look::CheckLayer(validator, GetLayer());
}

void ReflectLazerCustomShoot::OnCreate() {
  Ref own = Get<LineRenderer>();
  // The gun's own line comes first and the bounces follow in order, so 2 reflections make 3 lines.
  // OnUpdate relies on this order, as each stretch starts from where the one before it ended.
  listLine = {own};
  for (int i = 0; i < nReflections; ++i) {
    Ref line = Node::Create(fmt::format("LineReflect{}", i), GetNode())->Add<LineRenderer>();
    line->sortingLayer = own->sortingLayer;
    line->order = own->order;
    listLine.push_back(line);
  }
  for (Ref line : listLine) line->points.clear();
  isShooting = false;
}

void ReflectLazerCustomShoot::DressAll(bool warning) {
  for (Ref line : listLine) {
    warning ? beam_look::Dress(*line, materialAlertBeam, alertWidthMulti, maxRayLength)
            : beam_look::Dress(*line, materialBeam, beamWidthMulti, maxRayLength);
  }
}

void ReflectLazerCustomShoot::Shoot() {
  BossCustomShoot::Shoot();
  isShooting = true;
  currentAlertTime = alertTime;
  DressAll(IsWarning());
  if (rayMuzzle && alertTime <= 0) rayMuzzle->Play();
  OnGunShoot();
}

void ReflectLazerCustomShoot::StopShoot() {
  BossCustomShoot::StopShoot();
  isShooting = false;
  // OnUpdate does nothing once the shooting stops, so the last traced stretches would stay on
  // screen if they were not cleared here.
  for (Ref line : listLine) line->points.clear();
  if (rayMuzzle) rayMuzzle->Stop();
  if (rayImpact) rayImpact->Stop();
}

void ReflectLazerCustomShoot::OnUpdate() {
  if (!isShooting) return;
  // The time is only counted down during the warning, so this block runs once a shot. With 0.01 s
  // left and a frame of 0.016 s the rest falls below 0, and the beam already harms in this same
  // frame.
  if (IsWarning() && (currentAlertTime -= Time::Delta()) <= 0) {
    DressAll(false);
    if (rayMuzzle) rayMuzzle->Play();
    if (rayImpact) rayImpact->Play();
  }
  Vec2 direction(Up());
  Vec2 origin = Vec2(Position()) + direction * 0.1f;
  Vec2 end = origin;
  bool missed = false;
  for (Ref line : listLine) {
    // The points below are world positions, so the line must not take them as relative to its
    // node.
    line->local = false;
    // After a miss there is nothing to bounce off. The remaining lines are emptied, or they would
    // keep the stretches of an earlier frame.
    if (missed) {
      line->points.clear();
      continue;
    }
    // The origin lies 0.1 ahead of the gun or of the last hit, so the drawn line begins 0.02
    // behind that point. Together with the 0.02 by which a stretch runs past its hit, this closes
    // the gap at each corner.
    Vec2 start = origin - direction * 0.12f;
    if (RayHit hit = Physics::CastRay(origin, direction, maxRayLength, layerMask)) {
      // The order matters: the end needs the incoming direction, and the next origin the reflected
      // one. Coming in along (0.6, -0.8) on a normal of (0, 1), the ray leaves along (0.6, 0.8).
      end = hit.point + direction * 0.02f;
      direction = glm::reflect(direction, hit.normal);
      origin = hit.point + direction * 0.1f;
      if (!IsWarning()) OnCollision(hit.collider);
    } else {
      end = origin + direction * maxRayLength;
      missed = true;
    }
    line->points = {start, end};
  }
  // `end` still holds the last stretch that was traced, whether it hit something or ran its full
  // length.
  if (rayImpact) rayImpact->SetPosition(ToVec3(end));
  if (rayMuzzle) rayMuzzle->SetPosition(Position());
}

void ReflectLazerCustomShoot::OnCollision(Ref<Collider> other) const { beam_look::Hurt(other, damageLayerMask); }
