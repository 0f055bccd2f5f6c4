/*
 * Runs the places on a screen where sale packs are offered. SlotSale::Init sorts the slot's
 * records, gives them their ids and builds hidden views; the one-pack slot then keeps a single
 * sale going, while the has-child slot keeps every sale that passes its test. What is on show,
 * since when and how often lies in the store, so a rebuilt screen resumes a running sale instead
 * of starting it again. A view counts down to its record's end and reports back to the slot, and a
 * purchase event makes the slot look for a successor.
 */
#include "shop/offers/slot_sale.h"

#include "core/events/event_dispatcher.h"
#include "core/helpers/zelk.h"
#include "core/timing/time_manager.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "shop/inapp_controller.h"
#include "shop/pack_controller.h"
#include "shop/plane.h"

FIELDS(DataSaleInSlotModel, IDSlotParent, IDSlot, typeSaleSlot, typePack, typeLifeSale, isShowTimeCoolDown, viewPrefab,
       numMaxShow, isUnlimitedShow, priovity, IDPlaneInPack, typePlane, isCanCancelDaily, conditionTypeCombinations,
       conditionShow, timeLife, dayOfWeekLife);
ASSET(DataSaleInSlot, Asset, listSale);
COMPONENT(SlotSale, Component, idSlot, m_dataSaleInSlot, typePlaceSlot, typeSlot, placeViews);
COMPONENT(SlotSaleOnePack, SlotSale);
COMPONENT(SlotSaleHasChild, SlotSale);
COMPONENT(SlotSaleView, Component, iconPack_Img, coolDown_Text, showBtn);
COMPONENT(SlotSaleEvolution, SlotSaleView, iconPlane);

namespace {

constexpr StoredDate kTimeStartStarterPack{"time_start_starter_pack", StoredDate::General};

}  // namespace

// One record of a pack.

void DataSaleInSlotModel::Init(const std::string& slotID) {
  IDSlotParent = slotID;
  // This id is part of the store keys below, so the same pack in two slots keeps separate counts
  // and times. Init must therefore run before the record's stored state is read or written.
  IDSlot = slotID + "." + NameOf(typePack);
  m_infoIAP = PellwickDataManager::IsTypeIAPPackALL(typePack) ? nullptr : Grants().inAppdatabase->GetInfoPack(typePack);
}

int DataSaleInSlotModel::CurrentNumShow() const { return Store::GetInt(IDSlot + "_num_show_life_sell", 0); }

void DataSaleInSlotModel::SetCurrentNumShow(int count) const { Store::SetInt(IDSlot + "_num_show_life_sell", count); }

bool DataSaleInSlotModel::IsShowing() const {
  return Store::GetInt("pack_slot_isShowing" + NameOf(typeSaleSlot) + IDSlot, 0) != 0;
}

void DataSaleInSlotModel::SetIsShowing(bool showing) const {
  Store::SetInt("pack_slot_isShowing" + NameOf(typeSaleSlot) + IDSlot, showing);
}

// True means the record may be picked now. A sale marked as showing is turned away first, so the
// has-child slot does not list it twice. With numMaxShow at 2, counts 0 and 1 pass and 2 does not.
bool DataSaleInSlotModel::IsInvailCondition() const {
  if (IsShowing()) return false;
  if (!isUnlimitedShow && CurrentNumShow() >= numMaxShow) return false;
  if (IsSoldOut()) return false;
  return IsInvailConditionHandle();
}

bool DataSaleInSlotModel::CheckIsSaleOver() const {
  // A condition that no longer holds ends the sale whatever time it has left; for kinds that reach
  // the default case below, it is the only thing that does.
  if (!IsInvailConditionHandle()) return true;
  switch (typeLifeSale) {
    case TypeLifeSale::TimeLife:
      // Kept as the game has always had it: a sold-out pack is never over by time.
      return TimeManager::CaculateTime(GetTimeStartLife(), Clock::Now()) >= TimeLife() &&
             !(m_infoIAP && m_infoIAP->IsBuyOver());
    case TypeLifeSale::Daily:
      return TimeManager::IsPassTheDay(GetTimeStartLife(), Clock::Now());
    default:
      return false;
  }
}

