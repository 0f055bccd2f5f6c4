/*
 * Ties each pack type to its popup and its product, and finds packs by type.
 * `PackController::Init` must run first, since it fills the map that `GetPack` reads. From there
 * `Show` opens the popup, whose buy button comes back through `Buy`; a granted product returns as
 * an event, and the pack that owns it tells its popup and then announces its own type. Packs
 * outlive scenes but their listeners do not, so each scene load makes them listen again.
 */
#include "shop/pack_controller.h"

#include <set>

#include "core/events/event_dispatcher.h"
#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "shop/inapp_controller.h"
#include "shop/pack_views.h"

COMPONENT(PackBase, Component, typePack);
COMPONENT(PackController, Component, packs);

std::string PackBase::PopupPath(TypePack type) {
  using enum TypePack;
  // Built on the first call and kept. The names are views of string literals, which last for the
  // whole run; a view of a temporary string would dangle.
  static const std::map<TypePack, std::string_view> kPopups = {
      {StarterPack, "StarterPackBox"},
      {BeginnerPack, "BeginnerPackBox"},
      {PreniumPack, "PreniumPackBox"},
      // The supply packs are one off: the second uses the first popup.
      {SupplyPack2, "SupplyPack1"},
      {SupplyPack3, "SupplyPack2"},
      {SupplyPack4, "SupplyPack3"},
      {LimitedOffer1, "LimitedOffer1Box"},
      {LimitedOffer2, "LimitedOffer2Box"},
      {LimitedOffer3, "LimitedOffer3Box"},
      {RapidEvolutionAll, "RapidEvolutionBox"},
      {CoinPack, "CoinPackBox"},
      {UsefulItems_5_1, "UsefulItems51PackBox"},
      {NormalTicket_5_1, "NormalTicket51PackBox"},
      {PremiumTicke_5_1, "PremiumTicket51PackBox"},
      {SSEvolutionPack, "SSEvolutionPackBox"},
      {WSEvolutionPack, "WSEvolutionPackBox"},
      {NoviceGiftPackI, "NoviceGiftPackIBox"},
      {AdventureGiftPack_1, "AdventureGiftPack1"},
      {AdventureGiftPack_2, "AdventureGiftPack2"},
      {AdventureGiftPack_3, "AdventureGiftPack3"},
      {SSColectionGiftPack, "SSColectionGiftPackBox"},
      {WSColectionGiftPack, "WSColectionGiftPackBox"},
      {Fantastic3, "Fantastic3PackBox"},
      {DoubleCommanders, "DoubleCommandersPackBox"},
      {SSImperialPack, "SSImperialPackBox"},
      {WingShipPack_1, "WingShipPackIPackBox"},
      {WingShipPack_2, "WingShipPackIIPackBox"},
      {SSEvolutionPack1, "SSEvolutionPack1Box"},
      {SSEvolutionPack2, "SSEvolutionPack2Box"},
      {SSEvolutionPack3, "SSEvolutionPack3Box"},
      {SSEvolutionPack4, "SSEvolutionPack4Box"},
      {SSEvolutionPack5, "SSEvolutionPack5Box"},
      {WSEvolutionPack1, "WSEvolutionPack1Box"},
      {WSEvolutionPack2, "WSEvolutionPack2Box"},
      {WSEvolutionPack3, "WSEvolutionPack3Box"},
      {WSEvolutionPack4, "WSEvolutionPack4Box"},
      {WSEvolutionPack5, "WSEvolutionPack5Box"},
      {CrystalPack, "CrystalBox"},
      {CrystalPack1, "CrystalBox1"},
      {CrystalPack2, "CrystalBox2"},
      {CrystalPack3, "CrystalBox3"},
  };
  auto found = kPopups.find(type);
  return found == kPopups.end() ? "" : fmt::format("Mirel2x/Prefabs/Boxs/Packs/{}", found->second);
}

void PackBase::Listen() {
  // Stores the current count and compares the old one with it. The first call sees -1 against 0 or
  // more and registers; a second call in the same scene finds them equal and leaves, so one
  // purchase is not handled twice.
  if (std::exchange(listensOn_, PackController::SceneLoads()) == PackController::SceneLoads()) return;
  // The event must carry a `std::string`: `any_cast` throws on any other type, a string literal
  // included.
  EventDispatcher::RegisterListener(
      EventID::BUY_PRODUCT_ON_SUCCESS_FUNC_CALLED,
      {this, [this](const std::any& id) { OnBuySuccess(std::any_cast<std::string>(id)); }});
}

