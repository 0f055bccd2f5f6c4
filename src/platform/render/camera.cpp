/*
 * Remembers the camera enabled last and turns its position and size into the visible world
 * rectangle, with defaults when none is running.
 */
#include "platform/render/camera.h"

#include "platform/core.h"

COMPONENT(Camera, Component, size);

namespace {
Ref<Camera> mainCamera;
}

void Camera::OnEnable() { mainCamera = this; }

// An earlier camera does not take over when the last one stops.
Ref<Camera> Camera::Main() { return mainCamera && mainCamera->IsRunning() ? mainCamera : nullptr; }

Bounds Camera::View() { return CameraExtensions::OrthographicBounds(Main()); }

Bounds CameraExtensions::OrthographicBounds(Ref<Camera> camera) {
  Vec2 center = camera ? Vec2(camera->Position()) : Vec2(0);
  Vec2 half = kCanvasSize / kCanvasSize.y * (camera ? camera->size : 5);
  return {center - half, center + half};
}
