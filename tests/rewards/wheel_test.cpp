/*
 * Plays the prize wheel on a booted home scene and checks it from its angle arithmetic up to its
 * buttons, the wallet and the saved free-spin clock. A test opens the wheel through the fixture,
 * rigs the table so that the next stop can land on just one kind of prize, spins, and compares
 * values read before and after. The fixture's helpers reach the wheel through singletons, so Open
 * has to come before Rig, Spin or Angle. Time moves in two ways: Run and Step play frames, while
 * Clock::Advance jumps the date that the twelve-hour wait and the unlimited prize depend on.
 */
#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"
#include "data/quests/progress.h"
#include "data/ships/rent_ship_data.h"
#include "data/ships/shop_data.h"
#include "menus/home/main_home_controller.h"
#include "rewards/popups/reward_daily.h"
#include "rewards/wheel/wheel_main_menu.h"
#include "support/root_test.h"

using enum ItemType;

namespace {

namespace Data = PellwickDataManager;

class WheelTest : public RootTest {
 protected:
  WheelTest() {
    Boot("MainHome");
    // The instance is tested first because the condition may be asked before the controller
    // exists; homeScene must be set too before a test goes on to open the wheel.
    RunUntil([] { return MainHomeController::instance && MainHomeController::instance->homeScene; });
  }
  static WheelMainMenuController& Wheel() { return *WheelMainMenuController::instance; }
  static WheelMainMenuViewer& View() { return *WheelMainMenuViewer::instance; }
  Ref<WheelMainMenuController> Open() {
    Ref wheel = WheelMainMenuController::Setup();
    wheel->Init();
    Run(0.6s);  // as it appears
    return wheel;
  }
  /// Leaves weight only on the prizes of this kind, so that the next stop lands on one.
  static void Rig(ItemType kind) {
    // The comparison's bool becomes the weight, 1 for a match and 0 for the rest. RefreshList has
    // to follow, so that the draw works from the new weights.
    for (WheelItemPrize& prize : Wheel()._database->itemSlotList) prize.maxWeight = prize.additionItem == kind;
    Wheel()._database->RefreshList();
  }
  static float Angle() {
    // fmod keeps the sign of its argument, so a wheel at -315 stays at -315 here and becomes 45 on
    // the next line. The result lies from 0 up to 360.
    float angle = std::fmod(Wheel().wheel->LocalEuler().z, 360.f);
    return angle < 0 ? angle + 360 : angle;
  }
  /// Presses the spin button and lets the wheel stop.
  void Spin(const char* button = "Spin") {
    Tap(button);
    RunUntil([] { return Wheel().stateSpin == StateSpin::None; });
    // Once this has run the prize notice covers the wheel, so a test calls CloseNotice before it
    // presses anything on the wheel again.
    Run(1.2s);  // the notice
  }
  void CloseNotice() {
    Tap("CloseNotice");
    Run(0.5s);
  }
  static bool Shown(Ref<Button> button) { return button->IsActiveSelf(); }
  static bool AnyUnlimited() {
    // Asks about each kind instead of looking for entries, so that the answer follows the clock
    // and turns false once the time has run out.
    return std::ranges::any_of(Wallet().itemUnlimitedTime,
                               [](const auto& item) { return Data::CheckItemUnlimited(item.first); });
  }
};

// The phases, on the base's own rules.
TEST_F(WheelTest, SlotsStopUnderThePointerAfterSweepsOfThreeSecondsATurn) {
  Ref wheel = Open();
  EXPECT_EQ(wheel->CalculateAngle(0).z, -360);
  EXPECT_EQ(wheel->CalculateAngle(3).z, -225);
  EXPECT_EQ(wheel->CalculateAngle(7).z, -45);
  EXPECT_FLOAT_EQ(wheel->CalculateTimeRotate(4), 3);

  // From 10 degrees to slot 2: -280 degrees in 2.333 s.
  Rig(Energy);  // slot 1 in the table, and 1 on the wheel
  // None stops the idle turning, so the 10 degrees set by hand still hold when the next Step works
  // out the sweep.
  wheel->stateSpin = StateSpin::None;
  wheel->wheel->SetLocalEuler({0, 0, 10});
  int energySlot = 1;
  wheel->stateSpin = StateSpin::PRIVIOUS_END;
  Step();
  EXPECT_EQ(wheel->_currentPointer, energySlot);
  // With energySlot 1 the sweep is -45 * 7 - 10 = -325 degrees, and at three seconds a turn it
  // takes 325 / 360 * 3 = 2.708 s.
  EXPECT_NEAR(wheel->maxAngle, -45 * (8 - energySlot) - 10, 0.01);
  EXPECT_NEAR(wheel->timeRotate, (45 * (8 - energySlot) + 10) / 360.f * 3, 0.001);
  RunUntil([&] { return wheel->stateSpin == StateSpin::None; });
  // From 10 degrees, -325 ends at -315, which Angle gives as 45. The 3 degrees of tolerance allow
  // for where the last frame leaves the wheel.
  EXPECT_NEAR(Angle(), 45 * energySlot, 3);
  Run(1.2s);

  // A stop during the start only moves it on to the loop; the loop's stop ends it.
  CloseNotice();
  wheel->stateSpin = StateSpin::PRIVIOUS_START;
  Step(2);
  EXPECT_EQ(wheel->stateSpin, StateSpin::START);
  // The qualified name calls the base class's own version, past any override in the wheel's
  // controller.
  wheel->AbsWheelPanelController::OnClickStopSpin();
  EXPECT_EQ(wheel->stateSpin, StateSpin::PRIVIOUS_LOOP);
  Run(3s);
  EXPECT_EQ(wheel->stateSpin, StateSpin::LOOP);
}

TEST_F(WheelTest, WhileItTurnsTheHomeHoldsItsBackKeyAndTheSpinCountsForTheMission) {
  Open();
  Run(0.5s);
  Ref home = MainHomeController::instance;
  auto spins = [] {
    for (Ref mission : ProgressController::Instance()->progressDatabase->questList) {
      if (mission->id == Progress::QuestEnum::SpinTime) return mission->QuestProgress();
    }
    // If the mission is missing, both readings are -1 and the check for before + 1 fails, so its
    // absence cannot pass unnoticed.
    return -1;
  };
  int before = spins();
  Rig(Coin);
  Tap("Spin");
  Step(2);
  EXPECT_TRUE(home->isLockEscape);
  // Counted at the press: the wheel is still turning here, two frames after the tap.
  EXPECT_EQ(spins(), before + 1);
  RunUntil([] { return Wheel().stateSpin == StateSpin::None; });
  Run(1.2s);
  EXPECT_FALSE(home->isLockEscape);
}

TEST_F(WheelTest, TheFreeSpinComesEveryTwelveHoursAndAVideoSpinRestartsTheClock) {
  Open();
  Run(0.5s);
  EXPECT_TRUE(Shown(View().btn_SpinNormal));
  EXPECT_FALSE(Shown(View().btn_SpinPay)) << "no spin is sold, so there is no button to buy one";
  EXPECT_NE(Wheel().stateSpin, StateSpin::None);  // idling, as a new player's spin is ready
  Rig(Coin);
  int coins = Wallet().GetValueItem(Coin);
  Spin();
  EXPECT_EQ(Wallet().GetValueItem(Coin), coins + Wheel()._database->wheelItem[0].valueResult);
  // The count goes to 2 here, to 3 after the video spin, and back to 1 when the free spin returns.
  EXPECT_EQ(Data::SpinCount.Get(), 2);
  EXPECT_FALSE(Shown(View().btn_SpinNormal));
  DateTime gift = Data::GetLastRewardGift.Get();
  Clock::Advance(TimeSpan::FromSeconds(1));
  Run(0.1s);
  EXPECT_EQ(View().txt_CountDownTime->text.substr(0, 5), "11:59");

  // A video spin, earned and stopped, moves the next free spin on.
  CloseNotice();
  Clock::Advance(TimeSpan::FromHours(3));
  // Stands in for a video watched to its end: it is called directly, so no ad has to play.
  Wheel().HandleShowResultSuccess();
  EXPECT_TRUE(Shown(View().btn_SpinStopVideoReward));
  Run(2.5s);
  EXPECT_EQ(Wheel().stateSpin, StateSpin::LOOP);
  Tap("StopVideo");
  Wheel().OnClickStopSpinRewardVideo();  // a second press in the same frame
  RunUntil([] { return Wheel().stateSpin == StateSpin::None; });
  // One prize for each of the two spins; had the second press of the stop button counted, there
  // would be more coins and a higher spin count.
  EXPECT_EQ(Wallet().GetValueItem(Coin), coins + 2 * Wheel()._database->wheelItem[0].valueResult);
  EXPECT_EQ(Data::SpinCount.Get(), 3);
  EXPECT_GT(Data::GetLastRewardGift.Get(), gift + TimeSpan::FromHours(3));
  EXPECT_TRUE(Data::TouchSpinAfterWatchVideo.Get());

  Clock::Advance(TimeSpan::FromHours(12));
  Run(0.1s);
  EXPECT_TRUE(Shown(View().btn_SpinNormal));
  EXPECT_EQ(Data::SpinCount.Get(), 1);
}

TEST_F(WheelTest, AfterEachSpinThePrizeIsTappedAwayAndTheWheelHasItsTitleAndCloseButtonBack) {
  Open();
  Rig(Coin);
  auto headed = [] {
    // Exactly one of each is required, so a title left behind and drawn twice fails just as a
    // missing one does.
    return std::ranges::count(Inspect::VisibleTexts(), "LUCKY WHEEL") == 1 &&
           std::ranges::count(Inspect::ReachableButtons(), "Close") == 1;
  };
  EXPECT_TRUE(headed());
  Spin();
  EXPECT_FALSE(headed()) << "the prize is over the wheel";
  CloseNotice();
  EXPECT_TRUE(headed()) << "after the free spin";

  Wheel().HandleShowResultSuccess();
  Run(2.5s);
  Spin("StopVideo");
  CloseNotice();
  EXPECT_TRUE(headed()) << "after the video spin";
  Tap("Close");
  Run(0.6s);
  EXPECT_FALSE(Wheel().IsActive());
}

TEST_F(WheelTest, WithTheClockSetBackTheFreeSpinWaitsNoLongerThanTwelveHours) {
  Open();
  Rig(Coin);
  Spin();
  CloseNotice();
  PressBack();
  Run(1s);
  // The saved time of the last spin now lies seven days ahead. Counted plainly from it, the wait
  // would be seven and a half days, and the label would not start at 11:59.
  Clock::Advance(TimeSpan::FromDays(-7));
  Open();
  Run(0.1s);
  EXPECT_FALSE(Shown(View().btn_SpinNormal));
  EXPECT_EQ(View().txt_CountDownTime->text.substr(0, 5), "11:59");
  Clock::Advance(TimeSpan::FromHours(12));
  Run(0.1s);
  EXPECT_TRUE(Shown(View().btn_SpinNormal));
}

TEST_F(WheelTest, AVideoSpinEarnedBeforeASceneChangeCanStillBeStopped) {
  Open();
  Rig(Energy);
  Spin();  // the free spin, so that the next is hours away
  CloseNotice();
  Wheel().HandleShowResultSuccess();
  // False means that a spin has been earned but not yet stopped. The flag is saved data, which is
  // how the claim outlives the scene.
  EXPECT_FALSE(Data::TouchSpinAfterWatchVideo.Get());

  Scene::Load("MainHome");
  // Gives the load a few frames to take effect, since the old scene's controller could otherwise
  // satisfy the wait below at once.
  Step(4);
  RunUntil([] { return MainHomeController::instance && MainHomeController::instance->homeScene; });
  Open();
  Run(2.5s);
  ASSERT_TRUE(Shown(View().btn_SpinStopVideoReward));
  Rig(Energy);
  int energy = Data::RegenCurrent.Get();
  Spin("StopVideo");
  EXPECT_GT(Data::RegenCurrent.Get(), energy);
  EXPECT_FALSE(Shown(View().btn_SpinStopVideoReward));
}

TEST_F(WheelTest, TheTicketForAnOwnedShipPaysCoinsAndTheUnlimitedPrizeLastsHalfAnHour) {
  Open();
  Rig(RandomTicket);
  Wheel().idRentShip = 0;  // the ship that everyone owns
  int coins = Wallet().GetValueItem(Coin);
  Spin();
  int won = Wallet().GetValueItem(Coin) - coins;
  // The amount is not fixed, so just its range is checked, with both ends allowed.
  EXPECT_GE(won, 1000);
  EXPECT_LE(won, 9999);
  CloseNotice();

  // A ship not owned brings its ticket.
  Clock::Advance(TimeSpan::FromHours(12));
  Run(0.1s);
  auto& rentals = Wallet().dataRentShip->itemDatas;
  auto notOwned = std::ranges::find_if(rentals, [](const ItemRentShip& r) { return !Wallet().IsShipUnlock(r.id); });
  // The iterator is dereferenced below, so the test must stop here if every rentable ship is
  // owned.
  ASSERT_NE(notOwned, rentals.end());
  Wheel().idRentShip = notOwned->id;
  int tickets = Wallet().GetMumShipRent(notOwned->id);
  Spin();
  EXPECT_EQ(Wallet().GetMumShipRent(notOwned->id), tickets + 1);
  CloseNotice();

  // Unlimited: one kind for 30 minutes, while the crystals take the slot.
  Clock::Advance(TimeSpan::FromHours(12));
  Run(0.1s);
  Rig(Unlimited);
  EXPECT_FALSE(AnyUnlimited());
  Spin();
  EXPECT_TRUE(AnyUnlimited());
  CloseNotice();
  EXPECT_TRUE(std::ranges::any_of(Wheel()._database->wheelItem, [](auto& p) { return p.additionItem == Diamod; }));
  EXPECT_FALSE(
      std::ranges::any_of(Wheel()._database->wheelItem, [](auto& p) { return p.additionItem == ItemType::Unlimited; }));
  // One minute past the half hour, so the prize must have ended.
  Clock::Advance(TimeSpan::FromMinutes(31));
  EXPECT_FALSE(AnyUnlimited());
}

}  // namespace
