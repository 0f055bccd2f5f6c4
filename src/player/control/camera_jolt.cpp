#include "level/flow/gameplay_controller.h"
#include "player/control/input_manager.h"

/// Shakes the camera briefly whenever its node is switched on, unless a shake is already running.
class CameraJolt : public Component {
 public:
  float time = 0.25f;  // seconds
  float strength = 0.7f;

 private:
  void OnEnable() override {
    Ref level = GameplayController::Instance;
    if (level && !level->inputManager->IsShaking()) level->inputManager->ShakeCamOnDam(time, strength, false);
  }
};

COMPONENT(CameraJolt, Component, time, strength);
