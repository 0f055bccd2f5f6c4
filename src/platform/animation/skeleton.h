#pragma once

#include <deque>
#include <map>

#include "platform/animation/clip.h"
#include "platform/render/drawable.h"

/// A joint with at most one rigid sprite. Lengths are canvas pixels.
struct Bone {
  std::string parent;
  Vec2 position{0};
  float rotation = 0;
  Vec2 scale{1};
  Optional<Sprite> sprite;
  Color color = kWhite;
  bool additive = false;
  bool active = true;
  /// It and all below it get a mirror image, named with "Left" added, that follows their keys unless it has its own.
  bool mirrored = false;
};

/// Keys add to a bone's position and rotation, multiply its scale and replace the rest.
class SkeletonData : public Asset {
 public:
  OrderedMap<std::string, Bone> bones;  // back to front
  OrderedMap<std::string, Clip> animations;
  OrderedMap<std::string, OrderedMap<std::string, Ref<Sprite>>> skins;  // other sprites, by bone

  bool HasAnimation(const std::string& name) const { return animations.Find(name); }
  bool HasEvent(const std::string& name) const;

 private:
  friend class Skeleton;
  /// A bone or its mirror image.
  struct Joint {
    std::string name;
    size_t bone;
    int parent = -1;
    bool flips = false;
  };

  void OnLoad() override;
  void Validate(Validator& validator) const override;
  int IndexOf(std::string_view joint) const;

  std::vector<Joint> joints_;
};

/// One playing of an animation on a track.
class TrackEntry : public Object {
 public:
  int track = 0;
  std::string name;  // empty for the empty animation
  bool loop = false;
  float speed = 1;
  double time = 0;  // seconds played, over all loops
  float mix = 0;    // seconds over which it takes over from the entry before
  Action onComplete;

  float Duration() const { return clip_ ? clip_->duration : 0; }

 private:
  friend class Skeleton;
  const Clip* clip_ = nullptr;
  float delay_ = 0, mixed_ = 0;
  bool begun_ = false, replaced_ = false;
  std::shared_ptr<TrackEntry> fadingOut_;
};

/// Plays a `SkeletonData`, with or without a window. Higher tracks override what they key.
/// Its signals come after its update, so their listeners may change anything.
class Skeleton : public Drawable {
 public:
  Ref<SkeletonData> data;
  std::string animation;  // plays on track 0 from the start
  bool loop = true;
  std::string skin;
  float speed = 1;
  float defaultMix = 0.2f;  // seconds
  bool realTime = false;
  float flash = 0;          // how far it turns white
  bool drawsItself = true;  // not when a canvas draws it

  Signal<Ref<TrackEntry>, std::string> onEvent;
  /// At the end of an animation and of each loop, after its events. Never for an entry that was replaced.
  Signal<Ref<TrackEntry>> onComplete;

  /// Starts it from the beginning and drops the track's queue. An empty name fades the track out.
  Ref<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
  Ref<TrackEntry> SetEmptyAnimation(int track, float mix);
  /// Queues it. The delay counts from the start of the entry before; 0 or less counts from that entry's end.
  Ref<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
  Ref<TrackEntry> AddEmptyAnimation(int track, float mix, float delay = 0);
  /// A finished animation stays current.
  Ref<TrackEntry> Current(int track);
  void ClearTrack(int track);
  /// Back to how it was made: no tracks but `animation`, no bone colours, no look-at targets.
  void Reset();

  /// These three throw for a bone that it lacks.
  void SetBoneColor(std::string_view bone, Color color);
  /// Keeps the bone's down direction turned to the target; none lets go.
  void LookAt(std::string_view bone, Ref<SceneObject> target);
  Affine BoneToWorld(std::string_view bone) const;

  Bounds WorldBounds() const override;
  void Draw(Painter& painter) override {
    if (drawsItself) DrawTinted(painter, kWhite);
  }
  void DrawTinted(Painter& painter, Color tint) const;

  /// The frame loop calls it.
  static void StepAll();

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::deque<std::shared_ptr<TrackEntry>> queue;
  };
  struct JointPose {
    Vec2 position, scale;
    float rotation;
    Color color;
    Ref<Sprite> sprite;
    bool active;
  };
  struct Override {
    Color color = kWhite;
    Ref<SceneObject> lookAt;
  };
  struct Raised {
    std::shared_ptr<TrackEntry> entry;
    const std::string* event;
  };

  void OnCreate() override;
  void Validate(Validator& validator) const override;
  void Prepare();
  Track& TrackAt(int track);
  std::shared_ptr<TrackEntry> NewEntry(int track, const std::string& name, bool loop) const;
  static void TakeOver(Track& track, std::shared_ptr<TrackEntry> entry);
  void Advance(Track& track, float delta, std::vector<Raised>& raised);
  void Step();

  int JointIndex(std::string_view bone) const;
  JointPose PoseOf(int joint) const;
  JointPose Blended(const TrackEntry* entry, int joint, const JointPose& below) const;
  /// To the node's coordinates.
  const Affine& PlaceOf(int joint) const;
  void PoseAll() const;

  bool prepared_ = false;
  std::map<int, Track> tracks_;
  std::map<int, Override> overrides_;
  // Worked out when asked for, at most once between steps.
  mutable std::vector<JointPose> poses_;
  mutable std::vector<std::optional<Affine>> places_;
};

/// Keeps its node on a bone.
class BoneFollower : public Component {
 public:
  Ref<Skeleton> skeleton;
  std::string bone;
  bool followRotation = true;

 private:
  void Validate(Validator& validator) const override;
  void OnLateUpdate() override;
};
