/*
 * Decides which sale popup to open after a level, on the home screen, or when an evolution lacks
 * cards. After a level, ShowPopupEndGame turns the level into a table id, uses the player's
 * segment to decide whether to show at all, and passes the id to ShowPackEndGame. The evolution
 * offers take their plane from shared sale-target data, so the target is written before the pack
 * opens. Opening itself is left to PackController or SaleShipBox.
 */
#include "shop/offers/sale_manager_controller.h"

#include "core/root/root_parts.h"
#include "core/timing/time_manager.h"
#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"
#include "data/ships/shop_data.h"
#include "data/user_profile.h"
#include "shop/boxes/sale_ship_box.h"
#include "shop/offers/segment_user_controller.h"
#include "shop/pack_controller.h"
#include "shop/shop_game_controller.h"

COMPONENT(SaleManagerController, Component, MaxTurnPlaySellShip, numDayShowStarterPack_MainHome,
          delayTime_ShowPlayerEvoleShip_NotEnoughCard, delayTime_ShowPlayerEvoleMS_NotEnoughCard);

namespace Data = PellwickDataManager;

namespace {

// This ship is sold through the starter pack instead of SaleShipBox.
constexpr int kStarterShip = 5;  // the starter pack's

Ref<PackController> Packs() { return OnRoot<PackController>::Instance(); }
bool BelowTopRank(Rank rank) { return rank < Data::GetMaxRank(); }

// The target is shared state and stays until it is overwritten, so set it before opening the
// evolution pack.
void SetSaleTarget(int id, TypePlane type) {
  Data::IDPlaneChoiseSale = id;
  Data::TypePlaneChoiseSale = type;
}

}  // namespace

// Loads the stored counter into the member; later changes go through SetNumTurnPlaySellShip, which
// writes both.
void SaleManagerController::InitSellShipPopup() { m_numTurnPlaySellShip = Store::GetInt(TURN_PLAY_SELL_SHIP, 0); }

void SaleManagerController::SetNumTurnPlaySellShip(int count) {
  m_numTurnPlaySellShip = count;
  Store::SetInt(TURN_PLAY_SELL_SHIP, count);
}

bool SaleManagerController::ShowPopupEndGame(int level) {
  if (Root().isTestLevel) return false;
  const std::vector<int>& show = Root().configEndGameShowLevel->show_endgame;
  // The level is used directly as an index, so levels past the configured list show nothing.
  if (level < 0 || level >= static_cast<int>(show.size())) return false;
  int id = show[level];

  Ref segments = OnRoot<SegmentUserController>::Instance();
  const SegmentArrays& rates = *Root().configEndGameShowRate;
  const std::vector<int>* sequence = segments->ArrayOfSegment(rates, &rates.newUser);
  // A reference on purpose: the increments below must persist in the segment data, so that the
  // next call continues the sequence.
  int& index = segments->segmentUser.indexShowPackEndGame;
  if (!sequence) {
    ++index;
    return false;
  }
  // Wraps around after the last entry. With the sequence 1, 0 the first call may show, the second
  // does not, and the third finds index 2 and starts again at 0.
  if (index >= static_cast<int>(sequence->size()) || index < 0) index = 0;
  // Must come before the read below, which would be out of bounds for an empty sequence.
  if (sequence->empty()) return false;
  // A zero uses up its turn as well, since the index moves on before the rate is tested.
  int rate = (*sequence)[index++];
  return rate != 0 && ShowPackEndGame(id);
}

