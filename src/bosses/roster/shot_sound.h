#pragma once

#include "core/audio/music_manager.h"

/// Plays a clip of the roster's attacks on the source of shots; content may leave one out.
inline void PlayShot(const Optional<AudioClip>& clip) {
  if (clip) MusicManager::Instance()->PlayOneShot(clip, MusicManager::SourceAudio::Shot);
}
