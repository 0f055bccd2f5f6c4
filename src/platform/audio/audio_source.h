// Sound runs in real time, whatever the time scale. With no device, sources still keep their time and state.
#pragma once

#include <vector>

#include "platform/content/asset.h"
#include "platform/content/values.h"

/// Baked from a recipe or a tune.
class AudioClip : public Asset {
 public:
  std::string file;
  float length = 0;  // seconds
};

/// A volume control over many sources. Groups nest.
class MixerGroup : public Asset {
 public:
  static constexpr float kSilence = -80;

  Optional<MixerGroup> parent;
  float decibels = 0;

  /// With its parents'; exactly 0 at `kSilence` or below.
  float Gain() const;
};

class AudioSource : public Component {
 public:
  Optional<AudioClip> clip;
  Optional<MixerGroup> group;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;

  /// Plays `clip` from its beginning, in place of what `Play` began before.
  void Play() { PlayDelayed(0); }
  void PlayDelayed(float seconds);
  /// Plays over whatever else is playing.
  void PlayOneShot(Ref<AudioClip> shot, float volumeScale = 1);
  // These three take the one-shots along.
  void Stop();
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  /// Also while it waits for a delayed start, but not while paused.
  bool IsPlaying() const { return !paused_ && !voices_.empty(); }

 private:
  struct Voice {
    Ref<AudioClip> clip;
    bool isOneShot;
    float volume;
    float time;  // seconds into the clip; below 0 while it waits
    bool begun = false;
    unsigned channel = 0;  // the device's, if it got one
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnLateUpdate() override;
  /// False once it has ended.
  bool Update(Voice& voice);
  void StopVoices(const std::function<bool(const Voice&)>& which);

  std::vector<Voice> voices_;
  bool paused_ = false;
};
