// The home screen's pack banner: one pack at a time, sliding to the next every few seconds. Its entries are rebuilt
// before each slide, from its own list and from the sale tab's rows that may show.
#pragma once

#include "data/info_pack_inapp.h"
#include "shop/offer_conditions.h"

/// One entry of the banner.
struct ItemPack {
  std::string namePack;  // a text key
  Optional<Sprite> iconPack;
  bool isOnCoolDown = false;  // its cell shows its count-down text
  float coolDown = 0;         // not read
  bool isPack = true;         // else it opens the chests
  TypePack typePack = TypePack::None;
};

/// Holds while the ship to evolve next is owned and below the top rank.
struct ConditionEvolution : BaseCondition {
  bool IsInvalidCondition() const override;
};

ENUM(TypeConditionAutoScroll, Evolution);

struct ConditionAutoScroll : BaseCondition {
  TypeConditionAutoScroll typeCondition = TypeConditionAutoScroll::Evolution;
  ConditionEvolution conditionEvolution;
  bool isEvolution() const { return typeCondition == TypeConditionAutoScroll::Evolution; }
  bool IsInvalidCondition() const override;
};

struct AutoScrollCondition {
  ItemPack item;
  std::vector<ConditionAutoScroll> conditionAutoScroll;  // none, or one that holds
  bool IsInvailConditionHandle() const;
};

class AutoScrollDatabase : public Asset {
 public:
  std::vector<AutoScrollCondition> autoScrollList;
};

/// One cell of the banner: the entry's name and picture, and a tap that opens its pack.
class ItemScrollPack : public Component {
 public:
  Ref<Text> txtNamePack;
  Ref<Image> iconPack;
  Ref<Text> txtCoolDown;
  Ref<Button> btnOnClick;
  Ref<Node> objUpgrade;

  void Init(const ItemPack& itemPack);
  void OnClick(TypePack typePack);
  /// A finger is on it: the banner holds still, so that the tap opens what was shown as it began.
  bool IsHeld() const { return held_; }

 private:
  void OnCreate() override;
  void OnDisable() override { held_ = false; }

  bool held_ = false;
};

class AutoScrollPack : public Component {
 public:
  float timeDelay = 5;  // seconds between slides
  Ref<AutoScrollDatabase> data;
  std::vector<Ref<ItemScrollPack>> arrItemScroll;  // two
  std::vector<ItemPack> lsItemPack;
  int currentItem = 0;  // the cell in view
  int indexItem = 0;    // the entry in view
  float timeNext = 0;   // game time of the next slide

  void Init();
  void InitState();
  void NextItem();

 private:
  void OnUpdate() override { NextItem(); }
  void Validate(Validator& validator) const override;
};

/// Swaps two fixed objects every few seconds, the other way from the pack banner.
class AutoScrollEvent : public Component {
 public:
  float timeDelay = 5;
  std::vector<Ref<Node>> arrItemScroll;  // two
  int currentItem = 0;
  int indexItem = 0;  // not read
  float timeNext = 0;

  void NextItem();

 private:
  void OnUpdate() override { NextItem(); }
};
