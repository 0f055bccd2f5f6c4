// What the enemy beam guns share: their two looks, and the harm that a beam does in a frame.
#pragma once

#include "platform/engine.h"

namespace beam_look {

/// The ten points that a beam takes a frame from what it touches, unless that is a shield, which stops it unhurt.
void Hurt(Ref<Collider> other, LayerMask mask);
/// Dresses `line` as `look`, `widthMulti` times as wide. A look that stretches one copy over the whole line
/// is given the copy's length, `fullLength`, so that a beam cut short shows part of its picture, not all of it
/// squashed.
void Dress(LineRenderer& line, Ribbon look, float widthMulti, float fullLength);
/// Beams and their warnings are never on a layer that a bomb erases.
void CheckLayer(Validator& validator, Layer layer);

}  // namespace beam_look