DateTime DataSaleInSlotModel::GetTimeStartLife() const {
  std::string key = IDSlot + "_time_start_life_sell";
  return StoredDate{key, StoredDate::General}.Get();
}

void DataSaleInSlotModel::SetTimeStartLife() const {
  std::string key = IDSlot + "_time_start_life_sell";
  StoredDate{key, StoredDate::General}.Set(Clock::Now());
  // The starter pack's start is also kept under a key that does not name the slot.
  if (typePack == TypePack::StarterPack) kTimeStartStarterPack.Set(Clock::Now());
}

DateTime DataSaleInSlotModel::EndLife() const {
  DateTime start = GetTimeStartLife();
  // A Daily sale ends at the midnight after its start, not 24 hours later: begun at 22:00, it has
  // two hours.
  if (typeLifeSale == TypeLifeSale::Daily) return start.Date() + TimeSpan::FromDays(1);
  return start + TimeSpan::FromSeconds(static_cast<double>(timeLife));
}

// The common slot.

void SlotSale::Init() {
  // Init may run more than once, so the old views are destroyed and both lists emptied before
  // anything is built; otherwise the records would be listed twice and the old views kept.
  for (auto& [type, view] : poolPackShow) {
    if (view) view->Destroy();
  }
  poolPackShow.clear();
  dataSaleInSlot.clear();
  if (m_dataSaleInSlot) {
    for (DataSaleInSlotModel& sale : m_dataSaleInSlot->listSale) dataSaleInSlot.push_back(&sale);
  }
  // Highest priority first; of equal ones, the earlier in the list (the records lie in the list's order).
  std::ranges::sort(dataSaleInSlot, [](const DataSaleInSlotModel* a, const DataSaleInSlotModel* b) {
    return a->priovity != b->priovity ? a->priovity > b->priovity : a < b;
  });

  // The views go on the screen that is being built; a slot without a place shows nothing.
  std::vector<Ref<Node>> places = placeViews.empty() ? std::vector<Ref<Node>>{} : Scene::FindAllNamed(placeViews);
  for (DataSaleInSlotModel* sale : dataSaleInSlot) {
    sale->Init(IDSlot());
    // One view serves a pack type; of two records with the same type, the one sorted first gives
    // the prefab.
    if (places.empty() || !sale->viewPrefab || poolPackShow.contains(sale->typePack)) continue;
    Ref made = Instantiate(sale->viewPrefab, {.parent = places.front()});
    made->SetActive(false);
    poolPackShow[sale->typePack] = made;
  }

  // Once on each scene's bus, so that a second build of the screen does not replace a taken pack twice.
  if (std::exchange(listensOn_, PackController::SceneLoads()) != PackController::SceneLoads()) {
    EventDispatcher::RegisterListener(EventID::PACK_IAP_BUY_SUCCESS,
                                      {this, [this](const std::any& value) {
                                         if (auto* type = std::any_cast<TypePack>(&value)) OnPackIsBought(*type, true);
                                       }});
  }
  isInited_ = true;
}

DataSaleInSlotModel* SlotSale::GetInfoPackInSflot(TypePack type) const {
  for (DataSaleInSlotModel* sale : dataSaleInSlot) {
    if (sale->typePack == type) return sale;
  }
  return nullptr;
}

Ref<SlotSaleView> SlotSale::GetViewPack(TypePack type) {
  auto found = poolPackShow.find(type);
  if (found == poolPackShow.end() || !found->second) return nullptr;
  found->second->Init(this, typeSlot);
  found->second->SetActive(true);
  return found->second;
}

void SlotSale::ShowView(DataSaleInSlotModel& sale) {
  if (Ref view = GetViewPack(sale.typePack)) view->Show(sale);
}

