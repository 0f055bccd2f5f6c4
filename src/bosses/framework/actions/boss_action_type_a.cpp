/*
 * Runs a boss's list of actions as a chain of routines. An idle ends by calling StartAction, which
 * sets the number of attacks and starts HandleAction; that plays the attacks and then idles
 * towards another random action. Each attack sets its animation, may wait for a start event, fires
 * the guns and stops them by the action's end rule. The player works on the boss's own lists and
 * path tween by reference. `alive` must be set before the first action, since the waits call it,
 * and once it fails the chain ends.
 */
#include "bosses/framework/actions/boss_action_type_a.h"

#include "bosses/framework/actions/path_boss_controller.h"
#include "bosses/framework/states/base_boss_state.h"
#include "level/patterns/trel_base_shot.h"

FIELDS(BossActionTypeA, randomAttackNumber, minAttackNumber, attackNumber, delayPerAttack, overideIdleTime, idleTime,
       rangeAttackDelayTime, stopMoveOnShoot, movePath, animAttackIndex, attackAnimLayer, attackAnimSpeed,
       useEventStartAttack, eventStartAttackIndex, endAttackType, randomAttackTime, minAttackTime, attackTime,
       eventEndAttackIndex, bossAttackController);

// An event index is checked only if the action uses it, so an unused one may hold anything. Each
// index is tested before it is used as a subscript, so a bad one is reported and not read.
void BossActionTypeA::CheckNames(const SkeletonCheck& check, const std::vector<std::string>& attackAnimations,
                                 const std::vector<std::string>& skeletonEvents, Validator& validator) const {
  auto fits = [&](int index, const std::vector<std::string>& names, std::string_view what) {
    return validator.Require(index >= 0 && index < std::ssize(names), fmt::format("no {} {}", what, index));
  };
  if (fits(animAttackIndex, attackAnimations, "attack animation")) check.Animation(attackAnimations[animAttackIndex]);
  check.Layer(attackAnimLayer);
  if (useEventStartAttack && fits(eventStartAttackIndex, skeletonEvents, "event")) {
    check.Event(skeletonEvents[eventStartAttackIndex]);
  }
  if (endAttackType == EndAttackType::EventEndAttack && fits(eventEndAttackIndex, skeletonEvents, "event")) {
    check.Event(skeletonEvents[eventEndAttackIndex]);
  }
  validator.Require(!bossAttackController.empty(), "an action needs a gun");
}

// Null until the first action has started. The index cannot tell this by itself, as it begins at
// 0, which is also a valid action.
const BossActionTypeA* ActionPlayer::Current() const { return hasAction_ ? &actions_[currentActionIndex] : nullptr; }

const std::string& ActionPlayer::AttackAnimation() const { return attackAnimations_.at(Current()->animAttackIndex); }

void ActionPlayer::Begin(int startActionIndex) {
  if (startActionIndex >= std::ssize(actions_)) startActionIndex = 0;
  boss_.BossMoveIdle(2, {&boss_, [this, startActionIndex] { StartAction(startActionIndex); }});
}

void ActionPlayer::StartRandomAction() {
  StartAction(Random::IndexBesides(static_cast<int>(actions_.size()), currentActionIndex));
}

void ActionPlayer::StartAction(int actionIndex) {
  if (actionIndex < 0 || actionIndex >= std::ssize(actions_)) return;
  currentActionIndex = actionIndex;
  hasAction_ = true;
  BossActionTypeA& action = actions_[actionIndex];
  if (rules_.worldBoss) {
    // Counted as a float: 2.4 drawn gives three attacks. A negative number gives none.
    currentAttackNumber = action.attackNumber == 0 ? 1.f : static_cast<float>(action.attackNumber);
    if (action.randomAttackNumber && currentAttackNumber > 1)
      currentAttackNumber = Random::Range(1.f, currentAttackNumber);
  } else {
    // The limits are written back into the boss's own record, so a count of 0 or less stays 1 from
    // then on.
    action.minAttackNumber = std::max(action.minAttackNumber, 1);
    action.attackNumber = std::max(action.attackNumber, 1);
    currentAttackNumber = static_cast<float>(action.attackNumber);
    if (action.randomAttackNumber && action.minAttackNumber < action.attackNumber) {
      // The upper end of a whole-number range is left out, hence the + 1: limits of 2 and 4 draw
      // 2, 3 or 4.
      currentAttackNumber = static_cast<float>(Random::Range(action.minAttackNumber, action.attackNumber + 1));
    }
  }
  boss_.Start(HandleAction());
}

// Zero seconds still take one frame, and a negative time takes none. With frames of 0.02 s, 0.05 s
// goes to 0.03, 0.01 and -0.01, so it waits three frames.
Routine ActionPlayer::Countdown(float seconds) {
  while (alive() && seconds >= 0) {
    seconds -= Time::Delta();
    co_await NextFrame();
  }
}

Routine ActionPlayer::EventFires(bool& heard, std::function<bool(const std::string&)> event) {
  co_await HearWhile(heard, boss_.eventFired, std::move(event), alive, &boss_);
}

Routine ActionPlayer::AttackAnimationEnds() {
  // Completions of other animations, such as a looping idle on another layer, come through the
  // same signal, so the entry is matched by name.
  co_await HearWhile(
      attackAnimComplete, boss_.animationCompleted,
      [this](Ref<TrackEntry> entry) { return entry->name == AttackAnimation(); }, alive, &boss_);
}

