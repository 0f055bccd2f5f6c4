/*
 * Evaluates the conditions that gate an offer, from the wallet, the stored purchases, the limited
 * offers' state and the clock. ConditionsHold walks a list of ConditionSelectPack; each one picks
 * its active field through Chosen and asks that field for the answer. True means that the
 * condition holds, whatever the method name suggests. Most kinds carry a flag that turns the
 * question round, usually by comparing the fact with the flag.
 */
#include "shop/offer_conditions.h"

#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "data/info_pack_inapp.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"

FIELDS(InfoPlane, typePlane, IDPlane);
FIELDS(ConditionRankPlane, isLess, typePlane, IDPlane, rankRequire);
FIELDS(ConditionPassLevel, isLess, levelRequire, modeRequiere);
FIELDS(ConditionKillBoss, IDBoss);
FIELDS(ConditionPremium, isNotHas);
FIELDS(ConditionAlllaneMaxRank, isMax);
FIELDS(ConditionRickContry, isNot);
FIELDS(ConditionCheckBoughtProduct, inappID, isbought);
FIELDS(ConditionHasPlane, type, IDPlane, isHas);
FIELDS(ConditionHasListPlane, type, IDPlanes, isHas);
FIELDS(ConditionHasListPlaneChoiceType, isNegative, IDPlanes, isHas);
FIELDS(ConditionIsLimitedCanShow, IDLimited, isNotCanShow);
FIELDS(ConditionIsLimitedOverTimeLife, IDLimited, timeLife, isOver);
FIELDS(ConditionDayOfWeek, day);
// The limited-offer-pack and offer-showed fields are not listed, as they have no settings of their
// own.
FIELDS(ConditionSelectPack, typeCondition, conditionRankPlane, conditionPassLevel, conditionKillBoss, conditionPremium,
       ConditionAlllaneMaxRank, conditionCheckBoughtProduct, conditionRickContry, conditionHasPlane,
       ConditionHasListPlane, ConditionHasListPlaneChoiseType, conditionIsLimitedCanShow,
       conditionIsLimitedOverTimeLife, conditionDayOfWeek);

namespace {

namespace Data = PellwickDataManager;

// Any type other than Ship is looked up among the wingmen.
bool IsUnlocked(TypePlane type, int id) {
  return type == TypePlane::Ship ? Wallet().IsShipUnlock(id) : Wallet().IsMiniShipUnlock(id);
}

// Offer ids start at 1 and the array at 0, so id 3 reads element 2. Ids outside 1 to 3 give null,
// which callers must test.
const Data::LimitedOfferState* Limited(int id) { return id >= 1 && id <= 3 ? &Data::kLimitedOffers[id - 1] : nullptr; }

}  // namespace

// A rank equal to rankRequire fails with isLess and passes without it.
bool ConditionRankPlane::IsInvalidCondition() const {
  Rank rank = typePlane == TypePlane::Ship ? Data::GetRankShip(IDPlane) : Data::GetRankMiniShip(IDPlane);
  return isLess ? rank < rankRequire : rank >= rankRequire;
}

// Level and mode must both agree, so the two directions are not opposites: a level below the
// requirement with a mode at or above it fails either way.
bool ConditionPassLevel::IsInvalidCondition() const {
  int level = Wallet().GetLevelUnlocked(0);
  ModePlay mode = Wallet().GetModeUnlock(levelRequire);
  return isLess ? level < levelRequire && mode < modeRequiere : level >= levelRequire && mode >= modeRequiere;
}

// Comparing with != flips the answer: isNotHas false asks for premium, true asks for its absence.
bool ConditionPremium::IsInvalidCondition() const { return Data::HasPrenium() != isNotHas; }

// With no planes unlocked, all_of is true, so isMax holds; `any` keeps the opposite question from
// holding in that case.
bool ConditionAlllaneMaxRank::IsInvalidCondition() const {
  bool allMax = std::ranges::all_of(Wallet().GetShipUnLocked(), Data::IsShipMaxRank) &&
                std::ranges::all_of(Wallet().GetMiniShipUnLocked(), Data::IsMiniShipMaxRank);
  bool any = !Wallet().GetShipUnLocked().empty() || !Wallet().GetMiniShipUnLocked().empty();
  return isMax ? allMax : any && !allMax;
}

bool ConditionRickContry::IsInvalidCondition() const { return Data::IsContryRick() != isNot; }

// Each listed product must match isbought. With one of two bought, neither true nor false holds;
// an empty list holds for both.
bool ConditionCheckBoughtProduct::IsInvalidCondition() const {
  return std::ranges::all_of(inappID, [this](const std::string& id) {
    return (Store::GetInt("ProductID:" + InfoPackInapp::FullID(id)) == 1) == isbought;
  });
}

