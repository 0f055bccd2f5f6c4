// Once a day the player is placed in a segment by the rules of the segment table, over what they played: days,
// sessions a day, session length and days since the last purchase. The end-of-level offer, the home sale, the
// welcome-back gift, the video offers and the calibration that eases a level lost again and again ask for it. While
// the remote switch "Off_Segment" holds, which is its default, no segment test passes and nothing is eased.
#pragma once

#include "core/root/game_controller.h"
#include "data/info_pack_inapp.h"

ENUM(TypeSegment, NewUser, ChurnUser, DefaultUser, FreeUser, SpendUser);
ENUM(TypeConditionSegmentUser, DayPlayGame, SessionUser, TotalTimePlayUser, PurChase);

/// One test of a player's history. `IsInvalidCondition` is true when it holds.
struct BaseConditionSegmnent {
  bool isLess = false;  // at most the requirement, rather than above it
  virtual ~BaseConditionSegmnent() = default;
  virtual bool IsInvalidCondition() const = 0;
};
struct ConditionNewUser : BaseConditionSegmnent {
  int dayPlayGameRequire = 0;
  bool IsInvalidCondition() const override;
};
struct ConditionSessionUser : BaseConditionSegmnent {
  int sessionRequire = 0;
  bool IsInvalidCondition() const override;
};
struct ConditionTotalTimePlayUser : BaseConditionSegmnent {
  float totalTimeSessionRequire = 0;  // seconds
  bool IsInvalidCondition() const override;
};
/// Holds, with `isLess`, for a player who bought within the days required; without, for one who did not.
struct ConditionPurChase : BaseConditionSegmnent {
  int dayLaterInappRequire = 0;
  bool IsInvalidCondition() const override;
};

/// One test of a rule; only the field of its kind is read.
struct ConditionSegmentUser {
  TypeConditionSegmentUser typeCondition = TypeConditionSegmentUser::DayPlayGame;
  ConditionNewUser conditionNewUser;
  ConditionSessionUser conditionSessionUser;
  ConditionTotalTimePlayUser conditionTotalTimePlayUser;
  ConditionPurChase conditionPurChase;

  bool isDayPlayGame() const { return typeCondition == TypeConditionSegmentUser::DayPlayGame; }
  bool isSessionUser() const { return typeCondition == TypeConditionSegmentUser::SessionUser; }
  bool isTotalTimePlayUser() const { return typeCondition == TypeConditionSegmentUser::TotalTimePlayUser; }
  bool isPurChase() const { return typeCondition == TypeConditionSegmentUser::PurChase; }
  bool IsInvalidCondition() const;
};

/// A segment and the tests that place a player in it.
struct SegmentCondition {
  TypeSegment segment = TypeSegment::NewUser;
  std::vector<ConditionSegmentUser> conditionSegment;

  /// A new player's rule needs one test to hold. The others skip their first test, which is kept so; the free and
  /// spending rules need every later one.
  bool IsInvailConditionHandle() const;
};

class SegmentDatabase : public Asset {
 public:
  std::vector<SegmentCondition> segmentUserList;  // in rule order
};

/// One offer of the end-of-level table.
ENUM(TypePackBuy, Pack, Ship, Crystal);
struct PackEndGameElement {
  int ID = 0;
  TypeBuy typeBuy = TypeBuy::Inapp;
  TypePackBuy typePackBuy = TypePackBuy::Pack;
  TypePack typePack = TypePack::None;
  int idShip = 0, idItem = 0;
  std::string inappID, namePack;
  TypePlane typePlane = TypePlane::Ship;
  std::vector<ComboPackItem> items;  // the first one's amount is the crystal bonus
  bool isOff = false;                // it offers nothing

  bool isInapp() const { return typeBuy == TypeBuy::Inapp; }
  bool isInappBuyPack() const { return typePackBuy == TypePackBuy::Pack; }
  bool isInappBuyShip() const { return typePackBuy == TypePackBuy::Ship; }
  bool isInappCrystal() const { return typePackBuy == TypePackBuy::Crystal; }
  bool isRapidEvolutionAll() const { return typePack == TypePack::RapidEvolutionAll; }
};
class DataPackEndGame : public Asset {
 public:
  std::vector<PackEndGameElement> datas;  // entry k has the id k + 1
};

