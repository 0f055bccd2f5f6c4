// The tests that decide whether an offer may show. Each reads the player's state afresh, and changes nothing.
#pragma once

#include "core/kinds.h"

/// One test. `IsInvalidCondition` is true when it holds, so that the offer may show.
struct BaseCondition {
  // Some conditions own vectors, so deleting one through a BaseCondition pointer needs a virtual
  // destructor.
  virtual ~BaseCondition() = default;
  // Subclasses answer from current data and keep no result, so two calls can differ.
  virtual bool IsInvalidCondition() const = 0;
};

// Ships and wingmen are looked up separately, so an id means nothing without its type.
struct InfoPlane {
  TypePlane typePlane = TypePlane::Ship;
  int IDPlane = 0;
};

struct ConditionRankPlane : BaseCondition {
  // True asks for a rank strictly below rankRequire, false for that rank or higher.
  bool isLess = true;
  TypePlane typePlane = TypePlane::Ship;
  int IDPlane = 0;
  Rank rankRequire = Rank::D;
  bool IsInvalidCondition() const override;
};

struct ConditionPassLevel : BaseCondition {
  // True wants both level and mode below the requirement, false wants both at or above it.
  bool isLess = true;
  // Used twice: compared with the unlocked level, and passed to the wallet to find the mode
  // unlocked for it.
  int levelRequire = 0;
  ModePlay modeRequiere = ModePlay::Easy;
  bool IsInvalidCondition() const override;
};

/// Nothing records which bosses fell, so it never holds.
struct ConditionKillBoss : BaseCondition {
  int IDBoss = 0;
  // In a list where all must hold, this kind therefore blocks the offer; where one is enough, it
  // adds nothing.
  bool IsInvalidCondition() const override { return false; }
};

struct ConditionPremium : BaseCondition {
  // False asks for premium, true for a player without it.
  bool isNotHas = false;
  bool IsInvalidCondition() const override;
};

struct ConditionAlllaneMaxRank : BaseCondition {
  // True wants every unlocked plane at its top rank; false wants at least one unlocked plane below
  // it.
  bool isMax = false;
  bool IsInvalidCondition() const override;
};

struct ConditionRickContry : BaseCondition {
  // True turns the country test round.
  bool isNot = false;
  bool IsInvalidCondition() const override;
};

struct ConditionCheckBoughtProduct : BaseCondition {
  // Short ids, without the application prefix, which InfoPackInapp::FullID adds when the mark is
  // read.
  std::vector<std::string> inappID;
  // The state that every listed product must be in, so false means that none of them was bought.
  bool isbought = false;
  bool IsInvalidCondition() const override;
};

struct ConditionHasPlane : BaseCondition {
  TypePlane type = TypePlane::Ship;
  int IDPlane = 0;
  // The wanted state: true for unlocked, false for still locked.
  bool isHas = false;
  bool IsInvalidCondition() const override;
};

struct ConditionHasListPlane : BaseCondition {
  // One type for the whole list; a list that mixes ships and wingmen needs
  // ConditionHasListPlaneChoiceType.
  TypePlane type = TypePlane::Ship;
  std::vector<int> IDPlanes;
  // Applies to each plane, so false asks that all of them are locked, not merely one.
  bool isHas = false;
  bool IsInvalidCondition() const override;
};

struct ConditionHasListPlaneChoiceType : BaseCondition {
  // On by default, unlike the other flags of the plane tests, and it reverses the result for the
  // whole list. An empty list thus fails unless this is set to false.
  bool isNegative = true;
  std::vector<InfoPlane> IDPlanes;
  bool isHas = false;
  bool IsInvalidCondition() const override;
};

// Has no settings: the answer is a single stored flag.
struct ConditionHasLimitedOfferPack : BaseCondition {
  bool IsInvalidCondition() const override;
};

/// Limited offer `N` has ever been armed.
template <int N>
struct ConditionLimitedOfferShowed : BaseCondition {
  // N is used as a one-based index and must be 1, 2 or 3, the values instantiated in the source
  // file.
  bool IsInvalidCondition() const override;
};
using ConditionLimitedOffer1Showed = ConditionLimitedOfferShowed<1>;
using ConditionLimitedOffer2Showed = ConditionLimitedOfferShowed<2>;
using ConditionLimitedOffer3Showed = ConditionLimitedOfferShowed<3>;

struct ConditionIsLimitedCanShow : BaseCondition {
  // From 1 to 3. The default 0 names no offer, so a condition left unset never holds.
  int IDLimited = 0;
  // True asks for an offer that cannot show at present.
  bool isNotCanShow = false;
  bool IsInvalidCondition() const override;
};