// Ids start at 1, so id 1 reads row 0. Returns false when the row is off or its conditions rule
// the offer out.
bool SaleManagerController::ShowPackEndGame(int id) {
  const std::vector<PackEndGameElement>& table = OnRoot<SegmentUserController>::Instance()->dataPackEndGame->datas;
  if (id < 1 || id > static_cast<int>(table.size())) return false;
  const PackEndGameElement& entry = table[id - 1];
  if (!entry.items.empty()) Root().crystalBonus = entry.items.front().amount;

  // Matters just for RapidEvolutionAll below. Ids 17 and 18 set it from the target's rank; for
  // others it stays true.
  bool ok = true;
  if (id == 1 || id == 17 || id == 18) {
    Root().isCrystalBonusEndGame = false;
    if (id == 18) {
      std::vector<int> wingmen = Wallet().GetMiniShipUnLocked();
      if (wingmen.empty()) return false;
      int target = Random::Range(0, static_cast<int>(wingmen.size()));
      SetSaleTarget(target, TypePlane::MiniShip);
      ok = BelowTopRank(Data::GetRankMiniShip(target));
    } else if (id == 17) {
      std::vector<int> ships = Wallet().GetShipUnLocked();
      if (ships.empty()) return false;
      int target = Tables().dataShips->GetIDShipUnlockLater();
      if (target == -1) target = Random::Range(0, static_cast<int>(ships.size()));
      SetSaleTarget(target, TypePlane::Ship);
      ok = BelowTopRank(Data::GetRankShip(target));
    }
  } else {
    Root().isCrystalBonusEndGame = true;
  }
  // Tested after the bonus fields and the sale target were written, so a row that is off still
  // updates them.
  if (entry.isOff) return false;

  switch (entry.typePackBuy) {
    case TypePackBuy::Crystal:
      Packs()->ShowPackEndGame(entry.typePack);
      return true;
    case TypePackBuy::Ship:
      ShowSellHandleEndGame(entry.idShip);
      return true;
    case TypePackBuy::Pack:
      if (entry.typePack == TypePack::RapidEvolutionAll) {
        if (!ok) return false;
        Packs()->ShowPackEndGame(TypePack::RapidEvolutionAll);
      } else if (entry.typePack == TypePack::StarterPack) {
        // A player who owns the starter ship has no use for buying it again, so while it is below
        // the top rank its evolution is offered instead.
        if (Wallet().IsShipUnlock(kStarterShip) && BelowTopRank(Data::GetRankShip(kStarterShip))) {
          SetSaleTarget(kStarterShip, TypePlane::Ship);
          Packs()->ShowPack(TypePack::RapidEvolutionAll);
        } else {
          Packs()->ShowPack(TypePack::StarterPack);
        }
      } else {
        Packs()->ShowPackEndGame(entry.typePack);
      }
      return true;
  }
  return false;
}

// An owned ship leads to its evolution offer, or to nothing at the top rank; a locked one leads to
// its sale.
void SaleManagerController::ShowSellHandleEndGame(int idShip) {
  if (Wallet().IsShipUnlock(idShip)) {
    if (!BelowTopRank(Data::GetRankShip(idShip))) return;
    SetSaleTarget(idShip, TypePlane::Ship);
    Packs()->ShowPack(TypePack::RapidEvolutionAll);
    return;
  }
  ShowSellHandle(idShip);
}

// Does not check ownership; callers pass ships that are still locked.
void SaleManagerController::ShowSellHandle(int idShip) {
  if (idShip == kStarterShip) return Packs()->ShowPack(TypePack::StarterPack);
  SaleShipBox::Setup()->Show(idShip, false, 0);
}

bool SaleManagerController::ShowSellShip() {
  // An id of -1 means that no ship is rented. A rented ship takes precedence over the random
  // choice.
  if (Data::IdShipRent.Get() != -1) return ShowSellShipRent();
  if (Tables().dataShips->isShopUnlockedAll()) return false;
  bool shown = ShowSellShipRandom();
  SetNumTurnPlaySellShip(0);
  return shown;
}

bool SaleManagerController::ShowSellShipRent() {
  int rented = Data::IdShipRent.Get();
  // The rented ship is offered itself while it is still locked; once owned, the choice falls back
  // to a random locked ship.
  if (!Wallet().IsShipUnlock(rented)) {
    ShowSellHandle(rented);
    SetNumTurnPlaySellShip(0);
    return true;
  }
  if (Tables().dataShips->isShopUnlockedAll()) return false;
  bool shown = ShowSellShipRandom();
  // The counter restarts even when no locked ship was found.
  SetNumTurnPlaySellShip(0);
  return shown;
}

