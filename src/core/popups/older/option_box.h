#pragma once

#include "core/popups/base_box.h"
#include "core/widgets/radial_slider.h"

/// The options of the older main menu, with a dial for each volume.
class OptionBox : public BaseBox, public PopupAt<OptionBox, PopupPath::OPTION_BOX> {
 public:
  Ref<RadialSlider> musicSlider, soundSlider;
  Ref<Toggle> swipeToggle, followFingerToggle;
  Ref<Node> musicMinVolume, soundMinVolume;  // shown when a dial is at its lowest

  void SetMusicVolume(float volumeRatio);
  void SetSoundVolume(float volumeRatio);

 private:
  void OnCreate() override;
  void OnStart() override;
};