/// The player's day record, kept in the store.
struct SegmentUser {
  TypeSegment segment = TypeSegment::NewUser;
  float timeStartPlayGame = 0;  // real seconds, at the session's start or resume
  int indexShowPackEndGame = 1;

  static constexpr StoredInt typeUserToday{"Type_SegmentUser_Today"};
  static constexpr StoredInt sessionUserToday{"Session_SegmentUser_Today"};
  static constexpr StoredInt sumSessionUser{"SumSession_SegmentUser"};
  static constexpr StoredInt sessionUser{"Session_SegmentUser"};
  static constexpr StoredFloat totaltimePlayUserToday{"TotaltimeSession_SegmentUser_Today"};
  static constexpr StoredFloat totaltimePlayUserOneSessionToday{"TotaltimeOneSessionToday_SegmentUser"};
  static constexpr StoredFloat SumTotaltimePlayUserOneSession{"SumTotaltimeOneSession_SegmentUser"};
  static constexpr StoredFloat totaltimePlayUserOneSession{"TotaltimeOneSession_SegmentUser"};
  static constexpr StoredInt amountDayPlayGame{"AmountDayPlayGame_SegmentUser", 1};
  static constexpr StoredInt amountDayLaterInapp{"AmountDayLaterInapp_SegmentUser", 1};
  static constexpr StoredFlag isFirstPurChase{"IsFirstPurChase_SegmentUser"};
  static constexpr StoredFlag isPlayFirstTime{"PlayFirstTime_SegmentUser"};
  static constexpr StoredDate today{"ToDay_SegmentUser_Time", StoredDate::Day};

  static bool isToday();
  /// Today's segment as stored; a number outside the segments reads as a new player.
  static TypeSegment StoredSegment();
};

class SegmentUserController : public Component {
 public:
  SegmentUser segmentUser;
  Ref<SegmentDatabase> segmentUserData;
  Ref<DataPackEndGame> dataPackEndGame;
  bool isOffSegment = true;
  bool isNewGift = false;  // a new day began in this run, and the welcome-back gift is still to come
  bool isOnSegmentVideo = false;

  static constexpr StoredInt typeSegmentHack{"Hack_Segment"};  // the developer panel's; nothing reads it

  /// The daily evaluation, once at start-up.
  void Init();
  bool CheckSegment(TypeSegment type) const { return !isOffSegment && segmentUser.segment == type; }
  /// The array of a segment table that stands for the player's segment: `forDefault` for a default player, and none
  /// while the segments are off.
  const std::vector<int>* ArrayOfSegment(const SegmentArrays& arrays,
                                         const std::vector<int>* forDefault = nullptr) const;
  /// 100 crystals and 100 energy, once a run, for a player back after a while.
  void GiftChurnUser();
  void SetAmountLoseUser(int level, GameMode gameMode, ModePlay modePlay, bool isWin);
  /// How much easier the level is, in percent.
  float GetReduceLevelUser(int level, GameMode gameMode, ModePlay modePlay) const;
  int GetAmountReduceLoseUser(int level, GameMode gameMode, ModePlay modePlay) const;
  void SetAmountReduceLoseUser(int level, GameMode gameMode, ModePlay modePlay, bool isWin);
  void ResetDifficultyCalibration();
  /// After every purchase.
  static void ResetIapDay();

  // What the segment rules read.
  static int GetSession() { return SegmentUser::sessionUser.Get(); }
  static float GetTotalTimeOneSession() { return SegmentUser::totaltimePlayUserOneSession.Get(); }
  static int GetDayPlayGame() { return SegmentUser::amountDayPlayGame.Get(); }
  static int GetDayLaterInapp() { return SegmentUser::amountDayLaterInapp.Get(); }
  static bool GetFirstPurchase() { return SegmentUser::isFirstPurChase.Get(); }
  static bool CheckToday() { return SegmentUser::isToday(); }

  static void HackNewUser() { typeSegmentHack.Set(0); }
  static void HackChurnUser() { typeSegmentHack.Set(1); }
  static void HackDefaultUser() { typeSegmentHack.Set(2); }
  static void HackFreeUser() { typeSegmentHack.Set(3); }
  static void HackSpendUser() { typeSegmentHack.Set(4); }

 private:
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override { OnApplicationPause(true); }
  void ResetSegmentUser();
};
