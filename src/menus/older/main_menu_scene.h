/*
 * Declares the title screen, whose two buttons and escape key each have their own handler.
 */
#pragma once

#include "core/popups/base_scenes.h"

/// The older title menu.
class MainMenuScene : public BaseScene {
 public:
  Ref<AudioClip> mainMenuSoundTrack;

  void OnClickPlayButton();
  void OnClickSettingButton();
  void OnPressEscape() override;

 private:
  void OnFirstFrame() override;
};
