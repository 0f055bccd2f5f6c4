// The root's loading panel.
#pragma once

#include "platform/engine.h"

/// A full-screen panel for long waits.
class LoadingTimeOut : public Component {
 public:
  Ref<Node> loadingPanel;

  void OpenLoading(bool isOpen) { loadingPanel->SetActive(isOpen); }
  void CloseLoading() { OpenLoading(false); }
};
