/*
 * Holds one OpenAL device and its context, a cache of sample buffers by file and a count of
 * channels in use. Open or OpenLoopback comes first; if it fails, everything is closed again and
 * Acquire returns 0, so the game goes on in silence. A channel from Acquire is driven until its
 * clip ends and must go back through Release, which frees its place in the count.
 */
#include "platform/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>
#include <sndfile.hh>

#include <cstdlib>

#include "platform/audio/audio_source.h"
#include "platform/core.h"

namespace {

constexpr int kLoopbackRate = 44100;
constexpr int kMostChannels = 48;

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::map<std::string, ALuint> buffers;
int channelsInUse = 0;

void Start(ALCdevice* opened, const ALCint* attributes) {
  device = opened;
  context = device ? alcCreateContext(device, attributes) : nullptr;
  if (!context || !alcMakeContextCurrent(context)) {
    Log::Warning("there is no sound device, so the game is silent");
    AudioDevice::Close();
  }
}

/// 0 for a file that cannot be read.
ALuint BufferOf(const std::string& file) {
  // The entry goes in as 0 before the file is read, so a file that fails is logged once and not
  // tried again at each play.
  auto [entry, added] = buffers.try_emplace(file, 0);
  if (!added) return entry->second;
  SndfileHandle sound(Content::FilePath(file));
  if (sound.error()) {
    Log::Error("cannot load {}: {}", file, sound.strError());
    return 0;
  }
  std::vector<short> samples(sound.frames() * sound.channels());
  sound.read(samples.data(), std::ssize(samples));
  alGenBuffers(1, &entry->second);
  alBufferData(entry->second, sound.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(short)), sound.samplerate());
  return entry->second;
}

void Unheard(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void AudioDevice::Open() {
  // The sound libraries speak for themselves on standard error when there is no device; the one line of Start says it.
  setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
  snd_lib_error_set_handler(Unheard);
  const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  Start(alcOpenDevice(nullptr), attributes);
}

void AudioDevice::OpenLoopback() {
  const ALCint attributes[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
  Start(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::vector<float> AudioDevice::Render(float seconds) {
  // One float per frame, because OpenLoopback asks for mono: half a second is 22050 samples.
  std::vector<float> samples(static_cast<size_t>(seconds * kLoopbackRate));
  alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size()));
  return samples;
}

void AudioDevice::Close() {
  // Deleting buffers needs a current context, so they go before it, and the device goes last. The
  // handles are set to null, so closing twice does nothing more.
  if (context) {
    for (auto& [file, buffer] : std::exchange(buffers, {})) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(std::exchange(context, nullptr));
  }
  if (device) alcCloseDevice(std::exchange(device, nullptr));
}

void AudioDevice::SetPaused(bool paused) {
  if (context) (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device);
}

unsigned AudioDevice::Acquire(const AudioClip& clip) {
  // The limit is tested first, so no file is loaded for a sound that could not get a channel.
  ALuint buffer = context && channelsInUse < kMostChannels ? BufferOf(clip.file) : 0, channel = 0;
  if (buffer) alGenSources(1, &channel);
  if (!channel) return 0;
  ++channelsInUse;
  alSourcei(channel, AL_BUFFER, static_cast<ALint>(buffer));
  return channel;
}

bool AudioDevice::Drive(unsigned channel, const ChannelState& wanted) {
  ALint state = AL_STOPPED;
  alGetSourcei(channel, AL_SOURCE_STATE, &state);
  // A new source is in the state AL_INITIAL, not AL_STOPPED, so it passes here and is started
  // below.
  if (state == AL_STOPPED) return false;
  alSourcef(channel, AL_GAIN, std::max(0.f, wanted.gain));
  // OpenAL accepts no negative pitch, so -1 plays forwards at normal speed.
  alSourcef(channel, AL_PITCH, std::abs(wanted.pitch));
  alSourcei(channel, AL_LOOPING, wanted.loop);
  // Acts only when the state differs from the wanted one: alSourcePlay on a source that already
  // plays would restart it from the beginning.
  if (wanted.paused == (state == AL_PLAYING)) (wanted.paused ? alSourcePause : alSourcePlay)(channel);
  return true;
}

void AudioDevice::Release(unsigned channel) {
  if (!channel) return;
  alDeleteSources(1, &channel);
  --channelsInUse;
}
