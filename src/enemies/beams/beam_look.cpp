/*
 * Does the per-frame harm and the restyling for the beam guns; each call stands alone and keeps no
 * state.
 */
#include "enemies/beams/beam_look.h"

#include "level/characters/heath.h"

namespace beam_look {

void Hurt(Ref<Collider> other, LayerMask mask) {
  if (!mask.Contains(other->GetLayer()) || other->Tag() == "Shield") return;
  if (Ref target = other->Get<IHeath>()) target->TakeDamage(10, false);
}

void Dress(LineRenderer& line, Ribbon look, float widthMulti, float fullLength) {
  look.width *= widthMulti;
  if (look.tile <= 0) look.tile = fullLength;
  // The line's present offset is carried over, so a scrolling picture does not jump when the
  // warning becomes the beam.
  look.offset = line.line.offset;
  line.line = look;
}

void CheckLayer(Validator& validator, Layer layer) {
  validator.Require(!LayerMask::TouchedBy(Layer("BulletEraser")).Contains(layer),
                    "a beam must stay off the layers that a bomb erases");
}

}  // namespace beam_look