struct ConditionIsLimitedOverTimeLife : BaseCondition {
  int IDLimited = 0;
  // Counted from the offer's stored start time.
  int timeLife = 0;  // seconds
  // True asks that timeLife has run out, false that it is still running.
  bool isOver = false;
  bool IsInvalidCondition() const override;
};

struct ConditionDayOfWeek : BaseCondition {
  // Compared for equality with the current weekday, so a value outside 0 to 6 never matches.
  int day = 0;  // Sunday is 0
  bool IsInvalidCondition() const override;
};

// A new kind also needs a field in ConditionSelectPack and a case in Chosen; without the case it
// never holds.
ENUM(TypeConditionSelectPack, Empty, RankPlane, PassLevel, KillBoss, Premium, AllPlaneMaxRank, IsRickContry,
     BoughtProduct, HasPlane, HasListPlane, HasListPlaneChoiseType, HasLimitedOfferPack, LimitedOffer1Showed,
     LimitedOffer2Showed, LimitedOffer3Showed, LimitedCanShow, LimitedOverTimeLife, DayOfWeek);

/// One condition of the chosen kind; only its field is read.
struct ConditionSelectPack : BaseCondition {
  // Left at Empty, the condition holds.
  TypeConditionSelectPack typeCondition = TypeConditionSelectPack::Empty;
  ConditionRankPlane conditionRankPlane;
  ConditionPassLevel conditionPassLevel;
  ConditionKillBoss conditionKillBoss;
  ConditionPremium conditionPremium;
  ConditionAlllaneMaxRank ConditionAlllaneMaxRank;
  ConditionCheckBoughtProduct conditionCheckBoughtProduct;
  ConditionRickContry conditionRickContry;
  ConditionHasPlane conditionHasPlane;
  ConditionHasListPlane ConditionHasListPlane;
  ConditionHasListPlaneChoiceType ConditionHasListPlaneChoiseType;
  ConditionHasLimitedOfferPack conditionHasLimitedOfferPack;
  ConditionLimitedOffer1Showed conditionLimitedOffer1Showed;
  ConditionLimitedOffer2Showed conditionLimitedOffer2Showed;
  ConditionLimitedOffer3Showed conditionLimitedOffer3Showed;
  ConditionIsLimitedCanShow conditionIsLimitedCanShow;
  ConditionIsLimitedOverTimeLife conditionIsLimitedOverTimeLife;
  ConditionDayOfWeek conditionDayOfWeek;

  // Whether the chosen kind is that one.
  bool isRankPlane() const { return typeCondition == TypeConditionSelectPack::RankPlane; }
  // These helpers tell which kind is selected, not whether its test passes.
  bool isPlassLevel() const { return typeCondition == TypeConditionSelectPack::PassLevel; }
  bool isKillBoss() const { return typeCondition == TypeConditionSelectPack::KillBoss; }
  bool isPremium() const { return typeCondition == TypeConditionSelectPack::Premium; }
  bool isAllMaxRank() const { return typeCondition == TypeConditionSelectPack::AllPlaneMaxRank; }
  bool isRickContry() const { return typeCondition == TypeConditionSelectPack::IsRickContry; }
  bool isBuoghtProduct() const { return typeCondition == TypeConditionSelectPack::BoughtProduct; }
  bool isHasPlane() const { return typeCondition == TypeConditionSelectPack::HasPlane; }
  bool isHasListPlane() const { return typeCondition == TypeConditionSelectPack::HasListPlane; }
  bool isHasListPlaneChoise() const { return typeCondition == TypeConditionSelectPack::HasListPlaneChoiseType; }
  bool isHasLimitedOfferPack() const { return typeCondition == TypeConditionSelectPack::HasLimitedOfferPack; }
  bool isLimitedOffer1Showed() const { return typeCondition == TypeConditionSelectPack::LimitedOffer1Showed; }
  bool isLimitedOffer2Showed() const { return typeCondition == TypeConditionSelectPack::LimitedOffer2Showed; }
  bool isLimitedOffer3Showed() const { return typeCondition == TypeConditionSelectPack::LimitedOffer3Showed; }
  bool isLimitedCanShow() const { return typeCondition == TypeConditionSelectPack::LimitedCanShow; }
  bool isLimitedOverTimeLife() const { return typeCondition == TypeConditionSelectPack::LimitedOverTimeLife; }
  bool isConditionDayOfWeek() const { return typeCondition == TypeConditionSelectPack::DayOfWeek; }

  // Forwards to the chosen field, so this struct can stand wherever a single condition is
  // expected.
  bool IsInvalidCondition() const override;
  // Null when no field belongs to the kind, as with Empty.
  const BaseCondition* Chosen() const;
};

/// With `all`, every condition must hold (none is enough); without, one must.
bool ConditionsHold(const std::vector<ConditionSelectPack>& conditions, bool all);