void SlotSale::HideView(const DataSaleInSlotModel& sale) {
  // Looked up directly, because GetViewPack would switch the view on.
  auto found = poolPackShow.find(sale.typePack);
  if (found != poolPackShow.end() && found->second) found->second->UnShow();
}

// The one-pack slot.

void SlotSaleOnePack::Init() {
  SlotSale::Init();
  currentSale = nullptr;
  // The store holds the number of the TypePack, with -1 for none, so renumbering that enum would
  // bring back a different pack.
  std::optional<int> saved = ParseInt(Store::GetText(Key(), "-1"));
  if (saved && *saved != -1) currentSale = GetInfoPackInSflot(static_cast<TypePack>(*saved));
  // A sale still running is only shown again: its start time and show count stay as they were.
  if (currentSale && !currentSale->CheckIsSaleOver()) return ShowView(*currentSale);
  SelectNextSale(true);
}

bool SlotSaleOnePack::SelectNextSale(bool isShowView) {
  if (currentSale) {
    if (isShowView) HideView(*currentSale);
    // Stored as none before the search, so that the ended pack is not restored later if no record
    // passes.
    Store::SetText(Key(), "-1");
  }
  currentSale = nullptr;
  for (DataSaleInSlotModel* sale : Sales()) {
    // The records are in priority order, so the first that passes wins. The pack just ended is not
    // excluded: it may return with a fresh start if its count and condition allow.
    if (!sale->IsInvailCondition()) continue;
    currentSale = sale;
    if (!sale->isUnlimitedShow) sale->SetCurrentNumShow(sale->CurrentNumShow() + 1);
    break;
  }
  if (!currentSale) return false;
  // The start must be stamped before ShowView, because the view takes its end time from it.
  currentSale->SetTimeStartLife();
  SavePackShow();
  if (isShowView) ShowView(*currentSale);
  return true;
}

void SlotSaleOnePack::OnPackIsBought(TypePack typePack, bool isShowView) {
  if (!currentSale || currentSale->typePack != typePack) return;
  // A taken Daily pack stays on show for the rest of its day.
  if (currentSale->typeLifeSale == TypeLifeSale::Daily && !currentSale->isCanCancelDaily) return;
  SelectNextSale(isShowView);
}

std::vector<DataSaleInSlotModel*> SlotSaleOnePack::GetCurrentSale() {
  if (!currentSale) return {};
  return {currentSale};
}

void SlotSaleOnePack::SavePackShow() {
  Store::SetText(Key(), currentSale ? std::to_string(static_cast<int>(currentSale->typePack)) : "-1");
}

// The has-child slot.

void SlotSaleHasChild::Init() {
  SlotSale::Init();
  currentSales.clear();
  // The text holds pack numbers joined by points, such as 4.9. In the empty form no.-1 both pieces
  // are skipped, the first because it is not a number and the second because it means none.
  for (const std::string& piece : Split(Store::GetText(Key(), "no.-1"), '.')) {
    std::optional<int> saved = ParseInt(piece);
    if (!saved || *saved == -1) continue;
    DataSaleInSlotModel* sale = GetInfoPackInSflot(static_cast<TypePack>(*saved));
    if (!sale || std::ranges::find(currentSales, sale) != currentSales.end()) continue;
    if (sale->CheckIsSaleOver()) {
      // Lowered before the search, as IsInvailCondition rejects a record that is still marked as
      // showing.
      sale->SetIsShowing(false);
      SelectNextSale(true);
    } else {
      ShowView(*sale);
      currentSales.push_back(sale);
    }
  }
  SelectNextSale(true);
}

