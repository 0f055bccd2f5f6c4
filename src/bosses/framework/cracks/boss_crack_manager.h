// How a boss shows the damage that it has taken: crack pieces on it appear, or break off and fall away, one by one as
// its hit points fall. `BossCrackManager` works in the lower half of the hit points, `Boss29CrackManager` over all of
// them.
#pragma once

#include "platform/engine.h"

/// Its pieces are its own direct children, read at `Init`. The first two share the 50 % mark, and then one follows
/// every 50 / n %.
class BossCrackManager : public Component {
 public:
  NESTED_ENUM(CrackType, ShowAfterStep, DropAfterStep);

  CrackType _crackType = CrackType::ShowAfterStep;
  std::vector<Ref<Node>> cracks;
  int crackIndex = -1;  // the last piece used
  float crackStep = 0;  // hit-point percent a piece
  Ref<Node> _temp;      // the last break effect

  /// Hides the pieces that will show, or shows those that will drop.
  void Init();
  /// With the hit points left, in percent. At most one piece a call.
  void UpdateStatus(float HPPercent);
  /// Uses the next piece, if one is left.
  void ActiveCrack();
  void Validate(Validator& validator) const override;
};

/// Its pieces are used from the last to the first; with n of them, piece k goes at k / (n + 1) of the hit points,
/// so that the first goes only with the last hit.
class Boss29CrackManager : public Component {
 public:
  NESTED_ENUM(CrackType, ShowAfterStep, DropAfterStep);

  bool overideBreakEfx = false;  // no break effect
  CrackType _crackType = CrackType::ShowAfterStep;
  std::vector<Ref<Node>> cracks;
  int crackIndex = 0;   // the next piece, counting down
  float crackStep = 0;  // share of the hit points a piece

  void Init();
  void UpdateStatus(float HPPercent);
  void ActiveCrack();
};

/// Dresses a skeleton in a skin whenever its object is switched on: a crack drawn as a skin.
class BossCrackShowSkin : public Component {
 public:
  Ref<Skeleton> skeletonAnimation;
  std::string skinName;

  void OnEnable() override;
  void Validate(Validator& validator) const override;
};
