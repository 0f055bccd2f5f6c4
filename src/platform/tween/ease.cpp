/*
 * Maps progress from 0 to 1 onto an eased curve. `Eased` answers the ends, `Linear` and `Step`
 * itself; for the rest it has `EaseIn` compute the In form of the family and mirrors that for Out
 * and InOut.
 */
#include "platform/tween/ease.h"

#include "platform/base/math.h"

namespace {

float BounceOut(float t) {
  auto arc = [t](float middle, float floor) { return 7.5625f * (t - middle / 2.75f) * (t - middle / 2.75f) + floor; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// The other two eases of each family are mirror images of its first.
float EaseIn(Ease first, float t) {
  switch (first) {
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad:
      return t * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::InExpo:
      return std::exp2(10 * t - 10);
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::InElastic:
      return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
    case Ease::InBack:
      return t * t * (2.70158f * t - 1.70158f);
    default:
      return 1 - BounceOut(1 - t);
  }
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  if (ease == Ease::Step) return 0;
  // This relies on the enum's order: Linear is 0, then each family comes as In, Out, InOut.
  // OutCubic is 8, so `form` is 7 % 3 = 1 and `first` is 7, InCubic.
  int form = (static_cast<int>(ease) - 1) % 3;
  Ease first = static_cast<Ease>(static_cast<int>(ease) - form);
  if (form == 0) return EaseIn(first, t);
  if (form == 1) return 1 - EaseIn(first, 1 - t);
  return t < 0.5f ? EaseIn(first, 2 * t) / 2 : 1 - EaseIn(first, 2 - 2 * t) / 2;
}
