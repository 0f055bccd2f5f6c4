/*
 * Rents ships through the box's buttons and checks coins, tickets and the chosen ship, then
 * samples the two random draws. The helpers wait 0.6 s after each action so that the box has
 * settled before the next one.
 */
#include <set>

#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "menus/map/pre_level/rent_ship_box.h"
#include "support/root_test.h"

namespace {

namespace Data = PellwickDataManager;

class RentalTest : public RootTest {
 protected:
  RentalTest() { Boot(); }

  void Open() {
    RentShipBox::Setup()->InitState(nullptr);
    Run(0.6s);
  }
  void Press(std::string_view name) {
    Tap(name);
    Run(0.6s);
  }
  void Back() {
    PressBack();
    Run(0.6s);
  }
};

TEST_F(RentalTest, ATicketIsPaidOnceAndKeptWhenAnOwnedShipIsChosen) {
  // One coin short: the rent costs 400, as the later drop from 1000 to 600 shows.
  Data::Coin.Set(399);
  Open();
  Press("Rent1");
  EXPECT_EQ(Wallet().GetMumShipRent(1), 0);
  Back();

  Data::Coin.Set(1000);
  Press("Rent1");
  Back();
  // The ticket already held is used here, so the coins stay at 600.
  Press("Rent1");
  EXPECT_FALSE(BaseScenes::IsShowingPopup());
  EXPECT_EQ(Data::Coin.Get(), 600);
  EXPECT_EQ(Data::IdShipRent.Get(), 1);

  Open();
  Press("Rent0");
  EXPECT_EQ(Data::IdShipRent.Get(), -1);
  EXPECT_EQ(Wallet().GetMumShipRent(1), 1);
}

TEST_F(RentalTest, TheVideosDrawPassesOverExactlyTheOwnedShips) {
  for (int id : {2, 5}) Wallet().dataShip->SetOwedShipbyID(id);
  std::set<int> drawn, spun;
  // With so many draws, a ship missing from a set was almost surely passed over, not just unlucky.
  for (int i = 0; i < 1000; ++i) {
    drawn.insert(Wallet().dataRentShip->RandomShip());
    spun.insert(Wallet().dataRentShip->RandomShipSpin());
  }
  EXPECT_THAT(drawn, testing::ElementsAre(1, 3, 4, 6, 7, 8, 9));
  EXPECT_THAT(spun, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
}

}  // namespace
