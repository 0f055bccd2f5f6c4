#pragma once

#include <vector>

class AudioClip;

/// The sound card. Until it is opened, or when there is none, the game is silent.
namespace AudioDevice {

void Open();
/// A device that plays into memory, for tests.
void OpenLoopback();
/// The next stretch of a loopback device's output, mixed to one channel.
std::vector<float> Render(float seconds);
void Close();
/// Holds all sound while the player is away.
void SetPaused(bool paused);

// For `AudioSource`.
struct ChannelState {
  float gain, pitch;
  bool loop, paused;
};
/// A channel ready to play the clip, or 0 when none is free.
unsigned Acquire(const AudioClip& clip);
/// False once the clip has ended.
bool Drive(unsigned channel, const ChannelState& state);
void Release(unsigned channel);

}  // namespace AudioDevice
