#pragma once

#include "platform/scene/component.h"

/// Looks straight at the field. A scene without one is seen from the origin at size 5.
class Camera : public Component {
 public:
  float size = 5;  // half the height of the view, in units

  /// The one enabled last, or none.
  static Ref<Camera> Main();
  /// What the main camera shows, in the world.
  static Bounds View();

  // The viewport runs from (0, 0) at the bottom left to (1, 1); the screen is the same in canvas pixels.
  static Vec2 ViewportToWorld(Vec2 point) { return View().At(point); }
  static Vec2 WorldToViewport(Vec2 point) { return (point - View().min) / View().Size(); }
  static Vec2 ScreenToWorld(Vec2 pixel) { return ViewportToWorld(pixel / kCanvasSize); }
  static Vec2 WorldToScreen(Vec2 point) { return WorldToViewport(point) * kCanvasSize; }

 private:
  void OnEnable() override;
};

namespace CameraExtensions {

/// What the camera shows, in the world: centred on it, twice its size high and as wide as the screen's shape gives.
/// With no camera, the view from the origin at size 5.
Bounds OrthographicBounds(Ref<Camera> camera);

}  // namespace CameraExtensions
