/*
 * Starts the sale slots of a scene, tells a slot when one of its packs is taken, and gathers what
 * the slots show into one list. Beside that it runs three limited offers, numbered from 1, whose
 * state lives in `Data::kLimitedOffers` and not in the component. `Arm` puts an offer on show and
 * stamps its start; `InitLimitedOffer` takes it off again. That clears `canShow` but leaves
 * `showed` set, so the check for a new install passes over an offer that has had its turn.
 */
#include "shop/offers/slot_sale_scene_controller.h"

#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "shop/inapp_controller.h"
#include "shop/offers/sale_manager_controller.h"
#include "shop/offers/slot_sale.h"

COMPONENT(SlotSaleSceneController, Component, lstSlotSale, timeLifeLimitedOffer_1, timeLifeLimitedOffer_2,
          timeLifeLimitedOffer_3);

namespace Data = PellwickDataManager;

namespace {

const Data::LimitedOfferState& Offer(int n) { return Data::kLimitedOffers[n - 1]; }

/// A product that the catalogue lacks is never sold out.
bool IsSoldOut(int n) {
  InfoPackInapp* product = Grants().inAppdatabase->GetInfoProduct("limitedoffer" + std::to_string(n));
  return product && product->IsBuyOver();
}

std::span<const int> Levels(int n) {
  return n == 1   ? std::span<const int>(Data::levelShowLimited1)
         : n == 2 ? std::span<const int>(Data::levelShowLimited2)
                  : std::span<const int>(Data::levelShowLimited3);
}

// Counts on from `LimitedOffer1`, so the three offers must stay consecutive in `TypePack`: 3 gives
// `LimitedOffer1` + 2.
TypePack OfferPack(int n) { return static_cast<TypePack>(static_cast<int>(TypePack::LimitedOffer1) + n - 1); }

}  // namespace

void SlotSaleSceneController::InitSlots(ScenesGame scene) {
  const std::vector<Ref<SlotSale>>* slots = lstSlotSale.Find(scene);
  if (!slots) return;
  for (const Ref<SlotSale>& slot : *slots) slot->Init();
}

Ref<SlotSale> SlotSaleSceneController::GetSlotBySlotID(const std::string& slotID) const {
  Ref<SlotSale> found;
  for (const auto& [scene, slots] : lstSlotSale) {
    for (const Ref<SlotSale>& slot : slots) {
      if (slot->IDSlot() == slotID) found = slot;
    }
  }
  return found;
}

bool SlotSaleSceneController::ReSelectPackInSlot(const std::string& slotID, TypePack typePack, bool isShowView) {
  Ref slot = GetSlotBySlotID(slotID);
  if (!slot) return false;
  // A slot class that does not override this ignores the call, and the answer is still true.
  slot->OnPackIsBought(typePack, isShowView);
  return true;
}

std::vector<DataSaleInSlotModel*> SlotSaleSceneController::GetCurrentSale() const {
  std::vector<DataSaleInSlotModel*> sales;
  for (const auto& [scene, slots] : lstSlotSale) {
    for (const Ref<SlotSale>& slot : slots) {
      for (DataSaleInSlotModel* sale : slot->GetCurrentSale()) {
        // Nulls are dropped here, so `FindEvolutionSale` can read each record without a test. The
        // pointers lead to the slots' own records, not to copies.
        if (sale) sales.push_back(sale);
      }
    }
  }
  return sales;
}

DataSaleInSlotModel* SlotSaleSceneController::FindEvolutionSale(TypePlane type, int id) const {
  for (DataSaleInSlotModel* sale : GetCurrentSale()) {
    if (sale->typePack == TypePack::RapidEvolutionAll && sale->typePlane == type && sale->IDPlaneInPack == id)
      return sale;
  }
  return nullptr;
}

float SlotSaleSceneController::TimeLife(int offer) const {
  return offer == 1 ? timeLifeLimitedOffer_1 : offer == 2 ? timeLifeLimitedOffer_2 : timeLifeLimitedOffer_3;
}

void SlotSaleSceneController::Arm(int offer) {
  Offer(offer).canShow.Set(true);
  Offer(offer).timeStart.Set(Clock::Now());
  Offer(offer).showed.Set(true);
}

void SlotSaleSceneController::CheckCanHasLimitedOffer(int LevelPass) {
  for (int n = 1; n <= 3; ++n) {
    // Each call of `Levels` makes a new span, but over the same array, so the two iterators may be
    // compared.
    if (std::ranges::find(Levels(n), LevelPass) == Levels(n).end()) continue;
    Arm(n);
    // The congratulation goes to the first offer that is not sold out, and only when the one before it is.
    if ((n == 1 || IsSoldOut(n - 1)) && !IsSoldOut(n)) {
      SaleManagerController::TypePackShowCongradtulation.Set(static_cast<int>(OfferPack(n)));
      SaleManagerController::IsShowPackCongradtulation.Set(true);
    }
    return;
  }
}

void SlotSaleSceneController::InitLimitedOffer() {
  for (int n = 1; n <= 3; ++n) {
    if (!Offer(n).canShow.Get()) continue;
    // A start that cannot be read is long past, as the sale tab reads it.
    DateTime start = Offer(n).timeStart.Find().value_or(DateTime());
    bool ended = Clock::Now() >= start + TimeSpan::FromSeconds(TimeLife(n)) || IsSoldOut(n);
    if (!ended) continue;
    Offer(n).canShow.Set(false);
    // The next offer gets its full time from this moment. With 7200 seconds each, if offer 1
    // started at 10:00 and this runs at 12:30, an armed offer 2 lasts until 14:30, whenever it was
    // armed. `n < 3` keeps the last offer from reaching for a fourth.
    if (n < 3 && Offer(n + 1).canShow.Get()) Offer(n + 1).timeStart.Set(Clock::Now());
    return;
  }
}

void SlotSaleSceneController::CheckCanHasLimitedOfferNewVersionInstall() {
  int progress = Wallet().GetLevelUnlocked(0);
  for (int n = 1; n <= 3; ++n) {
    if (Offer(n).showed.Get() || Offer(n).canShow.Get()) continue;
    // One level at or beyond the progress is enough. With levels 5 and 10, progress 8 arms the
    // offer because of 10; progress 11 moves on to the next offer.
    if (std::ranges::any_of(Levels(n), [progress](int level) { return level >= progress; })) {
      Arm(n);
      return;
    }
  }
}
