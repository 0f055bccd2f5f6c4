#include "bosses/framework/world/world_boss_sound.h"

COMPONENT(WorldBossSound, Component, audioSourceEfx, adcAlert, adcLazerShoot, adcRocketShoot, adcNormalShoot);

void WorldBossSound::PlaySoundEfx(SoundKey sound, bool isLoop) {
  Ref<AudioClip> clip;
  switch (sound) {
    case SoundKey::NormalShoot:
      clip = adcNormalShoot;
      break;
    case SoundKey::Alert:
      clip = adcAlert;
      break;
    case SoundKey::Rocket:
      clip = adcRocketShoot;
      break;
    case SoundKey::Lazer:
      clip = adcLazerShoot;
      break;
    case SoundKey::None:
      break;
  }
  if (!clip) return;
  isLoop ? PlayLoop(clip) : PlayOneShot(clip);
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
