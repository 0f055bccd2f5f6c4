/*
 * Plays the warning as one routine that shrinks the image into place, pulses it with a sound at
 * each peak, fades it out and hides the panel.
 */
#include "level/hud/warning_panel.h"

#include "core/audio/music_manager.h"

COMPONENT(WarningPanel, Component, warningImage, warningSound, fadeTime, loopCount, easeInput);

namespace {
constexpr float kDim = 0.3f;
}

float WarningPanel::PlayWarning() {
  SetActive(true);
  // A tween left from an interrupted run would fight the new one over the same alpha and scale.
  flashing_.Stop();
  KillTweens(warningImage);
  KillTweens(warningImage->GetNode());
  flashing_ = Start(Flash());
  // Flash waits for 4 fades plus 2 for each repeat: at 0.5 seconds and 4 repeats, 12 * 0.5 = 6
  // seconds. A step added there must be counted here.
  return fadeTime * static_cast<float>(4 + 2 * loopCount);
}

void WarningPanel::HideWarning() { SetActive(false); }

Routine WarningPanel::Flash() {
  warningImage->color = kWhite.WithAlpha(kDim);
  warningImage->SetLocalScale(10);
  co_await warningImage->TweenScale(1, fadeTime).SetEase(easeInput).Finished();
  for (int flash = 0; flash <= loopCount; ++flash) {
    // The first pulse starts from the dim alpha set above, so only repeats fade down.
    if (flash > 0) co_await FadeTo(kDim);
    co_await FadeTo(1);
    PlayWarningSound();
  }
  co_await FadeTo(0);
  co_await Seconds(fadeTime);
  HideWarning();
}

Routine WarningPanel::FadeTo(float alpha) {
  return warningImage->TweenAlpha(alpha, fadeTime).SetEase(easeInput).Finished();
}

void WarningPanel::PlayWarningSound() { MusicManager::Instance()->PlayOneShot(warningSound); }
