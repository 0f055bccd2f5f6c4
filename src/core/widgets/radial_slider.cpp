#include "core/widgets/radial_slider.h"

COMPONENT(RadialSlider, Component, target);

void RadialSlider::OnUpdate() {
  if (!isPointerOver_ || !isPointerDown_) return;
  Vec3 point = ToLocal(ToVec3(Pointer::WorldPosition()));
  // Below the middle it snaps to the nearer end.
  float ratio = point.y <= 0 ? point.x > 0 : 1 - std::atan2(point.y, point.x) / kPi;
  SetRatio(ratio);
  OnRatioChange(ratio);
}
