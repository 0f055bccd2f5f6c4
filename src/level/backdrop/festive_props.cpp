/*
 * Runs seasonal props: two kinds of firework that alternate between playing and resting, a
 * calendar gate for child nodes, and a flyer that crosses the view. The skeleton's loop waits on a
 * count that its completion listener raises, while the animator's rest is started by an event in
 * its clip.
 */
#include "level/backdrop/festive_props.h"

COMPONENT(FireWork, Component, skeletonAnimation, countIdle);
COMPONENT(FireWorkController, Component, renderer, anim);
OPERATIONS(FireWorkController, OnComplete);
COMPONENT(Season, Component, fromMonth, fromDay, toMonth, toDay, onShow);
COMPONENT(SantaClaus, Component);
OPERATIONS(SantaClaus, Init);

namespace {
constexpr float kRestSeconds = 5;
}

void FireWork::Validate(Validator& validator) const {
  if (!skeletonAnimation || !skeletonAnimation->data) return;
  for (const char* name : {"idle", "action"}) {
    validator.Require(skeletonAnimation->data->HasAnimation(name), fmt::format("the skeleton lacks \"{}\"", name));
  }
}

void FireWork::OnCreate() {
  // Only track 0 counts, which is the one `Play` uses.
  skeletonAnimation->onComplete.Add({this, [this](Ref<TrackEntry> entry) { countIdle += entry->track == 0; }});
}

void FireWork::OnDisable() {
  // Put away in the middle of a rest, it is back on and idling when next seen.
  if (!std::exchange(resting_, false)) return;
  skeletonAnimation->SetEnabled(true);
  skeletonAnimation->SetAnimation(0, "idle", true);
}

Routine FireWork::Perform() {
  for (;;) {
    skeletonAnimation->SetEnabled(true);
    co_await Play("idle", 3);
    co_await Play("action", 1);
    skeletonAnimation->SetEnabled(false);
    // Marks the rest alone, so that `OnDisable` can tell that this routine had switched the
    // skeleton off.
    resting_ = true;
    co_await (skeletonAnimation->realTime ? RealSeconds(kRestSeconds) : Seconds(kRestSeconds));
    resting_ = false;
  }
}

Routine FireWork::Play(std::string animation, int times) {
  skeletonAnimation->SetAnimation(0, animation, times > 1);
  // Without this, the 3 left by "idle" would end the wait for "action" at once.
  countIdle = 0;
  co_await Until([this, times] { return countIdle >= times; });
}

Routine FireWorkController::Rest() {
  Show(false);
  co_await Seconds(kRestSeconds);
  Show(true);
  anim->Play("idle");
}

void FireWorkController::Show(bool shown) {
  renderer->SetEnabled(shown);
  anim->SetEnabled(shown);
}

bool Season::Holds(DateTime day) const {
  // From December 20 to January 6 gives 1220 and 106, so the season wraps: January 3 (103) is in
  // by the second test, and November 30 (1130) fails both.
  int date = day.Month() * 100 + day.Day(), from = fromMonth * 100 + fromDay, to = toMonth * 100 + toDay;
  return from <= to ? from <= date && date <= to : from <= date || date <= to;
}

void Season::OnEnable() {
  // The date is read only on enabling, so a season that begins later waits for the next time.
  bool shown = Holds(Clock::Now());
  for (Ref child : Children()) child->SetActive(shown);
  if (shown) onShow();
}

Routine SantaClaus::Fly() {
  constexpr float kSpeed = 5;    // units a second
  constexpr float kReach = 100;  // far beyond the screen, so that a sighting is rare
  for (bool toRight = true;; toRight = !toRight) {
    Bounds view = Camera::View();
    // In a view from -3 to 3 the targets lie at 97 and -97.
    Vec2 target(toRight ? view.min.x + kReach : view.max.x - kReach, Random::Range(view.min.y, view.max.y));
    // Up is set a quarter turn from the way, so that the node's side leads.
    SetUp(Rotated(target - Vec2(Position()), 90));
    co_await TweenMove(ToVec3(target), kSpeed).SpeedBased().SetEase(Ease::Linear).Finished();
  }
}
