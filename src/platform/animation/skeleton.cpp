/*
 * Expands bones into joints when the data loads, plays clips on numbered tracks and draws the
 * resulting pose. A step first advances the tracks and gathers their events, then calls the
 * listeners. Poses and places are worked out on demand from the tracks, the skin and the
 * overrides, and kept until a step or a track access drops them. Drawing, bounds and followers
 * share them, and PlaceOf relies on PoseAll having run.
 */
#include "platform/animation/skeleton.h"

#include "platform/core.h"

FIELDS(Bone, parent, position, rotation, scale, sprite, color, additive, active, mirrored);
ASSET(SkeletonData, Asset, bones, animations, skins);
COMPONENT(Skeleton, Drawable, data, animation, loop, skin, speed, defaultMix, realTime, flash);
COMPONENT(BoneFollower, Component, skeleton, bone, followRotation);

namespace {
std::vector<Ref<Skeleton>> skeletons;
}

void SkeletonData::OnLoad() {
  // How many steps up a mirrored bone is, or -1.
  auto stepsToMirror = [&](const Bone* bone) {
    for (int steps = 0; bone; ++steps, bone = bones.Find(bone->parent)) {
      // The parent chain of n bones has at most n - 1 steps, so a longer walk is a cycle, which
      // would otherwise never end.
      if (steps > std::ssize(bones)) throw std::logic_error("a bone is its own ancestor");
      if (bone->mirrored) return steps;
    }
    return -1;
  };
  // Joints keep the order of the bones, each image right after its original, because joints are
  // drawn in this order. A mirrored Arm on Body with a child Hand gives Arm, ArmLeft, Hand,
  // HandLeft: ArmLeft flips and hangs from Body, while HandLeft hangs from ArmLeft and inherits
  // the flip.
  std::vector<Joint> joints;
  std::vector<std::string> parents;
  for (size_t i = 0; i < bones.size(); ++i) {
    const auto& [name, bone] = bones.at(i);
    joints.push_back({name, i});
    parents.push_back(bone.parent);
    if (int steps = stepsToMirror(&bone); steps >= 0) {
      joints.push_back({name + "Left", i, -1, steps == 0});
      parents.push_back(steps == 0 ? bone.parent : bone.parent + "Left");
    }
  }
  // IndexOf searches joints_, so all names must be in place before parents are resolved; a bone
  // may be listed before its parent. An unknown parent gets -1 like a root, and Validate reports
  // it.
  joints_ = joints;
  for (size_t i = 0; i < joints_.size(); ++i) joints_[i].parent = IndexOf(parents[i]);
}

int SkeletonData::IndexOf(std::string_view joint) const {
  auto found = std::ranges::find(joints_, joint, &Joint::name);
  return found == joints_.end() ? -1 : static_cast<int>(found - joints_.begin());
}

bool SkeletonData::HasEvent(const std::string& name) const {
  auto raisesIt = [&](const auto& entry) {
    return std::ranges::count(entry.second.events, name, &Key<std::string>::value);
  };
  return std::ranges::any_of(animations, raisesIt);
}

void SkeletonData::Validate(Validator& validator) const {
  std::vector<std::string> names;
  for (const Joint& joint : joints_) names.push_back(joint.name);
  auto require = [&](const std::string& where, const std::string& bone) {
    if (IndexOf(bone) < 0) validator.Fail(fmt::format("{}: no bone \"{}\"{}", where, bone, DidYouMean(bone, names)));
  };
  for (const auto& [name, bone] : bones) {
    if (!bone.parent.empty()) require(name, bone.parent);
  }
  for (const auto& [name, clip] : animations) {
    for (const auto& keyed : clip.keys) require(name, keyed.first);
  }
  for (const auto& [name, sprites] : skins) {
    for (const auto& dressed : sprites) require(name, dressed.first);
  }
}

void Skeleton::Validate(Validator& validator) const {
  if (!data) return;
  validator.Require(animation.empty() || data->HasAnimation(animation), "no animation \"" + animation + "\"");
  validator.Require(skin.empty() || data->skins.Find(skin), "no skin \"" + skin + "\"");
}

void Skeleton::OnCreate() {
  skeletons.push_back(this);
  Prepare();
}

void Skeleton::Prepare() {
  // The flag goes up before SetAnimation, which comes back here through TrackAt and would
  // otherwise recurse without end. Whichever comes first, OnCreate or a track call, starts the
  // initial animation, so OnCreate cannot later replace what a caller has set.
  if (!std::exchange(prepared_, true) && !animation.empty()) SetAnimation(0, animation, loop);
}

