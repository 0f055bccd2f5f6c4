#pragma once

#include "core/popups/base_box.h"

/// Tells of a newer version; its button leads to the store, and shows only where there is a link to it.
class NewUpdateBox : public ShrinkingBox, public PopupAt<NewUpdateBox, PopupPath::NEW_UPDATE_BOX> {
 public:
  Ref<Node> updateButton;

  void OnClickUpdate();

 private:
  void OnStart() override;
};
