/*
 * Each update decides whether the panel shows, turns the partner's status into a text key and
 * refreshes the labels. The last key is kept in `shown_`, so the text is called out in the level
 * on a change and not on each frame. While the panel is hidden the update stops early, and
 * `shown_` keeps its old key.
 */
#include "coop/partner_status_view.h"

#include "core/root/game_controller.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"
#include "data/ships/shop_data.h"
#include "level/flow/gameplay_controller.h"
#include "level/hud/game_scene.h"
#include "player/ship/player_clone_container.h"

COMPONENT(PartnerStatusView, Component, content, nameText, statusText, shipIcon);

namespace {

namespace Data = PellwickDataManager;

}  // namespace

std::string PartnerStatusView::PartnerName() {
  for (const Rooms::Player& player : Rooms::PlayersInRoom()) {
    // An id that begins "k3f9" is shown as K3F9.
    if (!player.isLocal) return Localization::Format("s_PlayerName", ToUpper(player.userId.substr(0, 4)));
  }
  return Localization::Get("s_Partner");
}

std::string_view PartnerStatusView::StatusKey(StatusConnect status, bool hasLeft) {
  // Having left outranks the last status, which would otherwise go on showing.
  if (hasLeft) return "s_PartnerLeft";
  switch (status) {
    case StatusConnect::JOIN:
      return "s_PartnerJoined";
    case StatusConnect::CHANGE_SCENE:
    case StatusConnect::WAITING:
      return "s_PartnerLoading";
    case StatusConnect::INIT_DONE:
      return "s_PartnerReady";
    case StatusConnect::COMPLETE_INIT:
      return "s_PartnerFighting";
    case StatusConnect::DEAD:
      return "s_PartnerDead";
    case StatusConnect::WIN:
      return "s_PartnerWon";
  }
  return "s_PartnerJoined";
}

void PartnerStatusView::OnUpdate() {
  content->SetActive(Data::isDualPlayer || Data::isPlayerOut);
  if (!content->IsActiveSelf()) return;
  const COOPPlayerData& partner = COOPData::otherData;
  std::string_view key = StatusKey(partner.status, Data::isPlayerOut);
  // Shot down, and still to choose whether to fly on.
  Ref copy = PlayerCloneContainer::Instance;
  if (!Data::isPlayerOut && partner.status == StatusConnect::COMPLETE_INIT && copy && copy->isInitDone &&
      copy->isPlayerDead) {
    key = "s_PartnerDead";
  }
  statusText->text = Localization::Get(key);
  nameText->text = PartnerName();
  if (Ref ship = Tables().dataShips->FindShip(Data::idShipStart_ModeBoss)) {
    shipIcon->sprite = ship->itemSprite;
  }
  if (shown_ == key) return;
  // Worked out before `shown_` is overwritten, since an empty one marks the first key, which is
  // not called out. A return to fighting is silent too, yet it is recorded, so a second death is
  // announced again.
  bool isCalledOut = !shown_.empty() && key != "s_PartnerFighting" && key != "s_PartnerReady";
  shown_ = key;
  if (Ref level = GameplayController::Instance; level && isCalledOut) {
    level->gameScene->SpawnCustomText(statusText->text, Vec2(0, 1.5f));
  }
}