void Skeleton::Reset() {
  while (!tracks_.empty()) ClearTrack(tracks_.begin()->first);
  overrides_.clear();
  // Lowered only once the tracks are gone: ClearTrack reaches Prepare through TrackAt, which would
  // start the animation early, only for the loop to clear it.
  prepared_ = false;
  Prepare();
}

// Creates a missing track without an entry, so code that walks tracks_ must allow for a null
// current. Each call drops the cached poses, since the caller may change what the track plays.
Skeleton::Track& Skeleton::TrackAt(int track) {
  Prepare();
  poses_.clear();
  return tracks_[track];
}

std::shared_ptr<TrackEntry> Skeleton::NewEntry(int track, const std::string& name, bool loops) const {
  auto entry = std::make_shared<TrackEntry>();
  // The entry points into the data's animations and does not own the clip, so those must stay in
  // place while it plays. An empty name leaves the clip null.
  entry->clip_ = data->animations.Find(name);
  if (!entry->clip_ && !name.empty()) throw std::invalid_argument(data->Path() + " has no animation \"" + name + "\"");
  entry->track = track;
  entry->name = name;
  entry->loop = loops;
  entry->mix = defaultMix;
  return entry;
}

// Fades can nest: if C takes over while B still fades from A, the chain is C, B, A, and Advance
// keeps all three moving.
void Skeleton::TakeOver(Track& track, std::shared_ptr<TrackEntry> entry) {
  // An entry that never played has nothing to fade out, so setting one every frame builds no chain.
  entry->fadingOut_ = track.current && !track.current->begun_ ? track.current->fadingOut_ : track.current;
  track.current = std::move(entry);
}

Ref<TrackEntry> Skeleton::SetAnimation(int index, const std::string& name, bool loops) {
  // Made before the track is touched, so a name that throws leaves the track as it was.
  std::shared_ptr<TrackEntry> entry = NewEntry(index, name, loops);
  Track& track = TrackAt(index);
  if (track.current) track.current->replaced_ = true;
  track.queue.clear();
  TakeOver(track, entry);
  return entry.get();
}

Ref<TrackEntry> Skeleton::AddAnimation(int index, const std::string& name, bool loops, float delay) {
  if (!Current(index) && delay <= 0) return SetAnimation(index, name, loops);
  // A delay needs an entry to count from, so an empty one holds the place. It would complete on
  // its first step; replaced_ keeps that from the listeners.
  if (!Current(index)) SetEmptyAnimation(index, 0)->replaced_ = true;
  Track& track = TrackAt(index);
  const TrackEntry& before = track.queue.empty() ? *track.current : *track.queue.back();
  float length = before.Duration();
  // A loop ends at the next multiple of its length: 2.5 seconds into a loop of 1 second, the end
  // is 3. A delay of -0.2 then makes the new entry take over at 2.8.
  float end = before.loop && length > 0 ? length * static_cast<float>(1 + std::floor(before.time / length)) : length;
  TrackEntry& entry = *track.queue.emplace_back(NewEntry(index, name, loops));
  entry.delay_ = delay > 0 ? delay : end + delay;
  return &entry;
}

Ref<TrackEntry> Skeleton::SetEmptyAnimation(int track, float mix) {
  Ref entry = SetAnimation(track, "", false);
  // The empty entry has no keys, so during the mix the track fades to the pose of the tracks below
  // it, or to the bones' own.
  entry->mix = mix;
  return entry;
}

Ref<TrackEntry> Skeleton::AddEmptyAnimation(int track, float mix, float delay) {
  Ref entry = AddAnimation(track, "", false, delay);
  entry->mix = mix;
  return entry;
}

Ref<TrackEntry> Skeleton::Current(int track) { return TrackAt(track).current.get(); }

void Skeleton::ClearTrack(int track) {
  if (Ref entry = Current(track)) entry->replaced_ = true;
  tracks_.erase(track);
}

