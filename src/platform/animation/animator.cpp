/*
 * Plays one named clip at a time on a set of nodes. Play only chooses the clip and rewinds;
 * OnLateUpdate moves the time on, poses the nodes and sends the events that were passed. SetInt
 * and SetTrigger pick clips through the rules, and next names the clip that follows another. A
 * clip that follows itself loops.
 */
#include "platform/animation/animator.h"

#include "platform/core.h"
#include "platform/render/sprite_renderer.h"

FIELDS(AnimatorRule, parameter, equals, play);
COMPONENT(Animator, Component, clips, next, first, rules, speed, realTime);
OPERATIONS(Animator, SetTrigger);

void Animator::Validate(Validator& validator) const {
  auto requireClip = [&](const std::string& name) { validator.Require(clips.Find(name), "no clip \"" + name + "\""); };
  if (!first.empty()) requireClip(first);
  for (const auto& [before, after] : next) requireClip(before), requireClip(after);
  for (const AnimatorRule& rule : rules) requireClip(rule.play);
  for (const auto& [name, clip] : clips) {
    for (const auto& [node, keys] : clip.keys)
      validator.Require(bool(Target(node)), name + ": no node \"" + node + "\"");
    for (const auto& event : clip.events) {
      // An event's value names an operation, which at least one component on the animator's own
      // node must offer.
      auto answers = [&](const auto& owned) { return Classes::Find(owned->ClassName())->FindOperation(event.value); };
      validator.Require(std::ranges::any_of(GetNode()->Components(), answers), name + ": no operation " + event.value);
    }
  }
}

void Animator::OnEnable() {
  // An animator that was merely switched off still has its clip and resumes it, so the first clip
  // starts only when there is none.
  if (playing_.empty() && !first.empty()) Play(first);
}

void Animator::OnDisable() {
  if (IsActive()) return;  // merely switched off: it goes on from here
  playing_.clear();
  parameters_.clear();
}

void Animator::Play(const std::string& clip) {
  if (!clips.Find(clip)) throw std::invalid_argument("no clip \"" + clip + "\"");
  playing_ = clip;
  // -1 means not yet started. The next update runs from -1 to its delta, so an event at time 0
  // still lies inside the stretch played.
  time_ = -1;
}

void Animator::SetInt(const std::string& parameter, int value) {
  // A parameter that was never set counts as changed even when it is set to 0, the value GetInt
  // reports for it.
  bool changes = !parameters_.Find(parameter) || GetInt(parameter) != value;
  parameters_[parameter] = value;
  for (const AnimatorRule& rule : rules) {
    // The first matching rule wins. One whose clip is already playing is passed over, so that clip
    // does not restart.
    if (changes && rule.parameter == parameter && rule.equals == value && rule.play != playing_) return Play(rule.play);
  }
}

void Animator::SetTrigger(const std::string& parameter) {
  for (const AnimatorRule& rule : rules) {
    // Rules without an equals value answer triggers. Nothing is stored, and a clip that is already
    // playing starts again.
    if (rule.parameter == parameter && !rule.equals) return Play(rule.play);
  }
}

int Animator::GetInt(const std::string& parameter) const {
  return parameters_.Find(parameter) ? parameters_.At(parameter) : 0;
}

void Animator::OnLateUpdate() {
  const Clip* clip = clips.Find(playing_);
  float delta = (realTime ? Time::RealDelta() : Time::Delta()) * speed;
  if (!clip || delta <= 0) return;
  const std::string* follower = next.Find(playing_);
  bool loops = follower && *follower == playing_;
  // A clip that does not loop has shown its last pose by now and is left alone until another Play.
  if (!loops && time_ >= clip->duration) return;

  double from = std::exchange(time_, std::max(0.0, time_) + delta), to = time_;
  // The pose is set before the events go out, so an operation finds the nodes in place and its own
  // changes to them last through this frame.
  ShowPose(*clip, clip->TimeAt(to, loops));
  clip->Play(from, to, loops, [&](const std::string* event) {
    if (event) Send(*event);
    // An event sent just before may have called Play, which sets time_ back to -1, or switched the
    // node off. The last two checks keep the follower from overriding that.
    if (!event && follower && !loops && time_ == to && IsActive()) Play(*follower);
  });
}

void Animator::ShowPose(const Clip& clip, float time) {
  for (const auto& [name, keys] : clip.keys) {
    Ref node = Target(name);
    if (!node) continue;
    // A property without keys is not touched, so other code can set it while the clip plays.
    if (!keys.position.empty()) node->SetLocalPosition(Sample(keys.position, time));
    if (!keys.rotation.empty()) node->SetLocalRotation(RotationZ(Sample(keys.rotation, time)));
    if (!keys.scale.empty()) node->SetLocalScale(ToVec3(Sample(keys.scale, time), 1));
    if (!keys.color.empty()) node->Get<Tinted>()->color = Sample(keys.color, time);
    if (!keys.sprite.empty()) node->Get<SpriteRenderer>()->sprite = Sample(keys.sprite, time);
    if (!keys.active.empty()) node->SetActive(Sample(keys.active, time));
  }
}