bool SlotSaleHasChild::SelectNextSale(bool isShowView) {
  // Saves first, because the search may return early with nothing picked and the caller may just
  // have removed a sale.
  SavePackShow();
  std::vector<DataSaleInSlotModel*> picked;
  for (DataSaleInSlotModel* sale : Sales()) {
    // Unlike in the one-pack slot, every record that passes is taken. All are tested before the
    // first is marked or shown.
    if (!sale->IsInvailCondition()) continue;
    picked.push_back(sale);
    if (!sale->isUnlimitedShow) sale->SetCurrentNumShow(sale->CurrentNumShow() + 1);
  }
  if (picked.empty()) return false;
  for (DataSaleInSlotModel* sale : picked) {
    sale->SetTimeStartLife();
    sale->SetIsShowing(true);
    currentSales.push_back(sale);
    if (isShowView) ShowView(*sale);
  }
  SavePackShow();
  return true;
}

void SlotSaleHasChild::OnCurrentSaleOver(const std::string& IDPackSlot, bool isShowView) {
  // An id that is no longer listed is ignored, so a second report of the same ended sale does
  // nothing. The erase comes last because the steps before it still use the iterator.
  auto found = std::ranges::find(currentSales, IDPackSlot, &DataSaleInSlotModel::IDSlot);
  if (found == currentSales.end()) return;
  (*found)->SetIsShowing(false);
  if (isShowView) HideView(**found);
  currentSales.erase(found);
}

void SlotSaleHasChild::OnPackIsBought(TypePack typePack, bool isShowView) {
  // Gathered first, since ending a sale erases from currentSales and the search may append to it,
  // and either would break a loop over that list.
  std::vector<DataSaleInSlotModel*> taken;
  for (DataSaleInSlotModel* sale : currentSales) {
    if (sale->typePack == typePack) taken.push_back(sale);
  }
  for (DataSaleInSlotModel* sale : taken) {
    if (sale->typeLifeSale == TypeLifeSale::Daily && !sale->isCanCancelDaily) continue;
    OnCurrentSaleOver(sale->IDSlot, true);
    SelectNextSale(isShowView);
  }
}

void SlotSaleHasChild::SavePackShow() {
  std::string text;
  for (DataSaleInSlotModel* sale : currentSales) {
    if (!text.empty()) text += ".";
    text += std::to_string(static_cast<int>(sale->typePack));
  }
  Store::SetText(Key(), text.empty() ? "no.-1" : text);
}

bool SlotSaleHasChild::IsSaleShowing(const std::string& IDPackSlot) const {
  return std::ranges::find(currentSales, IDPackSlot, &DataSaleInSlotModel::IDSlot) != currentSales.end();
}

// The view.

void SlotSaleView::Init(Ref<SlotSale> owner, TypeSlot type) {
  if (std::exchange(isInited_, true)) return;
  controller = owner;
  typeSlot_ = type;
}

void SlotSaleView::Show(DataSaleInSlotModel& record) {
  IDPackSlot = record.IDSlot;
  dataPackSlot = &record;
  showBtn->onClick.Clear();
  showBtn->onClick.Add({this, [this] {
                          if (dataPackSlot)
                            OnRoot<PackController>::Instance()->ShowPack(dataPackSlot->typePack, dataPackSlot);
                        }});
  remmingTime = static_cast<float>(TimeManager::CaculateTime(Clock::Now(), record.EndLife()));
  timer = remmingTime;
  isShowCoolDown = record.isShowTimeCoolDown;
  if (coolDown_Text) coolDown_Text->SetActive(isShowCoolDown);
  // A countdown left from an earlier showing would run on beside the new one, and could end the
  // sale at the old time.
  StopRoutines();
  if (record.typeLifeSale != TypeLifeSale::Event) Start(CountDown(record.EndLife()));
}

// Read from the clock, not summed from frames, so that a clock set forward or back moves it at once.
Routine SlotSaleView::CountDown(DateTime end) {
  // Show has already set timer, so a sale whose end has passed skips the loop and is reported over
  // at once. The displayed time is cut to whole seconds, 59.9 as 59.
  while (timer >= 0) {
    if (isShowCoolDown && coolDown_Text) coolDown_Text->text = TimeManager::ShowTime(static_cast<int64_t>(timer));
    co_await NextFrame();
    timer = static_cast<float>((end - Clock::Now()).TotalSeconds());
  }
  isShowCoolDown = false;
  if (controller) controller->OnCurrentSaleOver(IDPackSlot, true);
}

