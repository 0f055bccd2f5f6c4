/*
 * Each dial holds a ratio that is mapped onto the `MusicManager` volume range and back. `OnCreate`
 * connects the controls, and `OnStart` loads the current settings at each showing.
 */
#include "core/popups/older/option_box.h"

#include "core/audio/music_manager.h"
#include "core/root/context.h"

COMPONENT(OptionBox, BaseBox, musicSlider, soundSlider, swipeToggle, followFingerToggle, musicMinVolume,
          soundMinVolume);

namespace {

float VolumeAt(float ratio) { return Lerp(MusicManager::MIN_VOLUME, MusicManager::MAX_VOLUME, ratio); }
float RatioOf(float volume) { return InverseLerp(MusicManager::MIN_VOLUME, MusicManager::MAX_VOLUME, volume); }

}  // namespace

void OptionBox::OnCreate() {
  musicSlider->OnRatioChange = {this, &OptionBox::SetMusicVolume};
  soundSlider->OnRatioChange = {this, &OptionBox::SetSoundVolume};
  // Only this toggle is listened to: on selects `Point`, off selects `Follow`.
  swipeToggle->onChanged.Add({this, [](bool on) { Context::SetInputType(on ? InputType::Point : InputType::Follow); }});
}

void OptionBox::OnStart() {
  BaseBox::OnStart();
  (Context::inputType() == InputType::Point ? swipeToggle : followFingerToggle)->SetOn(true);
  // Going through the setter writes the same volume back, but also moves the dial and updates the
  // lowest mark.
  SetMusicVolume(RatioOf(MusicManager::Instance()->MusicVolume()));
  SetSoundVolume(RatioOf(MusicManager::Instance()->SoundVolume()));
}

void OptionBox::SetMusicVolume(float ratio) {
  musicSlider->SetRatio(ratio);
  MusicManager::Instance()->SetMusicVolume(VolumeAt(ratio));
  // An exact test: a ratio of 0.01 already hides the mark.
  musicMinVolume->SetActive(ratio == 0);
}

void OptionBox::SetSoundVolume(float ratio) {
  soundSlider->SetRatio(ratio);
  MusicManager::Instance()->SetSoundVolume(VolumeAt(ratio));
  soundMinVolume->SetActive(ratio == 0);
}
