/*
 * Gives a developer buttons that grant currency, ships, cards and level progress, speed up time,
 * or force a user segment. Many handlers take their numbers from the two text fields through
 * `Number`, then change the profile through the wallet or write a progress key to the store
 * directly. The segment hacks share `ForceSegment`, and the campaign unlocks share `Unlock`.
 */
#include "core/events/event_dispatcher.h"
#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "data/pellwick_data_manager.h"
#include "data/ships/shop_data.h"
#include "data/user_profile.h"
#include "menus/map/boss_fight_box.h"
#include "rewards/vip/vip_controller.h"
#include "services/analytics.h"
#include "shop/offers/segment_user_controller.h"

/// The cheat panel. It destroys itself as it is made, so that no player reaches it; a developer takes that line out.
class CPanel : public Component {
 public:
  Ref<Node> panelHack;
  Ref<InputField> subject, amount;  // a level or an id; a difficulty or a count
  Optional<Toggle> toggleSegment;
  inline static bool isHackSpin = false;
  inline static int indexSpinItem = 0;

  void OnClickClose() { panelHack->SetActive(false); }
  // Stays in force after the panel is closed, since nothing in this class sets the scale back.
  void OnClickSpeed() { Time::SetScale(3); }

  void OnClickGold() {
    PellwickDataManager::Coin.Add(100'000);
    // Posted after the coins are added, so that a listener that reads the balance finds the new
    // sum.
    EventDispatcher::PostEvent(EventID::EVENT_HACK_COIN);
  }

  void AddDiamod() {
    Wallet().AddDiamod(1000, "");
    EventDispatcher::PostEvent(EventID::EVENT_HACK_DIAMOD);
  }

  void AddEnergy(int value) { Wallet().AddEnergy(value); }
  // Sets the campaign's progress to 144 and marks level indexes 0 to 45 as passed at every
  // difficulty.
  void OnClickUnlockAll() { Unlock(kBeyondLastLevel, 46); }
  void OnClickUnlockLevelHard() { Store::SetInt("LEVEL_UNLOCKED_HARD", kBeyondLastLevel); }

  void OnFullShip() {
    // Uses the same unlock call as a campaign win, but shows no panel and sets no flag that marks
    // the ship as new.
    for (Ref ship : Wallet().dataShip->itemDatas) ship->UnLockShip();
  }

  // The subject counts levels from 1, the stored modes from 0. Subject 10 with amount 1 stores
  // progress 10, passes indexes 0 to 8 fully, and gives index 9 a mode progress of 2. Subjects
  // above 144 are cut to 144.
  void ApplyLevelModeHack() {
    int level = std::min(Number(subject), kBeyondLastLevel);
    Unlock(level, level - 1);
    Wallet().SetModeUnlock(level - 1, Number(amount) + 1);
  }

  void ApplyHackBoss5() { Store::SetInt("LEVEL_UNLOCKED_MODEBOSS", Number(subject)); }
  void ApplyHackCardShip() { Wallet().AddCardShip(Number(subject), Number(amount)); }
  void ApplyHackCardMS() { Wallet().AddCardMiniShip(Number(subject), Number(amount)); }
  void ApplyHackCardShipAll() { Wallet().AddValueItem(ItemType::CardShip_All, Number(amount), ""); }
  void ApplyHackCardMSAll() { Wallet().AddValueItem(ItemType::CardMiniShip_All, Number(amount), ""); }
  // The wheel's spin hack: a switch and a slot, which nothing reads any more.
  void OnHackSpin(bool on) { isHackSpin = on; }
  void GetItemHackSpin() { indexSpinItem = Number(subject); }
  void ApplyHackVipPoint() {
    Ref vip = OnRoot<VipController>::Instance();
    vip->AddVipPoint(Number(amount));
    vip->ShowUpVipPoint(nullptr);
  }
  // The segment switches store the segment asked for, which no evaluation reads, and end the game.
  void OnHackSegment(bool on) { kHackSegment.Set(on ? 1 : 0); }
  void ApplyHackNewUser() { ForceSegment(&SegmentUserController::HackNewUser); }
  void ApplyHackChurnUser() { ForceSegment(&SegmentUserController::HackChurnUser); }
  void ApplyHackDefaultUser() { ForceSegment(&SegmentUserController::HackDefaultUser); }
  void ApplyHackFreeUser() { ForceSegment(&SegmentUserController::HackFreeUser); }
  void ApplyHackSpendUser() { ForceSegment(&SegmentUserController::HackSpendUser); }

  void LogEventSegment() {
    BossFightBox::Setup();
    const SegmentUser& record = OnRoot<SegmentUserController>::Instance()->segmentUser;
    Analytics::LogSegmentUser(NameOf(record.segment), static_cast<float>(SegmentUser::sessionUserToday.Get()),
                              Time::RealNow() - record.timeStartPlayGame);
    Log::Info("Segment Push !!!");
  }

 private:
  static constexpr int kBeyondLastLevel = 144;
  static constexpr StoredInt kHackSegment{"On_Hack_Segment"};

  // Takes a plain function pointer, so a hack passed here must be a static method. It has to run
  // before the quit, which ends the session.
  static void ForceSegment(void (*hack)()) {
    hack();
    Engine::Quit();
  }

  // Empty or unreadable text counts as 0, so a blank amount adds nothing and a blank subject means
  // id 0.
  static int Number(Ref<InputField> field) { return ParseInt(field->text).value_or(0); }

  /// Opens the campaign up to `level`, with every difficulty passed on the first `passed` levels.
  static void Unlock(int level, int passed) {
    Store::SetInt("LEVEL_UNLOCKED", level);
    // The bound is exclusive: with `passed` at 9, index 9 is left for the caller to set.
    for (int i = 0; i < passed; ++i) Wallet().SetModeUnlock(i, static_cast<int>(ModePlay::PassAll));
  }

  void OnCreate() override {
    panelHack->SetActive(false);
    if (toggleSegment) toggleSegment->SetOn(kHackSegment.Get() == 1);
    Destroy();
  }
};

COMPONENT(CPanel, Component, panelHack, subject, amount, toggleSegment);
OPERATIONS(CPanel, OnClickClose, OnClickSpeed, OnClickGold, AddDiamod, AddEnergy, OnClickUnlockAll,
           OnClickUnlockLevelHard, OnFullShip, ApplyLevelModeHack, ApplyHackBoss5, ApplyHackCardShip, ApplyHackCardMS,
           ApplyHackCardShipAll, ApplyHackCardMSAll, ApplyHackVipPoint, OnHackSpin, GetItemHackSpin, OnHackSegment,
           ApplyHackNewUser, ApplyHackChurnUser, ApplyHackDefaultUser, ApplyHackFreeUser, ApplyHackSpendUser,
           LogEventSegment);
