/*
 * Animates the shields: one sweeps its body round on an endless tween, while another follows its
 * target and recolours its sprite at each step.
 */
#include "player/gadgets/shields.h"

COMPONENT(OptionShieldBehaviour, BaseFollowerBehaviour, body, maxAngle, rotateTime, loopType);
COMPONENT(TailShieldBehaviour, BaseFollowerBehaviour, renderer, gradient);
COMPONENT(RamShieldBehaviour, TailShieldBehaviour);
COMPONENT(ImmobileShieldBehaviour, BaseGadgetBehaviour, renderer, gradient);

void OptionShieldBehaviour::OnInit() {
  GrowIn(body);
  // The sweep never ends by itself, so one left from an earlier use would turn the body against
  // the new one.
  rotateTween.Kill();
  auto turn = [this](float angle) { body->SetLocalRotation(RotationZ(angle)); };
  turn(maxAngle / 2);
  // With `maxAngle` at 360 it turns from 180 to -180 degrees, which are the same direction, so a
  // restart shows no jump.
  rotateTween = TweenValue<float>(
                    this, [this] { return maxAngle / 2; }, turn, -maxAngle / 2, rotateTime)
                    .SetEase(Ease::Linear)
                    .Loops(kForever, loopType);
}

void TailShieldBehaviour::OnUpdateStep() {
  BaseFollowerBehaviour::OnUpdateStep();
  renderer->color = BlinkColor(gradient);
}
