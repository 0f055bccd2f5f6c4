// What makes a boss's skeleton seem alive, whichever state it is in.
#include "bosses/framework/states/base_boss_state.h"
#include "core/audio/music_manager.h"
#include "level/effects/effect_controller.h"
#include "level/flow/gameplay_controller.h"
#include "player/control/input_manager.h"
#include "player/ship/player_container.h"

struct SkeletonCue {
  Optional<AudioClip> sound;
  Optional<Template> effect;
  std::vector<std::string> bones;  // the effect appears at each
  float shake = 0;                 // seconds
};

/// Gives the events of the skeleton on its node a sound, an effect and a shake of the camera.
class SkeletonCues : public Component {
 public:
  OrderedMap<std::string, SkeletonCue> cues;

 private:
  void Validate(Validator& validator) const override;
  void OnCreate() override { Get<Skeleton>()->onEvent.Add({this, &SkeletonCues::OnEvent}); }
  void OnEvent(Ref<TrackEntry> entry, const std::string& event);
};

/// Keeps bones of the skeleton on its node turned to the ship.
class ShipWatcher : public Component {
 public:
  std::vector<std::string> bones;

 private:
  void Validate(Validator&) const override {
    for (const std::string& bone : bones) Get<Skeleton>()->BoneToWorld(bone);  // throws when there is no such bone
  }
  void OnFirstFrame() override {
    for (const std::string& bone : bones) Get<Skeleton>()->LookAt(bone, PlayerContainer::Instance);
  }
};

FIELDS(SkeletonCue, sound, effect, bones, shake);
COMPONENT(SkeletonCues, Component, cues);
COMPONENT(ShipWatcher, Component, bones);

void SkeletonCues::Validate(Validator& validator) const {
  Ref skeleton = Get<Skeleton>();
  for (const auto& [event, cue] : cues) {
    SkeletonCheck{*skeleton->data, validator}.Event(event);
    validator.Require(bool(cue.effect) != cue.bones.empty(), "a cue's effect and its bones go together");
    for (const std::string& bone : cue.bones) skeleton->BoneToWorld(bone);  // throws when there is no such bone
  }
}

void SkeletonCues::OnEvent(Ref<TrackEntry>, const std::string& event) {
  const SkeletonCue* cue = cues.Find(event);
  if (!cue) return;
  MusicManager::Instance()->PlayOneShot(cue->sound);
  for (const std::string& bone : cue->bones) {
    EffectController::SpawnEffect(cue->effect, ToVec3(Get<Skeleton>()->BoneToWorld(bone).origin));
  }
  if (cue->shake > 0) GameplayController::Instance->inputManager->ShakeCamOnDam(cue->shake, 0.7f, false);
}
