/*
 * Three ways to place a follower relative to a target: locked to an offset, easing towards it, or
 * kept within a distance.
 */
#include "player/projectiles/follow.h"

RECORD(IFollow, Record);
RECORD(FixedFollow, IFollow, offset);
RECORD(FixedLerpFollow, IFollow, offset, lerpSpeed);
RECORD(RingFollow, IFollow, range);

void FixedFollow::Follow(SceneObject& follower, const SceneObject& target) {
  follower.SetPosition(target.Position() + offset);
}

void FixedLerpFollow::Follow(SceneObject& follower, const SceneObject& target) {
  // At a lerpSpeed of 10, a frame of 0.02 seconds closes a fifth of the gap.
  follower.SetPosition(Lerp(follower.Position(), target.Position() + offset, Time::Delta() * lerpSpeed));
}

void RingFollow::Follow(SceneObject& follower, const SceneObject& target) {
  // Measured from the target outwards: with a range of 1, a follower 3 away is pulled in to 1, and
  // one 0.5 away stays put.
  follower.SetPosition(MoveTowards(target.Position(), follower.Position(), range));
}
