#include "rewards/energy/energy_controller.h"
#include "rewards/vip/vip_controller.h"
#include "shop/counters/counters.h"
#include "support/root_test.h"

namespace {

using Energy = RootTest;

/// The seconds of a text that ends in "hh:mm:ss".
int ShownSeconds(const std::string& text) {
  int h = 0, m = 0, s = 0;
  if (text.size() < 8 || std::sscanf(text.c_str() + text.size() - 8, "%d:%d:%d", &h, &m, &s) != 3) return -1;
  return h * 3600 + m * 60 + s;
}

// In play the frames come late and unevenly, the game is slowed or paused, and the calendar goes on regardless: the
// wall runs here about twelve times as fast as the frames.
TEST_F(Energy, TheClockKeepsToTheWallWhileFramesComeLateOrTheGameIsSlowed) {
  Boot("MainHome");
  Run(1s);
  OnRoot<EnergyController>::Instance()->StartGame(5);
  DateTime spent = Clock::Now();
  Ref regen = Scene::FindAll<RegenButtonGUI>().at(0);
  auto since = [&] { return (Clock::Now() - spent).TotalSeconds(); };

  const double kLate[] = {0, 0.02, 0.3, 0.05, 0.6, 0.1};  // seconds beyond the frame's own
  double due = 420;  // a unit comes at the first frame on or after it, and the next a period after that frame
  int expected = 145;
  std::string shown = regen->timeNextEnergyText->text;
  double shownAt = 0, longestStill = 0;
  for (int frame = 0; expected < 147 && frame < 20000; ++frame) {
    Time::SetScale(frame / 600 % 4 == 1 ? 0.5f : frame / 600 % 4 == 3 ? 0 : 1);
    Clock::Advance(TimeSpan::FromSeconds(kLate[frame % std::size(kLate)]));
    Step();
    bool arrived = since() >= due;
    if (arrived) ++expected, due = since() + 420;
    ASSERT_EQ(Wallet().GetEnergy(), expected) << "at " << since() << " s";
    if (regen->timeNextEnergyText->text != shown) {
      longestStill = std::max(longestStill, since() - shownAt);
      shown = regen->timeNextEnergyText->text, shownAt = since();
    }
    if (frame % 97 == 0 && !arrived) {
      int next = static_cast<int>(due - since()), full = next + 420 * (150 - expected - 1);
      // The text may be a frame behind the second it shows.
      EXPECT_NEAR(ShownSeconds(regen->timeNextEnergyText->text), next, 1) << regen->timeNextEnergyText->text;
      EXPECT_NEAR(ShownSeconds(regen->timeFullEnergyText->text), full, 1) << regen->timeFullEnergyText->text;
    }
  }
  EXPECT_EQ(expected, 147);
  EXPECT_LT(longestStill, 1.7) << "the countdown steps each second of the wall";

  // A counter that comes with a new scene shows the time left at once, not at the next whole second.
  regen->timeNextEnergyText->text = regen->timeFullEnergyText->text = "";
  regen->UpdateRegen();
  EXPECT_NEAR(ShownSeconds(regen->timeNextEnergyText->text), static_cast<int>(due - since()), 1);
  EXPECT_NE(regen->timeFullEnergyText->text, "");
}

// A full tank whose maximum a VIP level raises is below it from then on, and counts from that moment.
TEST_F(Energy, AVipLevelThatRaisesTheMaximumOfAFullTankStartsTheCountAtOnce) {
  Boot("MainHome");
  Run(100s);  // the counter's own interval is under way, so its next due time is not the one a rise gives
  ASSERT_EQ(Wallet().GetEnergy(), 150);
  Ref regen = Scene::FindAll<RegenButtonGUI>().at(0);
  OnRoot<VipController>::Instance()->AddVipPoint(100);
  ASSERT_EQ(Wallet().GetEnergyMax(), 160);
  DateTime raised = Clock::Now();
  for (int seconds = 15; seconds < 420; seconds += 15) {
    Run(15s);
    int left = 420 - static_cast<int>((Clock::Now() - raised).TotalSeconds());
    EXPECT_NEAR(ShownSeconds(regen->timeNextEnergyText->text), left, 1) << "at " << seconds << " s";
    EXPECT_NEAR(ShownSeconds(regen->timeFullEnergyText->text), left + 420 * 9, 1) << "at " << seconds << " s";
  }
  Run(16s);
  EXPECT_EQ(Wallet().GetEnergy(), 151);
}

}  // namespace
