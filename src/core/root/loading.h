// The root's loading panel and cover. Their source stands with the root's, on the top floor (app/loading.cpp).
#pragma once

#include "platform/engine.h"

class ShopData;

/// A full-screen panel for long waits.
class LoadingTimeOut : public Component {
 public:
  Ref<Node> loadingPanel;

  void OpenLoading(bool isOpen) { loadingPanel->SetActive(isOpen); }
  void CloseLoading() { OpenLoading(false); }
};

/// The cover under which the game starts: one of the ships, and a line about it.
class FakeLoading : public Component {
 public:
  Ref<ShopData> dataShip;
  Ref<Image> imgship, imgGrayship;
  Ref<Text> txtDescription;
  Ref<Group> cover;

  /// The ship fills with colour, then the cover fades. It is never in the finger's way.
  void Hide();

 private:
  void OnCreate() override;
};
