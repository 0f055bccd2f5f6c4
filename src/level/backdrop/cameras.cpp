/*
 * Fits a camera to the screen once, at its creation, and moves another node after a tagged target
 * late in each frame.
 */
#include "level/backdrop/cameras.h"

#include "core/root/game_controller.h"
#include "core/root/root_parts.h"

COMPONENT(CameraAspect, Component, defaultAspect);
COMPONENT(TrackingCamera, Component, targetTag, offset, speed, moveStartDist, adjustForVelocity, bounds);

void CameraAspect::OnCreate() {
  Ref camera = Get<Camera>();
  // At a `defaultAspect` of 0.5625, a canvas of aspect 0.45 enlarges the view 1.25 times. The
  // lower limit of 1 leaves wider screens as designed.
  camera->size *= std::max(defaultAspect / (kCanvasSize.x / kCanvasSize.y), 1.f);
  if (!GameController::instance) return;
  Root().InitPosScreen();
  Root().disZoom = camera->size - 5;
}

void TrackingCamera::OnLateUpdate() {
  if (!target_) {
    target_ = Scene::FindTagged(targetTag);
    // The first sighting jumps straight there, without a glide.
    if (target_) SetPosition(target_->Position() + offset);
    return;
  }
  if (glm::distance(target_->Position(), Position() + offset) <= moveStartDist) return;

  Vec3 aim = target_->Position() + offset;
  if (Ref body = target_->Get<Body>(); body && adjustForVelocity) aim += ToVec3(body->velocity * Time::Delta());
  SetPosition(Lerp(Position(), aim, Time::Delta() * speed));
  if (bounds) SetPosition(glm::clamp(Vec2(Position()), bounds->min, bounds->max));
}
