#pragma once

#include "platform/engine.h"

/// Turns a skeleton's eyes to the ship, a while after it appears.
class EyesTargetPlayer : public Component {
 public:
  Ref<Skeleton> skeleton;
  std::vector<std::string> eyeConstraint;  // bones

 private:
  void OnFirstFrame() override;
  void Validate(Validator& validator) const override;
  void Watch();
};
