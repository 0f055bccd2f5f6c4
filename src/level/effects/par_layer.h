#pragma once

#include "platform/engine.h"

/// Looks after the particles on its node: where they are drawn, when their sound is heard and when they are despawned.
class parLayer : public Component {
 public:
  bool changeLayer = true;
  SortingLayer newLayerName;
  int newSortingName = 0;  // the order within the layer
  bool AutoDel = false;
  float delTime = 1;  // seconds

  void DestroyMySelf();

 private:
  void OnCreate() override;
  void OnEnable() override;

  Routine PlayLate(Ref<AudioClip> clip, float delay);
};