void Skeleton::Advance(Track& track, float delta, std::vector<Raised>& raised) {
  static const Clip kEmpty;
  std::shared_ptr<TrackEntry> entry = track.current;
  // An entry's first step plays from -1, so that events at time 0 are included. If its time was
  // set beforehand, it plays from there and skips what lies earlier.
  double from = std::exchange(entry->begun_, true) || entry->time > 0 ? entry->time : -1;
  for (TrackEntry* fading = entry.get(); fading; fading = fading->fadingOut_.get()) {
    fading->time += delta * fading->speed;
    // Counted without the entry's own speed, so that speed does not change the length of the fade.
    // When the mix is complete, the rest of the chain is dropped and the loop ends.
    fading->mixed_ += delta;
    if (fading->mixed_ >= fading->mix) fading->fadingOut_.reset();
  }
  (entry->clip_ ? *entry->clip_ : kEmpty).Play(from, entry->time, entry->loop, [&](const std::string* event) {
    raised.push_back({entry, event});
  });
  // Compared with the entry's own time, so its speed scales the wait. The newcomer starts on the
  // next step, and replaced_ stays false, so the entry that made way can still report its
  // completion.
  if (!track.queue.empty() && entry->time + 1e-5 >= track.queue.front()->delay_) {
    TakeOver(track, track.queue.front());
    track.queue.pop_front();
  }
}

void Skeleton::Step() {
  // Dropped even when no time passes, since the skin or an entry's time can be changed directly
  // from outside.
  poses_.clear();
  float delta = (realTime ? Time::RealDelta() : Time::Delta()) * speed;
  // A negative speed holds the pose; it does not play backwards.
  if (delta <= 0) return;
  std::vector<Raised> raised;
  for (auto& [index, track] : tracks_) {
    if (track.current) Advance(track, delta, raised);
  }
  for (const auto& [entry, event] : raised) {
    if (event) onEvent(entry.get(), *event);
    // Checked here and not while gathering, so a listener that sets another animation also
    // silences a completion of the old one that is still waiting in the list.
    if (event || entry->replaced_) continue;
    entry->onComplete();
    onComplete(entry.get());
  }
}

void Skeleton::StepAll() {
  std::erase(skeletons, nullptr);
  // A listener may create a skeleton, which appends to this vector and can move its elements.
  // Hence the index, and a count taken beforehand: newcomers wait for the next call.
  for (size_t i = 0, count = skeletons.size(); i < count; ++i) {
    if (skeletons[i]->IsRunning()) skeletons[i]->Step();
  }
}

int Skeleton::JointIndex(std::string_view bone) const {
  int index = data->IndexOf(bone);
  return index >= 0 ? index : throw std::invalid_argument(fmt::format("{} has no bone \"{}\"", data->Path(), bone));
}

// The colour is applied while drawing, so the cached poses can stay, unlike in LookAt. Overrides
// go by joint, so a bone and its image are set separately.
void Skeleton::SetBoneColor(std::string_view bone, Color boneColor) { overrides_[JointIndex(bone)].color = boneColor; }

void Skeleton::LookAt(std::string_view bone, Ref<SceneObject> target) {
  overrides_[JointIndex(bone)].lookAt = target;
  poses_.clear();
}

// Lays the entry's keyed channels over `below`, the result of the lower tracks. During a fade the
// entry before it is worked out over the same `below`, recursively, and the two are mixed.
Skeleton::JointPose Skeleton::Blended(const TrackEntry* entry, int index, const JointPose& below) const {
  if (!entry) return below;
  const SkeletonData::Joint& joint = data->joints_[index];
  const auto& [boneName, bone] = data->bones.at(joint.bone);
  const Channels* keys = entry->clip_ ? entry->clip_->keys.Find(joint.name) : nullptr;
  // A mirror image without keys of its own follows those of its bone.
  if (!keys && entry->clip_) keys = entry->clip_->keys.Find(boneName);

  JointPose pose = below;
  if (keys) {
    float time = entry->clip_->TimeAt(entry->time, entry->loop);
    // Keys build on the bone's own values and not on `below`: a rotation of 10 with a key of 20
    // gives 30, whatever a lower track does. Channels without keys keep `below`.
    if (!keys->position.empty()) pose.position = bone.position + Sample(keys->position, time);
    if (!keys->rotation.empty()) pose.rotation = bone.rotation + Sample(keys->rotation, time);
    if (!keys->scale.empty()) pose.scale = bone.scale * Sample(keys->scale, time);
    if (!keys->color.empty()) pose.color = Sample(keys->color, time);
    if (!keys->sprite.empty()) pose.sprite = Sample(keys->sprite, time);
    if (!keys->active.empty()) pose.active = Sample(keys->active, time);
  }
  // This also keeps a mix of 0 from reaching the division below.
  if (!entry->fadingOut_ || entry->mixed_ >= entry->mix) return pose;

  JointPose old = Blended(entry->fadingOut_.get(), index, below);
  float t = entry->mixed_ / entry->mix;
  pose.position = Lerp(old.position, pose.position, t);
  pose.rotation = old.rotation + DeltaAngle(old.rotation, pose.rotation) * t;
  pose.scale = Lerp(old.scale, pose.scale, t);
  pose.color = Lerp(old.color, pose.color, t);
  // The sprite and the active state are not mixed; they switch as soon as the fade begins.
  return pose;
}

