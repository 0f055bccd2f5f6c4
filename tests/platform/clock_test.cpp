/*
 * Checks date arithmetic and parsing, the simulated clock and the random ranges, mostly at their
 * limits.
 */
#include <set>

#include "support/engine_test.h"

namespace {

TEST(DateTimeTest, CountsTicksFromYearOneAndStopsAtTheEnds) {
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  // Two hours past 23:00 cross into 29 February, a Thursday (4, with Sunday as 0) and day 31 + 29
  // = 60.
  DateTime leapDay = DateTime(2024, 2, 28, 23) + TimeSpan::FromHours(2);
  EXPECT_EQ(leapDay.Date(), DateTime(2024, 2, 29));
  EXPECT_EQ(leapDay.DayOfWeek(), 4);
  EXPECT_EQ(leapDay.DayOfYear(), 60);
  // Sums beyond either end stop there and do not wrap round.
  EXPECT_EQ(leapDay + TimeSpan{INT64_MAX}, DateTime::Max());
  EXPECT_EQ(leapDay - TimeSpan::FromDays(1e30), DateTime());
}

TEST(DateTimeTest, ItsTextRoundTripsAndNonsenseIsRefused) {
  for (DateTime time : {DateTime(), DateTime(2031, 3, 7, 15, 4, 5), DateTime(9999, 12, 31, 23, 59, 59)}) {
    EXPECT_EQ(DateTime::Parse(time.ToString()), time) << time.ToString();
  }
  EXPECT_EQ(DateTime::Parse("2019-10-01 15:00"), DateTime(2019, 10, 1, 15));
  for (const char* text :
       {"", "soon", "2019-02-29", "13/01/2019", "2019-10-01 24:00", "2019-10-01 10:60", "0000-01-01"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

using SimulatedClockTest = EngineTest;

TEST_F(SimulatedClockTest, MovesWithFramesWhateverTheTimeScale) {
  Time::SetScale(0);
  Run(10s);
  Clock::Advance(TimeSpan::FromDays(1));
  // The clock starts at noon on 7 March; ten seconds and a day are added although scaled time
  // stands still.
  EXPECT_EQ(Clock::Now().ToString(), "03/08/2031 12:00:10");
}

TEST(RandomTest, RangesKeepTheirBoundsAndASeedRepeats) {
  auto draw = [](uint64_t seed) {
    Random::Seed(seed);
    std::vector<int> draws(200);
    for (int& value : draws) value = Random::Range(-1, 2);
    return draws;
  };
  std::vector draws = draw(7);
  EXPECT_EQ(std::set(draws.begin(), draws.end()), (std::set{-1, 0, 1}));
  EXPECT_EQ(draw(7), draws);
  EXPECT_NE(draw(8), draws);

  // The upper bound is left out for integers, but an empty or reversed range still gives its first
  // argument.
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::Range(4, 1), 4);
  // This range is wider than an int can count, so its width must not overflow.
  EXPECT_LT(Random::Range(INT32_MIN, INT32_MAX), INT32_MAX);
  for (int i = 0; i < 200; ++i) EXPECT_NEAR(Random::Range(3.f, 1.f), 2, 1);
}

}  // namespace
