/*
 * Draws stacked health with two images: the front one shrinks over a background that already wears
 * the next layer's colour, so refilling it in that colour looks like the next layer coming
 * forward.
 */
#include "level/hud/hp_bar_loop.h"

FIELDS(HpBarLoop, hpBarColors, gojBar, imgHpProgress, imgHpBg);

void HpBarLoop::Init() {
  if (hpBarColors.empty()) return;
  currentHpColorIndex_ = 0;
  imgHpBg->color = hpBarColors.front();
  ChangeColor();
}

void HpBarLoop::SetAmount(float amount) {
  if (amount <= 0) {
    ChangeColor();
    amount = 1;
  }
  imgHpProgress->SetLocalScale(Vec3(Clamp01(amount), 1, 1));
}

// With colours A, B, C, Init leaves A over B; the next empty layer gives B over C, then C over A.
void HpBarLoop::ChangeColor() { imgHpProgress->color = std::exchange(imgHpBg->color, GetNextColor()); }

Color HpBarLoop::GetNextColor() {
  if (hpBarColors.empty()) return kWhite;
  currentHpColorIndex_ = (currentHpColorIndex_ + 1) % hpBarColors.size();
  return hpBarColors[currentHpColorIndex_];
}