bool SaleManagerController::ShowSellShipRandom() {
  std::vector<int> locked;
  for (const Ref<InfinityItemData>& ship : Tables().dataShips->itemDatas) {
    if (!ship->IsUnLocked()) locked.push_back(ship->ID);
  }
  // Random::Pick needs something to pick from, so an empty list ends here.
  if (locked.empty()) return false;
  ShowSellHandle(Random::Pick(locked));
  return true;
}

// Offers the evolution of one owned ship on the home screen, to the spending segment and only
// after a ship unlock has been recorded.
void SaleManagerController::ShowPopupSaleMainHome() {
  if (!OnRoot<SegmentUserController>::Instance()->CheckSegment(TypeSegment::SpendUser) ||
      Data::indexShipUnlock.Get() <= 0)
    return;
  Ref ships = Tables().dataShips;
  int id = ships->GetIDShipUnlockLater_MainHome();
  Ref ship = ships->FindShip(id);
  // The null test must stay first, as the id may match no ship. A ship at the top rank has nothing
  // to evolve to.
  if (!ship || ship->IsOpenSaleEvolution() || !Wallet().IsShipUnlock(id) || !BelowTopRank(Data::GetRankShip(id)))
    return;
  SetSaleTarget(id, TypePlane::Ship);
  Packs()->ShowPack(TypePack::RapidEvolutionAll);
  // Marks the ship so that later visits do not offer it again.
  ship->SetIsOpenSaleEvolution(true);
}

bool SaleManagerController::ShowPlayerEvoleShip_NotEnoughCard(Action actionClose, int cardEvolutionSkimpy) {
  return ShowNotEnoughCard(true, std::move(actionClose), cardEvolutionSkimpy);
}

bool SaleManagerController::ShowPlayerEvoleMS_NotEnoughCard(Action actionClose, int cardEvolutionSkimpy) {
  return ShowNotEnoughCard(false, std::move(actionClose), cardEvolutionSkimpy);
}

// Shared by ships and wingmen, which differ in their shop row, stored date, delay and pack series.
// A false result means that the delay or the shop row blocked the offer, and nothing was recorded.
bool SaleManagerController::ShowNotEnoughCard(bool isShip, Action actionClose, int missing) {
  const ShopGameElementData* row = OnRoot<ShopGameController>::Instance()->GetDataPackInTabShop(
      TypeTabShop::Popularity, isShip ? TypePack::SSEvolutionPack : TypePack::WSEvolutionPack);
  const StoredDate& lastShown =
      isShip ? lastTimeShowed_ShowPlayerEvoleShip_NotEnoughCard : lastTimeShowed_ShowPlayerEvoleMS_NotEnoughCard;
  float delay = isShip ? delayTime_ShowPlayerEvoleShip_NotEnoughCard : delayTime_ShowPlayerEvoleMS_NotEnoughCard;
  // Without a date, or with the default one, the offer has not been shown before and the delay
  // does not apply.
  if (std::optional<DateTime> last = lastShown.Find();
      last && *last != DateTime() && static_cast<float>(TimeManager::CaculateTime(*last, Clock::Now())) < delay)
    return false;
  // A missing row cannot be bought.
  if (!row || !row->IsCanBuy()) return false;

  // Upper bounds of the pack sizes, inclusive. With 60 missing, 10 and 50 are passed over and 100
  // matches at step 2, which opens the pack two places after the first; exactly 50 matches at step
  // 1.
  static constexpr int kUpTo[] = {10, 50, 100, 300, 500};
  for (int step = 0; step < std::ssize(kUpTo); ++step) {
    if (missing > kUpTo[step]) continue;
    TypePack first = isShip ? TypePack::SSEvolutionPack1 : TypePack::WSEvolutionPack1;
    // The arithmetic needs the five packs of each series to be consecutive in TypePack. The
    // callback is moved just once, as the loop ends right after.
    Packs()->ShowPack(static_cast<TypePack>(static_cast<int>(first) + step), std::move(actionClose));
    break;
  }
  // Starts the delay for this plane type alone; ships and wingmen wait independently.
  lastShown.Set(Clock::Now());
  return true;
}
