/*
 * Plays a short generated tone through the mixer and measures the samples it renders, to check
 * timing, pitch, volume, pausing and overlapping shots. The fixture writes the tone, sets a source
 * on two nested mixer groups and opens a loopback device, from which Listen draws one frame of
 * sound after each Step. The last test closes the device and checks the source's timing without
 * it.
 */
#include "platform/audio/audio_device.h"
#include "platform/base/files.h"
#include "support/engine_test.h"

namespace {

/// Listens to the mixer's real output.
class LoopbackSoundTest : public EngineTest {
 protected:
  /// Gives the source half a second of a 441 Hz tone.
  LoopbackSoundTest() {
    using namespace std::string_literals;
    // A Sun audio header: the data's offset, no length, 8-bit samples, 44,100 a second, one channel.
    std::string file = ".snd\0\0\0\x18\xff\xff\xff\xff\0\0\0\x02\0\0\xac\x44\0\0\0\x01"s;
    // One wave takes 100 samples, and 44,100 / 100 is 441 Hz; 22,050 samples last half a second.
    // The height of 30 out of 127 leaves room for two tones to add up without clipping.
    for (int i = 0; i < 22050; ++i) file += static_cast<char>(std::lround(30 * std::sin(i * 2 * kPi / 100)));
    DataFiles::Write("tone.au", file);
    Content::Define("test/tone",
                    R"({"class": "AudioClip", "length": 0.5, "file": ")" + DataFiles::PathOf("tone.au") + "\"}");
    Content::Define("test/master", R"({"class": "MixerGroup"})");
    Content::Define("test/effects", R"({"class": "MixerGroup", "parent": "test/master"})");
    source = Make(R"({"AudioSource": {"clip": "test/tone", "group": "test/effects"}})")->Get<AudioSource>();
    AudioDevice::OpenLoopback();
  }

  /// Lets the time pass, and gives the sound of its last frame.
  std::vector<float> Listen(Duration time) {
    std::vector<float> samples;
    // Rounded, since 0.15 s over a frame of 1/60 s might come out just under 9 and lose a frame if
    // cut off.
    for (long frames = std::lround(time.count() / Time::kFrame); frames > 0; --frames) {
      Step();
      // Rendered for the real time, because the sound has to go on at a time scale of zero.
      samples = AudioDevice::Render(Time::RealDelta());
    }
    return samples;
  }
  // The time must cover at least one frame, as the maximum of an empty range is undefined. One
  // frame holds about 7 waves, so a crest is among them.
  float PeakAfter(Duration time) { return std::ranges::max(Listen(time)); }

  static constexpr float kHeard = 0.05f, kSilent = 1e-3f;
  Ref<AudioSource> source;
};

TEST_F(LoopbackSoundTest, AClipPlaysOnceOrLoopsWhateverTheTimeScale) {
  Time::SetScale(0);
  source->Play();
  // 0.45 s lies within the clip of 0.5 s, and 0.15 s more lies beyond its end.
  EXPECT_GT(PeakAfter(0.45s), kHeard);
  EXPECT_LT(PeakAfter(0.15s), kSilent);
  EXPECT_FALSE(source->IsPlaying());

  source->loop = true;
  source->Play();
  EXPECT_GT(PeakAfter(1.2s), kHeard);
  source->SetActive(false);
  EXPECT_LT(PeakAfter(0.1s), kSilent);
}

TEST_F(LoopbackSoundTest, TwiceThePitchIsAnOctaveUpAndHalfAsLong) {
  source->pitch = 2;
  source->Play();
  std::vector samples = Listen(0.2s);
  int waves = 0;
  for (size_t i = 1; i < samples.size(); ++i) waves += samples[i - 1] < 0 && samples[i] >= 0;
  // Each upward crossing of zero is one wave: 882 a second over 1/60 s makes 14.7.
  EXPECT_NEAR(waves, 882 * Time::kFrame, 1);
  EXPECT_LT(PeakAfter(0.15s), kSilent);
}

TEST_F(LoopbackSoundTest, VolumeAndNestedGroupsMultiplyAndMuteSilences) {
  source->loop = true;
  source->Play();
  float full = PeakAfter(0.1s);
  source->volume = 0.5f;
  source->group->decibels = -6;
  source->group->parent->decibels = -14;
  // The groups' decibels add up to -20, a factor of 0.1, and half the volume makes it 0.05.
  EXPECT_NEAR(PeakAfter(0.1s) / full, 0.05, 0.005);
  source->mute = true;
  EXPECT_LT(PeakAfter(0.1s), kSilent);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(LoopbackSoundTest, ADelayedStartWaitsAndAPauseKeepsThePlace) {
  source->PlayDelayed(1);
  EXPECT_LT(PeakAfter(0.95s), kSilent);
  // 1.25 s after the call the clip is 0.25 s in. The pause holds it there, so 0.2 s after resuming
  // it still sounds, and 0.15 s later it is over.
  EXPECT_GT(PeakAfter(0.3s), kHeard);
  source->Pause();
  EXPECT_LT(PeakAfter(1s), kSilent);
  source->Resume();
  EXPECT_GT(PeakAfter(0.2s), kHeard);
  EXPECT_LT(PeakAfter(0.15s), kSilent);
}

TEST_F(LoopbackSoundTest, OneShotsOverlapAndGiveTheirChannelsBack) {
  source->PlayOneShot(source->clip);
  // 441 waves a second for a third of a second make 147, so the second shot starts in step with
  // the first.
  float alone = PeakAfter(1s / 3.0);  // a whole number of waves, so that the two add up
  source->PlayOneShot(source->clip);
  EXPECT_NEAR(PeakAfter(0.1s) / alone, 2, 0.1);

  // About ten shots sound at once, each being ten times as long as the gap between them. Channels
  // not handed back would pile up over the 300, and the Play at the end might find none.
  for (int shot = 0; shot < 300; ++shot) {
    source->PlayOneShot(source->clip);
    Listen(0.05s);
  }
  EXPECT_LT(PeakAfter(0.6s), kSilent);
  source->Play();
  EXPECT_GT(PeakAfter(0.1s), kHeard);
}

TEST_F(LoopbackSoundTest, WithNoDeviceASourceStillKeepsItsTime) {
  AudioDevice::Close();
  source->PlayDelayed(0.5f);
  // The delay and the clip take 0.5 s each, so the source is busy until 1 s: still at 0.9 s, no
  // longer at 1.1 s.
  Run(0.9s);
  EXPECT_TRUE(source->IsPlaying());
  Run(0.2s);
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