Skeleton::JointPose Skeleton::PoseOf(int index) const {
  const auto& [name, bone] = data->bones.at(data->joints_[index].bone);
  const auto* outfit = data->skins.Find(skin);
  const Ref<Sprite>* worn = outfit ? outfit->Find(name) : nullptr;
  JointPose pose{bone.position, bone.scale, bone.rotation, bone.color, worn ? *worn : bone.sprite, bone.active};
  // The map is sorted by track number, so higher tracks are laid over lower ones.
  for (const auto& [number, track] : tracks_) pose = Blended(track.current.get(), index, pose);
  return pose;
}

void Skeleton::PoseAll() const {
  if (!poses_.empty()) return;
  for (int i = 0; i < std::ssize(data->joints_); ++i) poses_.push_back(PoseOf(i));
  places_.assign(poses_.size(), std::nullopt);
}

const Affine& Skeleton::PlaceOf(int index) const {
  if (places_[index]) return *places_[index];
  const SkeletonData::Joint& joint = data->joints_[index];
  JointPose& pose = poses_[index];
  Affine parent = joint.parent >= 0 ? PlaceOf(joint.parent) : Affine::From({}, 0, Vec2(1 / kPixelsPerUnit));
  // Only correct after PlaceOf has run for the parent, which folds the state of the parent's own
  // ancestors into it.
  if (joint.parent >= 0) pose.active &= poses_[joint.parent].active;
  // Negating the parent's x axis puts a joint at (3, 1) where (-3, 1) would be, and mirrors all
  // that hangs from it.
  if (joint.flips) parent.x = -parent.x;

  if (auto found = overrides_.find(index); found != overrides_.end() && found->second.lookAt) {
    // The way to the target in the parent's axes, up to a positive factor.
    Vec2 way = Vec2(ToLocal(found->second.lookAt->Position())) - parent * pose.position;
    // The next line is Cramer's rule without the division by the determinant. Its size does not
    // matter to atan2, but its sign does: under a flipped parent the bone would point away from
    // the target.
    float hand = std::copysign(1.f, parent.x.x * parent.y.y - parent.x.y * parent.y.x);
    way = hand * Vec2(way.x * parent.y.y - way.y * parent.y.x, way.y * parent.x.x - way.x * parent.x.y);
    // A way of (0, -1), straight down, gives 0 degrees, and (1, 0) gives 90.
    pose.rotation = std::atan2(way.x, -way.y) * kRadToDeg;
  }
  return places_[index].emplace(parent * Affine::From(pose.position, pose.rotation, pose.scale));
}

Affine Skeleton::BoneToWorld(std::string_view bone) const {
  PoseAll();
  return Affine::Of(*this) * PlaceOf(JointIndex(bone));
}

Bounds Skeleton::WorldBounds() const {
  if (!data) return {};
  PoseAll();
  Bounds bounds;
  for (int i = 0; i < std::ssize(poses_); ++i) {
    // Sprites that are not active count too, unlike in drawing.
    if (poses_[i].sprite) bounds = bounds.Joined(PlaceOf(i) * poses_[i].sprite->PixelArea());
  }
  return Affine::Of(*this) * bounds;
}

void Skeleton::DrawTinted(Painter& painter, Color tint) const {
  PoseAll();
  for (int i = 0; i < std::ssize(poses_); ++i) {
    // Must come before the test of `active`, because PlaceOf passes a parent's hidden state down
    // into the pose.
    Affine place = Affine::Of(*this) * PlaceOf(i);
    const JointPose& pose = poses_[i];
    if (!pose.sprite || !pose.active) continue;
    auto found = overrides_.find(i);
    Color own = pose.color * (found == overrides_.end() ? kWhite : found->second.color);
    bool additive = data->bones.at(data->joints_[i].bone).second.additive;
    painter.DrawSprite(*pose.sprite, place, pose.sprite->PixelArea(), {own * color * tint, additive, flash});
  }
}

void BoneFollower::Validate(Validator&) const {
  if (skeleton) skeleton->BoneToWorld(bone);  // throws when there is no such bone
}

void BoneFollower::OnLateUpdate() {
  Affine place = skeleton->BoneToWorld(bone);
  SetPosition(place.origin);
  if (followRotation) SetUp(place.y);
}
