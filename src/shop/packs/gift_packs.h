// The gift packs: money packs whose popup, once the pack is taken, also lists goals of the game (a boss level
// beaten at a difficulty, a ship or a wingman unlocked), each paying crystals once.
//
// A goal's slot is laid out as the code expects: the claim button's parent holds the mark "Claimed", the button's
// grandparent is the slot, and the slot's "Title/Detail Text" carries the goal. A claim is stored before it pays, so
// that nothing (a second tap, the popup drawn again, a clock set back) pays a goal twice.
#pragma once

#include "data/info_pack_inapp.h"
#include "shop/pack_views.h"

/// The goals of one gift pack, for its popup and for the shop's dots.
struct GiftGoals {
  TypePack typePack = TypePack::None;
  int count = 0;     // goals
  int crystals = 0;  // what each pays

  /// None for a pack without goals.
  static const GiftGoals* Of(TypePack type);
  /// The boss level of an adventure pack's goal `k`.
  static int BossLevel(int k) { return 5 + 6 * k; }

  bool IsMet(int k) const;
  /// The stored flag, 1 once claimed.
  std::string ClaimKey(int k) const;
  bool IsClaimed(int k) const;
  std::string Text(int k) const;
  /// A goal met and not claimed yet.
  bool HasClaimable() const;
};

class GiftPackView : public BasePackView {
 public:
  Ref<Node> imediatlyReward;    // the pack's own contents
  Ref<Node> imediatlyRewarded;  // shown on them once the pack is taken
  Ref<Node> parentScroll;       // holds the goals' slots

  void InitState() override;
  void OnBuySuccessHandle(const std::string& idBuySuccess) override;
  /// Pays goal `ID` once, when the pack is taken and the goal is met.
  void ClaimRewardShip(int ID);
  virtual TypePack Type() const = 0;
  const GiftGoals& Goals() const { return *GiftGoals::Of(Type()); }

 protected:
  virtual const std::vector<Ref<Button>>& ClaimButtons() const = 0;
  void Validate(Validator& validator) const override;

 private:
  /// Whether the pack is taken, so that its goals can pay.
  bool IsBought() const;
  Ref<Node> SlotOf(int k) const;
  Ref<Node> ClaimedMarkOf(int k) const;
};

/// The view of one pack: a kind of view whose goals are those of `kind`.
template <class View, TypePack kind>
class GiftPackOf : public View {
 public:
  TypePack Type() const override { return kind; }
};

/// Pays for each boss of the first ten zones beaten on Easy, Normal or Hard, for packs 1, 2 and 3.
class AdventureGiftPack : public GiftPackView {
 public:
  std::vector<Ref<Button>> claimReward_Btns;  // one per goal, in goal order

 protected:
  const std::vector<Ref<Button>>& ClaimButtons() const override { return claimReward_Btns; }
};

class AdventureGiftPack1 : public GiftPackOf<AdventureGiftPack, TypePack::AdventureGiftPack_1> {};
class AdventureGiftPack2 : public GiftPackOf<AdventureGiftPack, TypePack::AdventureGiftPack_2> {};
class AdventureGiftPack3 : public GiftPackOf<AdventureGiftPack, TypePack::AdventureGiftPack_3> {};

/// Pays for each of the first ships or wingmen unlocked.
class ColectionGiftPackView : public GiftPackView {
 public:
  std::vector<Ref<Button>> claimShip_Btns;  // one per goal, in goal order; a wingman popup may hold more

 protected:
  const std::vector<Ref<Button>>& ClaimButtons() const override { return claimShip_Btns; }
};

/// Ships 0 to 9.
class SSColectionGiftPackView : public GiftPackOf<ColectionGiftPackView, TypePack::SSColectionGiftPack> {};

/// Wingmen 0 to 5.
class WSColectionGiftPackView : public GiftPackOf<ColectionGiftPackView, TypePack::WSColectionGiftPack> {};
