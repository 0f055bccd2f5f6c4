/*
 * Turns play calls into voices, which the late update starts, drives and removes when they end. A
 * voice without a channel keeps its own time, so it still ends when there is no sound device.
 * Voices are removed through StopVoices, which gives back their channels.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_device.h"
#include "platform/core.h"

ASSET(AudioClip, Asset, file, length);
ASSET(MixerGroup, Asset, parent, decibels);
COMPONENT(AudioSource, Component, clip, group, volume, pitch, loop, mute, playOnEnable);
OPERATIONS(AudioSource, Play, Stop);

namespace {
constexpr int kMostCopies = 4;  // of one clip on one source; more only make it louder
}

float MixerGroup::Gain() const {
  // Gains multiply up the parents: -20 decibels is 0.1, and under a parent of -20 it is 0.01.
  return decibels <= kSilence ? 0 : std::pow(10.f, decibels / 20) * (parent ? parent->Gain() : 1);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::PlayDelayed(float seconds) {
  StopVoices([](const Voice& voice) { return !voice.isOneShot; });
  paused_ = false;
  // A delay is a time below 0: a voice at -2 counts up for two seconds before Update starts it.
  if (clip && IsActive()) voices_.push_back({clip, false, 1, -std::max(0.f, seconds)});
}

void AudioSource::PlayOneShot(Ref<AudioClip> shot, float volumeScale) {
  if (!shot || !IsActive()) return;
  auto same = [&](const Voice& voice) { return voice.isOneShot && voice.clip == shot; };
  if (std::ranges::any_of(voices_, [&](const Voice& voice) { return same(voice) && !voice.begun; })) return;
  // With four copies present the surplus is 1, and the oldest goes, since new voices are added at
  // the end.
  auto surplus = std::ranges::count_if(voices_, same) + 1 - kMostCopies;
  StopVoices([&](const Voice& voice) { return same(voice) && surplus-- > 0; });
  voices_.push_back({shot, true, volumeScale, 0});
}

void AudioSource::Stop() {
  StopVoices([](const Voice&) { return true; });
  paused_ = false;
}

void AudioSource::StopVoices(const std::function<bool(const Voice&)>& which) {
  std::erase_if(voices_, [&](const Voice& voice) {
    bool stops = which(voice);
    if (stops) AudioDevice::Release(voice.channel);
    return stops;
  });
}

void AudioSource::OnLateUpdate() {
  for (Voice& voice : voices_) {
    if (!Update(voice)) voice.clip = nullptr;
  }
  StopVoices([](const Voice& voice) { return !voice.clip; });
}

bool AudioSource::Update(Voice& voice) {
  // The exchange comes last, so a delayed or paused voice is not marked as begun. Acquire is tried
  // once; a voice that gets 0 stays silent to its end.
  if (voice.time >= 0 && !paused_ && !std::exchange(voice.begun, true))
    voice.channel = AudioDevice::Acquire(*voice.clip);
  bool loops = loop && !voice.isOneShot;
  float gain = mute ? 0 : volume * voice.volume * (group ? group->Gain() : 1);
  if (voice.channel) return AudioDevice::Drive(voice.channel, {gain, pitch, loops, paused_});
  // The delay runs at normal speed; after it, the pitch scales the time as it would on a channel.
  if (!paused_) voice.time += Time::RealDelta() * (voice.begun ? std::abs(pitch) : 1);
  return loops || voice.time < voice.clip->length;
}
