#pragma once

#include "platform/engine.h"

/// Shows one of the nine backgrounds: a nebula and the planet that goes with it.
class BackgroundContainer : public Component {
 public:
  Ref<SpriteRenderer> sBG;
  Ref<SpriteRenderer> planet;
  std::vector<Color> zoneTints;  // laid over the nebula, zone 1 first; the list comes round again

  /// Beyond the last background, one is drawn at random. A missing picture leaves the one that shows.
  void ActiveOneBackground(int index);
  /// Gives the nebula the tint of a campaign zone (from 1), so that zones sharing a picture still differ.
  void TintForZone(int zone);
};
