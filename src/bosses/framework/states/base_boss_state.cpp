/*
 * Gives boss states their shared tools: playing on the skeleton's tracks, pausing the boss's
 * moves, handing over to idle, and waits that a routine can await. The waits hang on the
 * skeleton's complete and event signals, so a misspelt name would not match; the `SkeletonCheck`
 * methods look for such names beforehand. A clone takes its own branch in `GoIdle` and `Travel`,
 * because its partner's boss leads it.
 */
#include "bosses/framework/states/base_boss_state.h"

#include "bosses/framework/base_boss_fsm.h"

RECORD(BaseBossState, BaseState);
RECORD(BaseBossAttackState, BaseBossState, attackAnim, animSpeed, attackAnimLayer, endAttackAnimMix, overideIdleTime);

void SkeletonCheck::Animation(const std::string& name) const {
  validator.Require(skeleton.HasAnimation(name), fmt::format("{} has no animation \"{}\"", skeleton.Path(), name));
}

void SkeletonCheck::Animations(std::initializer_list<std::string> names) const {
  for (const auto& name : names) Animation(name);
}

void SkeletonCheck::Event(const std::string& name) const {
  validator.Require(skeleton.HasEvent(name), fmt::format("{} has no event \"{}\"", skeleton.Path(), name));
}

void SkeletonCheck::Layer(int track) const {
  // Tracks count from 0, so `kAnimLayers` itself is already one too many.
  validator.Require(track >= 0 && track < BaseBossFSM::kAnimLayers, fmt::format("a boss has no track {}", track));
}

bool BaseBossState::IsCurrent() const { return bossController->CurrentState().Pointer() == this; }

Ref<Skeleton> BaseBossState::BossSkeleton() const { return bossController->skeletonAnimation; }

Ref<TrackEntry> BaseBossState::Play(int track, const std::string& animation, bool loop, float speed) const {
  Ref entry = BossSkeleton()->SetAnimation(track, animation, loop);
  entry->speed = speed;
  return entry;
}

void BaseBossState::FadeOut(int track, float mix) const {
  if (track != BaseBossFSM::idleAnimLayer) BossSkeleton()->SetEmptyAnimation(track, mix);
}

void BaseBossState::HoldStill(bool still) const {
  still ? PauseTweens(bossController->GetNode()) : PlayTweens(bossController->GetNode());
}

void BaseBossState::GoIdle(float seconds) const {
  // A clone idles for as long as its idle state says, until the partner's boss sends its next attack.
  if (bossController->isClone) return bossController->BossMoveIdle(nullptr, 0);
  // The callback asks for the next attack once the idling is over, which closes the circle of
  // attack and idle.
  bossController->BossMoveIdle({bossController, [boss = bossController] { boss->CallActionAttack(); }}, seconds);
}

Routine BaseBossState::AnimationEnds(std::string animation) const {
  // A completion that came before the wait is not seen, so a caller awaits this straight after
  // `Play`.
  co_await Next(BossSkeleton()->onComplete,
                [animation](Ref<TrackEntry> entry) { return animation.empty() || entry->name == animation; });
}

Routine BaseBossState::EventFires(std::string event) const {
  co_await Next(BossSkeleton()->onEvent, [event](Ref<TrackEntry>, const std::string& fired) { return fired == event; });
}

void BaseBossState::OnSkeletonEvent(std::function<void(const std::string& event)> handler) const {
  // The scope's token ties the handler to this state, so that it does not pile up with each new
  // entry.
  BossSkeleton()->onEvent.Add(
      {scope.Token(), [handler](Ref<TrackEntry>, const std::string& event) { handler(event); }});
}

Routine BaseBossState::Travel(float seconds, std::function<Tween()> move) const {
  if (bossController->isClone) {
    // `move` is not even called for a clone, so nothing may depend on its side effects; only the
    // timing is kept.
    co_await Seconds(seconds);
  } else {
    co_await move().Finished();
  }
}

void BaseBossAttackState::CheckNames(const SkeletonCheck& check) const {
  check.Animation(attackAnim);
  check.Layer(attackAnimLayer);
}
