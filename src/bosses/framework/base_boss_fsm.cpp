/*
 * Runs a boss as a state machine and hands the frame step, finished animations and skeleton events
 * to whichever state is current. The appear state comes first; after that `BossMoveIdle` and
 * `CallActionAttack` lead to the next state by way of `ChangeState`. `OnBossDeath` goes round
 * `ChangeState`, which refuses every change once `isDead` is set. In co-op, the index of an attack
 * and the damage taken also go to the partner.
 */
#include "bosses/framework/base_boss_fsm.h"

#include "bosses/framework/states/boss_spawn_enemies_state.h"
#include "data/pellwick_data_manager.h"
#include "level/partner/partner_link.h"
#include "level/waves/path_data.h"

COMPONENT(BaseBossFSM, BaseBossController, delayEffectHurt, skeletonAnimation, allAnimations, startAttackStateIndex,
          appearState, idleState, deathState, listActionAttackState);
OPERATIONS(BaseBossFSM, FallApart);
COMPONENT(EventBossTypeA, BaseBossFSM);

std::vector<Owned<BaseBossState>> BaseBossFSM::AllStates() const {
  std::vector states{appearState, idleState, deathState};
  states.insert(states.end(), listActionAttackState.begin(), listActionAttackState.end());
  return states;
}

void BaseBossFSM::Validate(Validator& validator) const {
  BaseBossController::Validate(validator);
  // Each spawning state keeps its minions in its template's pool, where another would take them.
  std::vector<Template> minions;
  for (const auto& attack : listActionAttackState) {
    // The cast of an empty slot gives null, so it is passed over here and left to the loop over
    // `AllStates` below.
    if (const auto* spawner = dynamic_cast<const BossSpawnEnemiesState*>(attack.Pointer())) {
      validator.Require(!std::ranges::count(minions, Template(spawner->prefabEnemy)),
                        "two spawning states may not share a minion template");
      minions.push_back(spawner->prefabEnemy);
    }
  }
  if (!skeletonAnimation || !skeletonAnimation->data) return;  // reported already
  SkeletonCheck check{*skeletonAnimation->data, validator};
  for (const std::string& name : allAnimations) check.Animation(name);
  for (const auto& state : AllStates()) {
    if (validator.Require(bool(state), "a boss needs an appearState, an idleState and a deathState")) {
      state->CheckNames(check);
    }
  }
}

void BaseBossFSM::OnFirstFrame() {
  BaseBossController::OnFirstFrame();
  // Both handlers are added before the appear state starts, so that it misses none of its own
  // animation's events. If the boss has already died, `ChangeState` does nothing and they serve
  // the death state.
  skeletonAnimation->onComplete.Add({this, &BaseBossFSM::OnAnimationComplete});
  skeletonAnimation->onEvent.Add({this, &BaseBossFSM::HandleSkeletonEvent});
  ChangeState(appearState);
}

// A boss may be hit, killed or sent to attack before its first frame.
void BaseBossFSM::PrepareStates() {
  // The flag is set before `InitState` runs, so a state that changes state from its `OnInit` does
  // not start the preparation again.
  if (!std::exchange(statesPrepared_, true)) InitState();
}

void BaseBossFSM::InitState() {
  for (const auto& state : AllStates()) state->OnInit(this);
}

void BaseBossFSM::OnUpdate() { fsm.OnUpdate(); }

void BaseBossFSM::OnAnimationComplete(Ref<TrackEntry> entry) {
  if (fsm.currentState) fsm.currentState->OnAnimationComplete(entry);
}

void BaseBossFSM::HandleSkeletonEvent(Ref<TrackEntry> entry, const std::string& event) {
  if (fsm.currentState) fsm.currentState->HandleSkeletonEvent(entry, event);
}

void BaseBossFSM::ChangeState(const Owned<BaseBossState>& state) {
  if (isDead) return;
  PrepareStates();
  fsm.ChangeState(state.Pointer());
}

void BaseBossFSM::BossMoveIdle(Action action, float time) {
  currentIdleTime = time;
  onIdleEnd = action;
  ChangeState(idleState);
}

void BaseBossFSM::OnMoveIdleEnd() {
  // Taken first, because the attack that it starts may set the next one at once.
  if (!isClone) std::exchange(onIdleEnd, nullptr)();
}

int BaseBossFSM::GetMixedRandomActionIndex() {
  int pick = GetRandomActionIndex();
  // With three attacks, the first call gives a random index and the second 2, as
  // `nextFixedActionIndex` drops from 0 to -1 and wraps to the end. The fourth call gives 1, the
  // sixth 0 and the eighth 2 again.
  if (++actionCount < 2) return pick;
  actionCount = 0;
  if (--nextFixedActionIndex < 0) nextFixedActionIndex = AttackCount() - 1;
  return nextFixedActionIndex;
}

void BaseBossFSM::CallActionAttack(int index) {
  // With no attacks the upper bound of the clamp would be -1, below its lower one, which
  // `std::clamp` does not allow.
  if (listActionAttackState.empty()) return;
  index = std::clamp(index, 0, AttackCount() - 1);
  ChangeState(listActionAttackState[index]);
  if (Ref link = PartnerLink::current; link && PellwickDataManager::isDualPlayer && !isClone)
    link->CallActionBoss(index);
}

Tween BaseBossFSM::Drift(MovePath& path) {
  if (path.path.empty()) return {};
  // Two drifts at once would both set the position. An empty path has returned already, and leaves
  // the old drift running.
  drift_.Kill();
  drift_ = TweenPath(path.shufflePath(), path.moveTime, {.type = path.pathType, .closed = path.isClosePath});
  return drift_.Loops(path.loopNumber, path.loopType);
}

void BaseBossFSM::TakeDamage(float dame, bool) {
  // The base class takes damage even when closed, so the check has to be here. A hit refused here
  // is not sent to the partner either.
  if (!canTakeDamage) return;
  BaseBossController::TakeDamage(dame, false);
  if (Ref link = PartnerLink::current; link && PellwickDataManager::isDualPlayer) link->UpdateDameBoss(dame);
  if (MayFlash(delayEffectHurt)) HurtEffect();
}

void BaseBossFSM::HurtEffect() {
  // White comes back only when a flash completes, so a running one is brought to its end before
  // the next begins. At the default 0.3 seconds between flashes, one of 0.2 seconds is normally
  // over by then.
  hurtTweener.Kill(/*complete=*/true);
  hurtTweener = FlashRed(skeletonAnimation);
  HurtEffect2();
}

Tween BaseBossFSM::FlashRed(Ref<Skeleton> skeleton) {
  return skeleton->TweenColor({1, 0, 0, 1}, 0.2f).OnComplete({skeleton, [skeleton] { skeleton->color = kWhite; }});
}

void BaseBossFSM::OnBossDeath() {
  isDead = true;  // already, so that the state that is left cannot go to another
  PrepareStates();
  fsm.ChangeState(deathState.Pointer());
  BaseBossController::OnBossDeath();
}

void BaseBossFSM::FallApart(std::string animation) {
  skeletonAnimation->realTime = true;  // as the rest of the death is
  skeletonAnimation->SetAnimation(idleAnimLayer, animation, /*loop=*/false);
  for (Ref collider : GetAllInChildren<Collider>()) collider->SetEnabled(false);
}
