#include "player/weapons/beams/plasma_beam.h"

#include "core/effects/sprite_effects.h"

COMPONENT(PlasmaBeam, Component, lineRenderer, layerMask, OneShot, BeamFrames, beamScale, MaxBeamLength, AnimateUV,
          UVTime, rayImpact, rayMuzzle);
OPERATIONS(PlasmaBeam, OnFrameStep);

void PlasmaBeam::Validate(Validator& validator) const {
  validator.Require(beamScale > 0, "beamScale must be above 0");
  validator.Require(!lineRenderer || lineRenderer->local, "its line must be local");
}

void PlasmaBeam::OnCreate() {
  if (!AnimateUV && !BeamFrames.empty()) lineRenderer->line.sprite = BeamFrames.front();
  initialBeamOffset = Random::Range(0.f, 5.f);
}

void PlasmaBeam::OnFrameStep() {
  if (!BeamFrames.empty()) lineRenderer->line.sprite = BeamFrames[frameNo++ % BeamFrames.size()];
}

void PlasmaBeam::OnUpdate() {
  if (AnimateUV) ScrollPicture(*lineRenderer, animateUVTime, UVTime, initialBeamOffset);
  if (!OneShot) Measure();
}

// It looks only as far as it last reached, so an obstacle that backs away lets it spring out for a frame.
void PlasmaBeam::Measure() {
  constexpr float kMargin = 0.01f;  // or rounding would lose an obstacle that holds still
  RayHit hit = Physics::CastRay(Position(), {0, -1}, beamLength + kMargin, layerMask);
  beamLength = hit ? hit.distance : MaxBeamLength;
  lineRenderer->points = {Vec2(0), {0, -beamLength}};
  lineRenderer->line.tile = 10 / beamScale;
  if (rayImpact) rayImpact->SetPosition(Vec2(Position()) - Vec2(0, beamLength));
  if (rayMuzzle) rayMuzzle->SetPosition(Position());
}