// The evolution view.

void SlotSaleEvolution::Show(DataSaleInSlotModel& record) {
  SlotSaleView::Show(record);
  ChoosePlaneOfTheDay();
  iconPlane->sprite = Plane{typePlane, IDPlaneChoise}.Icon();
  // The handler the base call just added opens the pack without naming a plane, so it is replaced
  // by one that first publishes the chosen plane.
  showBtn->onClick.Clear();
  showBtn->onClick.Add({this, [this] {
                          if (!dataPackSlot) return;
                          PellwickDataManager::IDPlaneChoiseSale = IDPlaneChoise;
                          PellwickDataManager::TypePlaneChoiseSale = typePlane;
                          OnRoot<PackController>::Instance()->ShowPack(dataPackSlot->typePack, dataPackSlot);
                        }});
  // The hangar reads from the shown record which plane is on offer.
  record.IDPlaneInPack = IDPlaneChoise;
  record.typePlane = typePlane;
  // When the has-child slot restores a sale, it shows the view before the sale joins the current
  // list, so this loop does not find it; the direct write above covers that case.
  if (controller) {
    for (DataSaleInSlotModel* shown : controller->GetCurrentSale()) {
      if (shown->IDSlot != record.IDSlot) continue;
      shown->IDPlaneInPack = IDPlaneChoise;
      shown->typePlane = typePlane;
    }
  }
}

void SlotSaleEvolution::ChoosePlaneOfTheDay() {
  auto isAtTop = [](TypePlane type, int id) { return Plane{type, id}.IsMaxRank(); };
  // Read as the text up to the first point, up to the second, and the rest; what cannot be read is drawn anew.
  std::string saved = kPlaneOfTheDay.Get();
  std::vector<std::string> parts = Split(saved, '.');
  std::optional<int> id = parts.size() >= 3 ? ParseInt(parts[0]) : std::nullopt;
  std::optional<int> type = parts.size() >= 3 ? ParseInt(parts[1]) : std::nullopt;
  // The date may contain points itself, so it is cut from the whole text: after an id of 12 and a
  // type of 1 it starts at 2 + 1 + 2 = 5.
  std::optional<DateTime> day =
      parts.size() >= 3 ? DateTime::Parse(saved.substr(parts[0].size() + parts[1].size() + 2)) : std::nullopt;
  std::optional<TypePlane> kind;
  if (type == static_cast<int>(TypePlane::Ship) || type == static_cast<int>(TypePlane::MiniShip))
    kind = static_cast<TypePlane>(*type);
  if (id && kind && day && *id >= 0 && *id < Plane::Count(*kind)) {
    // Taken over even when the saved day has passed, so there is a last choice to fall back on. A
    // plane that reaches the top rank during its day is also drawn anew.
    IDPlaneChoise = *id;
    typePlane = *kind;
    if (!TimeManager::IsPassTheDay(*day, Clock::Now()) && !isAtTop(typePlane, IDPlaneChoise)) return;
  }

  // A ship below the top rank if there is one, else a wingman; with none, the last choice stays.
  Ref wallet = OnRoot<UserProfile>::Instance();
  for (auto [kind, owned] : {std::pair{TypePlane::Ship, wallet->GetShipUnLocked()},
                             std::pair{TypePlane::MiniShip, wallet->GetMiniShipUnLocked()}}) {
    Zelk::Shuffle(owned);
    // After the shuffle, the first plane below the top rank is a random one of those that qualify.
    // Wingmen are reached only when no ship does.
    auto found = std::ranges::find_if(owned, [&](int plane) { return !isAtTop(kind, plane); });
    if (found == owned.end()) continue;
    IDPlaneChoise = *found;
    typePlane = kind;
    kPlaneOfTheDay.Set(fmt::format("{}.{}.{}", IDPlaneChoise, static_cast<int>(typePlane), Clock::Now().ToString()));
    return;
  }
}
