#pragma once

#include "core/popups/base_scenes.h"
#include "core/widgets/switches.h"
#include "hangar/pages/ship_page.h"
#include "hangar/pages/wingman_page.h"
#include "hangar/popups/craft_scene.h"
#include "hangar/popups/evolution_scene.h"

class TopPanelViewer;

/// The root of the hangar, which is the scene "Shop".
class ShopController : public BaseScenes {
 public:
  inline static Ref<ShopController> instance;

  Ref<ShipSceneController> shipScene;
  Ref<MiniShipSceneController> miniShipScene;
  Ref<EvolutionSceneController> evolutionScene;
  Ref<CraftScene> craftScene;
  Ref<TopPanelViewer> topBar;
  Ref<ToggleController> toggleController;  // ships, then wingmen
  /// What the button beside a card bar leads to: the rank's figures, a rank up, missing cards, or crafting.
  Ref<Sprite> infoRankSprite, canUpRankSprite, addCardSprite, crapSprite;
  Ref<Node> notiShipTab, notiMiniShipTab;
  Color tabActiveColor = kWhite, tabDeActiveColor = kWhite;

  void CheckNotiTab();
  /// Shows a plane that has just been evolved or crafted, under a popup that says so.
  void Celebrate(Plane plane, std::string_view messageKey);
  void OnBackButtonClick();

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override { Start(Init()); }
  void OnBaseBack() override;
  Routine Init();
};
