#pragma once

#include "bosses/framework/base_boss_controller.h"
#include "level/waves/path_data.h"

/// What the bosses without a state machine share: they fly in along a path, play their appear animation, idle along
/// another path for a while and flash red when hit. Their subclasses say what comes between the idles.
class PathBossController : public BaseBossController {
 public:
  friend class ActionPlayer;

  float delayEffectHurt = 0.3f;  // least seconds between two flashes
  Ref<Skeleton> skeletonAnimation;
  bool playAnimAppear = false;  // after the appear path
  std::string appearAnimation, idleAnimation;
  bool shakeCam = true;   // at the arrival, and at the end of the fight
  MovePath appearPath;    // from off screen to the fighting place
  MovePath idlePath;      // flown while idling
  int idleAnimLayer = 0;  // the track of the appear and idle animations

  /// Idles for `time` seconds along `idlePath`, and then does `then`.
  void BossMoveIdle(float time, Action then);

 protected:
  void OnFirstFrame() override;
  void Validate(Validator& validator) const override;

  /// Shakes the camera, places the boss at the start of its appear path and flies it, then does `then`.
  void FlyIn(Action then);
  /// Plays the appear animation, if there is one, and waits for it.
  Routine PlayAppearAnimation();
  /// A path tween from where the boss is; the newest becomes `moveTweener`.
  Tween FlyPath(const MovePath& path, bool eased, bool looped);
  /// Whether an idle that runs out goes on to what comes after it.
  virtual bool IsFighting() const { return currentHP > 0; }
  Routine Idle();
  /// A flash, unless one came less than `delayEffectHurt` ago.
  void Hurt();
  virtual void HurtEffect();
  /// Hands the skeleton's completions to `animationCompleted` and its events to `eventFired`.
  void Listen();
  /// Stops listening to the skeleton, forgets what the idle would do next, and neither takes nor deals any more hits.
  void Disarm();
  void ShakeCamera(float seconds) const;
  virtual void OnAnimationComplete(Ref<TrackEntry> entry) { animationCompleted(entry); }
  void HandleEvent(Ref<TrackEntry>, const std::string& event) { eventFired(event); }

  /// What the skeleton completes and fires while the boss listens, for its routines to await.
  Signal<Ref<TrackEntry>> animationCompleted;
  Signal<const std::string&> eventFired;
  Tween moveTweener, hurtTweener;
  Scope idling_;
  bool appearCompleted = false;  // which the appearance writes as it waits
  float currentIdleTime = 0;     // seconds
  Action onIdleEnd;
  Ref<Collider> myBox;
};

/// Waits for `signal` to pass `accepts`, while `goOn` holds: it is tested at once and then in each frame's routines,
/// and its failing ends the wait too. `heard` says which ended it. Heard, the wait goes on in the routines' turn of the
/// next frame, as a poll of `heard` would.
template <class... Args>
Routine HearWhile(bool& heard, Signal<Args...>& signal, std::type_identity_t<std::function<bool(Args...)>> accepts,
                  std::function<bool()> goOn, Ref<Object> owner) {
  heard = false;
  if (!goOn()) co_return;
  Task waiting = Task::Current();
  Scope watch;
  watch.BeginFor(owner).Every(NextFrame(), {owner, [goOn, waiting] {
                                              if (!goOn()) waiting.Continue();
                                            }});
  co_await Next(signal, [&heard, accepts](Args... args) { return heard = accepts(args...); });
  watch.End();
  if (heard) co_await NextFrame();
}
