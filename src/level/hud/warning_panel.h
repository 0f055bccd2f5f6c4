#pragma once

#include "platform/engine.h"

/// Flashes and sounds before a boss comes. The level's is `GameScene::warningPanel`.
class WarningPanel : public Component {
 public:
  Ref<Tinted> warningImage;
  Ref<AudioClip> warningSound;
  float fadeTime = 0.5f;  // seconds
  int loopCount = 4;
  Ease easeInput = Ease::OutQuad;

  /// Plays it from the start, and gives its length in seconds.
  float PlayWarning();
  void HideWarning();

 private:
  Routine Flash();
  Routine FadeTo(float alpha);
  void PlayWarningSound();

  Task flashing_;
};