void PackBase::Init() {
  // Comes before the early return below, so a pack without a product listens too.
  Listen();
  Ref catalogue = Grants().inAppdatabase;
  const std::string* id = catalogue->IDIAP_Packs.Find(typePack);
  if (!id) return;
  inappID = *id;
  if (const InfoPackInapp* pack = catalogue->GetInfoProduct(inappID)) isPackNotInapp = !pack->isIAP();
}

std::string PackBase::GetPrice() { return Grants().GetPrice(inappID); }

std::string PackBase::GetPriceOriginHaveSale() { return Grants().GetPriceOriginSale(inappID); }

void PackBase::Buy() { Grants().BuyCoin(inappID); }

void PackBase::Show(const DataSaleInSlotModel* slot, Action actionClose) {
  dataSellSlot = slot;
  std::string path = PopupPath(typePack);
  if (path.empty()) return Log::Warning("the pack {} has no popup", NameOf(typePack));
  if (!view) {
    // The popup is made once and used again while `view` holds it. `InitFirst` has to come before
    // the first `Show`, as it gives the popup its controller.
    view = ShowPopup<BasePackView>(path);
    view->InitFirst(this);
  }
  view->Show();
  // Replaced on every show, so the null passed for a sale slot also removes the action of an
  // earlier opening.
  view->actionCloseBase = std::move(actionClose);
}

bool PackBase::IsItsProduct(const std::string& idBuySuccess) const {
  // Money products are announced under their full id, the others under the plain one. A pack with
  // no product matches nothing.
  return !inappID.empty() && idBuySuccess == (isPackNotInapp ? inappID : InfoPackInapp::FullID(inappID));
}

void PackBase::OnBuySuccess(const std::string& idBuySuccess) {
  if (!IsItsProduct(idBuySuccess)) return;
  // The popup hears of the purchase before the listeners of the pack event do.
  OnBuySuccessHandle(idBuySuccess);
  EventDispatcher::PostEvent(EventID::PACK_IAP_BUY_SUCCESS, typePack);
}

void PackBase::OnBuySuccessHandle(const std::string& idBuySuccess) {
  // There is no popup if the product was granted before this pack was ever shown.
  if (view) view->OnBuySuccessHandle(idBuySuccess);
}

void PackController::Init() {
  // Lets a repeated call rebuild the map from `packs` alone.
  packDic.clear();
  for (Ref pack : packs) {
    pack->Init();
    packDic[pack->typePack] = pack;
  }
}

Ref<PackBase> PackController::GetPack(TypePack type) const {
  auto found = packDic.find(type);
  return found == packDic.end() ? nullptr : found->second;
}

void PackController::ShowPack(TypePack type, const DataSaleInSlotModel* dataSellSlot) {
  if (Ref pack = GetPack(type)) pack->Show(dataSellSlot, nullptr);
}

void PackController::ShowPack(TypePack type, Action actionClose) {
  // The null slot clears the one left by an earlier opening from a sale.
  if (Ref pack = GetPack(type)) pack->Show(nullptr, std::move(actionClose));
}

void PackController::OnSceneLoaded() {
  // Must rise before the packs listen, or they would take the new scene for the old one and skip
  // its bus. It rises even before `Init`, so that the packs then register under the right number.
  ++sceneLoads_;
  if (packDic.empty()) return;  // not built yet: `Init` listens
  for (Ref pack : packs) {
    pack->Listen();
    pack->ReloadView();
  }
}

void PackController::Validate(Validator& validator) const {
  std::set<TypePack> seen;
  for (Ref pack : packs) {
    TypePack type = pack->typePack;
    // `packDic` keeps only the last pack of a type; an earlier one would still listen but could
    // not be found.
    validator.Require(seen.insert(type).second, fmt::format("lists the pack {} twice", NameOf(type)));
    std::string path = PackBase::PopupPath(type);
    // An empty path passes, since a pack may have no popup; a path that is given must load.
    validator.Require(path.empty() || Template::LoadResource(path),
                      fmt::format("finds no popup for the pack {} at {}", NameOf(type), path));
  }
}
