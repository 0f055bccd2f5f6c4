#pragma once

#include "platform/engine.h"

/// The alert and gun sounds of a world boss, on a source of its own.
class WorldBossSound : public Component {
 public:
  NESTED_ENUM(SoundKey, None, NormalShoot, Alert, Rocket, Lazer);

  Ref<AudioSource> audioSourceEfx;
  Optional<AudioClip> adcAlert, adcLazerShoot, adcRocketShoot, adcNormalShoot;

  /// Looped in place of what it looped before, or once over it. `None` plays nothing.
  void PlaySoundEfx(SoundKey sound, bool isLoop);
  void PlayOneShot(Ref<AudioClip> clip);
  void PlayLoop(Ref<AudioClip> clip);
  void StopSound();
};