// Draws only when 0 < minAttackTime < attackTime: 1 and 3 give a time between them, but 3 and 3
// give the set 3. The world boss does not draw.
float ActionPlayer::AttackTime(const BossActionTypeA& action) const {
  bool draws = !rules_.worldBoss && action.randomAttackTime && action.minAttackTime > 0 &&
               action.minAttackTime < action.attackTime;
  return draws ? Random::Range(action.minAttackTime, action.attackTime) : action.attackTime;
}

Routine ActionPlayer::HandleAction() {
  // This reference is held across all the waits below, so the list must not be resized or replaced
  // while an action runs.
  const BossActionTypeA& action = *Current();
  using enum BossActionTypeA::EndAttackType;
  // Without a path of its own the action leaves the boss on the idle path that it was flying.
  if (action.movePath.moveTime > 0) boss_.FlyPath(action.movePath, /*eased=*/true, /*looped=*/true);
  co_await Countdown(Random::Range(action.rangeAttackDelayTime.x, action.rangeAttackDelayTime.y));

  Ref<Skeleton> skeleton = boss_.skeletonAnimation;
  while (alive() && currentAttackNumber > 0) {
    // Counted before the attack, so a fraction left over gives one more: 2.4 goes to 1.4, 0.4 and
    // -0.6, which is three attacks.
    currentAttackNumber -= 1;
    // The pause lasts through the delays and the later attacks too, until the Play after the loop.
    if (action.stopMoveOnShoot) boss_.moveTweener.Pause();
    // Only an attack that ends by time loops its animation, because the time may outlast it.
    Ref entry = skeleton->SetAnimation(action.attackAnimLayer, AttackAnimation(), action.endAttackType == Time);
    if (!rules_.worldBoss) entry->speed = action.attackAnimSpeed;
    const std::string* start = action.useEventStartAttack ? &skeletonEvents_.at(action.eventStartAttackIndex) : nullptr;
    if (start) co_await EventFires(eventAttackPass, [start](const std::string& event) { return event == *start; });
    // The wait for the event also ends when the boss may not go on. Without this test its guns
    // would start after its death had stopped them.
    if (alive()) StartCurrentActionAttack();

    switch (action.endAttackType) {
      case AnimComplete:
        co_await AttackAnimationEnds();
        StopCurrentActionAttack();
        break;
      case Time:
        co_await Countdown(AttackTime(action));
        StopCurrentActionAttack();
        break;
      case EventEndAttack:
        // An event that also starts attacks does not end one.
        co_await EventFires(eventEndAttackPass,
                            [start, end = &skeletonEvents_.at(action.eventEndAttackIndex)](const std::string& event) {
                              return event == *end && (!start || event != *start);
                            });
        // The guns stop at the event, but the animation still plays out before the next step.
        StopCurrentActionAttack();
        co_await AttackAnimationEnds();
        break;
    }

    // On a shared layer the idle must be set again, as the attack replaced it. On a layer of its
    // own the attack is only faded out over 0.5 s, and the idle below it has gone on.
    if (boss_.idleAnimLayer == action.attackAnimLayer) {
      skeleton->SetAnimation(action.attackAnimLayer, boss_.idleAnimation, /*loop=*/true);
    } else {
      skeleton->SetEmptyAnimation(action.attackAnimLayer, 0.5f);
    }
    for (float delay = action.delayPerAttack; alive() && delay > 0; delay -= Time::Delta()) co_await NextFrame();
    // Even a delay of 0 leaves one frame before the next attack.
    co_await NextFrame();
  }
  // A dead boss must not idle again, as that would put it back on a path.
  if (!alive()) co_return;

  boss_.moveTweener.Play();
  // The next action hangs on the end of this idle. BossMoveIdle with a time of 0 never reaches its
  // callback, so the time has to be above 0 for the chain to go on.
  boss_.BossMoveIdle(action.overideIdleTime ? action.idleTime : idleTime_, {&boss_, [this] { StartRandomAction(); }});
}

void ActionPlayer::StartCurrentActionAttack() {
  if (!Current()) return;
  for (const BossAttackConfigTypeA& config : Current()->bossAttackController) {
    if (config.efxShooting) config.efxShooting->Play();
    // A custom gun goes before a pattern gun when a record has both.
    if (config.customShoot) {
      config.customShoot->Shoot();
    } else if (Ref gun = config.bossShot) {
      // The callback refers to the record inside the action list, which must therefore stay in
      // place until DestroyGuns clears the callback. The gun gets all its settings before
      // StartShotRoutine.
      gun->_baseShot->onShotBullet = {gun, [&config] { config.OnShotBullet(); }};
      if (bulletSprite) gun->setSprite(bulletSprite);
      gun->SetConfig(config.config);
      gun->setParentBoss(&boss_);
      gun->StartShotRoutine();
    }
  }
}

void ActionPlayer::StopCurrentActionAttack() {
  if (!Current()) return;
  for (const BossAttackConfigTypeA& config : Current()->bossAttackController) config.Stop();
}

// Goes through all the actions and not only the running one, since each has its own records.
// Custom guns are stopped but not destroyed.
void ActionPlayer::DestroyGuns() {
  for (const BossActionTypeA& action : actions_) {
    for (const BossAttackConfigTypeA& config : action.bossAttackController) {
      config.Stop();
      if (Ref gun = config.bossShot; gun && !config.customShoot) {
        gun->_baseShot->onShotBullet = nullptr;
        gun->Destroy();
      }
    }
  }
}
