/*
 * Looks up the optional clip behind a sound key and plays it on one shared audio source, as that
 * source's loop or as a one-shot. A key without a clip leaves the source as it was.
 */
#include "bosses/framework/world/world_boss_sound.h"

COMPONENT(WorldBossSound, Component, audioSourceEfx, adcAlert, adcLazerShoot, adcRocketShoot, adcNormalShoot);

void WorldBossSound::PlaySoundEfx(SoundKey sound, bool isLoop) {
  // In the order of `SoundKey`.
  const std::array<const Optional<AudioClip>*, 5> clips = {nullptr, &adcNormalShoot, &adcAlert, &adcRocketShoot,
                                                           &adcLazerShoot};
  // `at` refuses an index above 4, so a new key needs its own entry in the table.
  const Optional<AudioClip>* clip = clips.at(static_cast<size_t>(sound));
  if (!clip || !*clip) return;
  isLoop ? PlayLoop(*clip) : PlayOneShot(*clip);
}

void WorldBossSound::PlayOneShot(Ref<AudioClip> clip) {
  if (clip) audioSourceEfx->PlayOneShot(clip);
}

void WorldBossSound::PlayLoop(Ref<AudioClip> clip) {
  audioSourceEfx->loop = true;
  audioSourceEfx->clip = clip;
  audioSourceEfx->Play();
}

void WorldBossSound::StopSound() {
  audioSourceEfx->Stop();
  audioSourceEfx->loop = false;
  audioSourceEfx->clip = nullptr;
}