bool ConditionHasPlane::IsInvalidCondition() const { return IsUnlocked(type, IDPlane) == isHas; }

// An empty list holds. A list that is partly unlocked fails for either value of isHas.
bool ConditionHasListPlane::IsInvalidCondition() const {
  return std::ranges::all_of(IDPlanes, [this](int id) { return IsUnlocked(type, id) == isHas; });
}

bool ConditionHasListPlaneChoiceType::IsInvalidCondition() const {
  bool holds = std::ranges::all_of(IDPlanes, [this](const InfoPlane& plane) {
    // Other plane types are passed over, so they cannot make the list fail.
    if (plane.typePlane != TypePlane::Ship && plane.typePlane != TypePlane::MiniShip) return true;
    return IsUnlocked(plane.typePlane, plane.IDPlane) == isHas;
  });
  // Negation applies to the whole list. With ship 1 unlocked, ship 2 locked and isHas true,
  // `holds` is false and isNegative makes the result true.
  return holds != isNegative;
}

bool ConditionHasLimitedOfferPack::IsInvalidCondition() const { return Data::IsHasLimitedOfferInShop.Get(); }

template <int N>
bool ConditionLimitedOfferShowed<N>::IsInvalidCondition() const {
  return Data::kLimitedOffers[N - 1].showed.Get();
}
// The template's body is in this file alone, so these three instantiations are what other files
// link against. A further N needs its own line and an array element.
template struct ConditionLimitedOfferShowed<1>;
template struct ConditionLimitedOfferShowed<2>;
template struct ConditionLimitedOfferShowed<3>;

// An unknown offer id fails even when isNotCanShow is true.
bool ConditionIsLimitedCanShow::IsInvalidCondition() const {
  const Data::LimitedOfferState* offer = Limited(IDLimited);
  return offer && offer->canShow.Get() != isNotCanShow;
}

bool ConditionIsLimitedOverTimeLife::IsInvalidCondition() const {
  const Data::LimitedOfferState* offer = Limited(IDLimited);
  // An offer that cannot show has no running time, so it fails for both values of isOver.
  if (!offer || !offer->canShow.Get()) return false;
  DateTime start = offer->timeStart.Find().value_or(DateTime());
  // The end itself counts as over: with timeLife 3600 and a start at 10:00, isOver holds from
  // 11:00:00 on.
  return (Clock::Now() >= start + TimeSpan::FromSeconds(timeLife)) == isOver;
}

bool ConditionDayOfWeek::IsInvalidCondition() const { return Clock::Now().DayOfWeek() == day; }

// Returns a pointer into this object, valid while the object stays in place. The caller does not
// own it.
const BaseCondition* ConditionSelectPack::Chosen() const {
  using enum TypeConditionSelectPack;
  switch (typeCondition) {
    case RankPlane:
      return &conditionRankPlane;
    case PassLevel:
      return &conditionPassLevel;
    case KillBoss:
      return &conditionKillBoss;
    case Premium:
      return &conditionPremium;
    case AllPlaneMaxRank:
      return &ConditionAlllaneMaxRank;
    case IsRickContry:
      return &conditionRickContry;
    case BoughtProduct:
      return &conditionCheckBoughtProduct;
    case HasPlane:
      return &conditionHasPlane;
    case HasListPlane:
      return &ConditionHasListPlane;
    case HasListPlaneChoiseType:
      return &ConditionHasListPlaneChoiseType;
    case HasLimitedOfferPack:
      return &conditionHasLimitedOfferPack;
    case LimitedOffer1Showed:
      return &conditionLimitedOffer1Showed;
    case LimitedOffer2Showed:
      return &conditionLimitedOffer2Showed;
    case LimitedOffer3Showed:
      return &conditionLimitedOffer3Showed;
    case LimitedCanShow:
      return &conditionIsLimitedCanShow;
    case LimitedOverTimeLife:
      return &conditionIsLimitedOverTimeLife;
    case DayOfWeek:
      return &conditionDayOfWeek;
    // Empty ends up here, and so would a kind without a case above, which would then never hold.
    default:
      return nullptr;
  }
}

bool ConditionSelectPack::IsInvalidCondition() const {
  // An unset condition does not block: it must be answered before Chosen, whose null means
  // failure.
  if (typeCondition == TypeConditionSelectPack::Empty) return true;
  const BaseCondition* chosen = Chosen();
  return chosen && chosen->IsInvalidCondition();
}

// An empty list gives true with `all` and false without it. Evaluation stops at the first
// condition that settles the answer.
bool ConditionsHold(const std::vector<ConditionSelectPack>& conditions, bool all) {
  auto holds = [](const ConditionSelectPack& condition) { return condition.IsInvalidCondition(); };
  return all ? std::ranges::all_of(conditions, holds) : std::ranges::any_of(conditions, holds);
}
