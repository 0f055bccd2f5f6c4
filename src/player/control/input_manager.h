#pragma once

#include "platform/engine.h"

class IControlable;
class PlayerContainer;
enum class InputType;

/// Turns the finger into the ship's movement, and sways and shakes the camera.
class InputManager : public Component {
 public:
  /// In follow mode the ship flies this far above the finger, so that the finger does not hide it.
  static constexpr float kFingerClearance = 0.6f;
  /// Whether the camera follows the ship sideways.
  inline static bool ShakeCamOnMove = true;

  Ref<Node> moveTarget;      // the player's container
  float shakeReach = 0.12f;  // units that a shake of strength 1 throws the camera

  InputType inputType{};
  bool CanControlPermission = true;  // the level's say: off until the waves start, and once it is won

  void Init();
  /// Lets go of the finger until its next press.
  void Reload() { IsTouch = false; }
  void ShakeCamOnDam(float time, float streng, bool disableControl);
  bool IsShaking() const { return onShakeCam; }

 private:
  void Validate(Validator& validator) const override;
  void OnUpdate() override;
  void TrackFinger();
  void Steer();
  void OnDoneShakeCam();

  Ref<IControlable> controlActor;
  Ref<PlayerContainer> playerContainer;
  bool IsTouch = false;    // the finger is down, and was not put down on a button
  bool canControl = true;  // false during a shake that takes the control away
  bool onShakeCam = false;
};
