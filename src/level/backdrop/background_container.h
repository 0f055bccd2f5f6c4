#pragma once

#include "platform/engine.h"

/// Shows one of the nine backgrounds: a nebula and the planet that goes with it.
class BackgroundContainer : public Component {
 public:
  Ref<SpriteRenderer> sBG;
  Ref<SpriteRenderer> planet;

  /// Beyond the last background, one is drawn at random. A missing picture leaves the one that shows.
  void ActiveOneBackground(int index);
};
