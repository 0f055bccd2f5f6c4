#pragma once

#include "core/popups/base_box.h"

/// Tells of a newer version; its button leads to the store, and shows only where there is a link to it.
class NewUpdateBox : public ShrinkingBox {
 public:
  Ref<Node> updateButton;

  static Ref<NewUpdateBox> Setup() { return ShowPopup<NewUpdateBox>(PopupPath::NEW_UPDATE_BOX); }
  void OnClickUpdate();

 private:
  void OnStart() override;
};
