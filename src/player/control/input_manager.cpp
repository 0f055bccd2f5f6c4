/*
 * Reads the finger each frame, steers the ship through `IControlable`, and sways the camera with
 * the ship's sideways position. `Init` must run before the first update, which relies on the
 * references found there. A shake takes the camera over from the sway until its tween completes,
 * and can hold back the steering for as long.
 */
#include "player/control/input_manager.h"

#include "core/root/context.h"
#include "platform/ui/pointer.h"
#include "player/ship/player_container.h"

COMPONENT(InputManager, Component, moveTarget, shakeReach);

namespace {

constexpr float kSway = 0.05f;  // of the ship's distance from the centre line

void PlaceCamera(float x) { Camera::Main()->SetPosition(Vec3(x, 0, -10)); }

bool IsOnAControl(Vec2 point) {
  Ref node = Pointer::NodeAt(point);
  return node && node->GetInParents<PointerListener>();
}

}  // namespace

void InputManager::Validate(Validator& validator) const {
  validator.Require(!moveTarget || moveTarget->Get<PlayerContainer>(), "moveTarget must be the player's container");
}

void InputManager::Init() {
  IsTouch = false;
  inputType = Context::inputType();
  controlActor = moveTarget->Get<IControlable>();
  playerContainer = moveTarget->Get<PlayerContainer>();
  CanControlPermission = false;
}

void InputManager::OnUpdate() {
  TrackFinger();
  if (Time::Scale() == 0 || playerContainer->isPlayerDead) return;
  if (IsTouch && canControl && CanControlPermission) Steer();
  if (ShakeCamOnMove && !onShakeCam) PlaceCamera(kSway * moveTarget->Position().x);
}

// Also while paused or dead, so that no press or lift is missed.
void InputManager::TrackFinger() {
  // Decided only at the press: a finger put down on a button does not steer even if it slides off,
  // and one put down elsewhere goes on steering across a button.
  if (Input::FingerPhase() == Input::Phase::Pressed) IsTouch = !IsOnAControl(Input::FingerPosition());
  if (!Input::IsFingerDown()) IsTouch = false;
}

void InputManager::Steer() {
  if (inputType == InputType::Follow) {
    controlActor->MoveTo(ToVec3(Camera::ScreenToWorld(Input::FingerPosition()) + Vec2(0, kFingerClearance)));
    return;
  }
  // Measured on the glass, so that the camera's sway and shake do not drag the ship along.
  Vec2 drag = Input::FingerDelta() / kCanvasSize * Camera::View().Size();
  // The drag is taken as a share of the canvas and applied to the view, so a finger that crosses
  // half the canvas asks for a move of half the view.
  controlActor->MoveQuickTo(moveTarget->Position() + ToVec3(drag));
}

void InputManager::ShakeCamOnDam(float time, float streng, bool disableControl) {
  onShakeCam = true;
  if (disableControl) canControl = false;
  Ref camera = Camera::Main()->GetNode();
  // The running shake is ended and the camera centred first, so that the new one does not start
  // from wherever the old one had thrown it.
  KillTweens(camera);
  PlaceCamera(0);
  camera->TweenShake(Pose::Position, Vec3(1, 1, 0) * (streng * shakeReach), time)
      .OnComplete({this, &InputManager::OnDoneShakeCam});
}

void InputManager::OnDoneShakeCam() {
  onShakeCam = false;
  canControl = true;
  PlaceCamera(0);
}
