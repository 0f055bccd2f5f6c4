/*
 * Drives the game's shared base from outside: the root object, stored progress, events, states,
 * pools, countdowns, text tables, maths helpers and sound. Tests in the Core group stand on
 * RootTest, where Boot or Scene::Load brings a scene up, Step and Run move frames and time on, and
 * results are read back from Store, Inspect or the objects themselves. Those in the Helpers group
 * do without that fixture and check what plain functions return. Statements within a test often
 * build on each other, such as a key stored, a frame stepped or a clock moved before a check, so
 * their order matters.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include "core/audio/music_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/helpers/helper.h"
#include "core/helpers/zelk.h"
#include "core/patterns/fsm_manager.h"
#include "core/patterns/simple_pool.h"
#include "core/popups/confirm_box.h"
#include "core/text/localization.h"
#include "core/text/ui_localize.h"
#include "core/timing/counter_regen.h"
#include "core/timing/time_manager.h"
#include "platform/audio/audio_device.h"
#include "support/root_test.h"

using testing::ElementsAre;

namespace {

using Core = RootTest;

// The root is taken after the first start and compared after the second, so the last check proves
// both that no further controller was made and that the one found is still the same object.
TEST_F(Core, TheRootIsMadeOnceAndOutlivesScenes) {
  Boot("MainHome");
  Ref root = GameController::instance;
  EXPECT_TRUE(root->isInited && root->isOnNotify);
  Boot("MainHome");
  EXPECT_THAT(Scene::FindAll<GameController>(), ElementsAre(root));

  // Six seconds of frames pass but 3 are expected: the second three run at a time scale of 0 and
  // add nothing. The key is read after the pause, so a write made on pausing is covered too.
  Run(3s);
  Time::SetScale(0);
  Run(3s);
  Engine::SetPaused(true);
  EXPECT_EQ(Store::GetFloat("time_onlined"), 3);
}

// A new player goes straight into the first level, and is told there, over it.
TEST_F(Core, ProgressThatCannotBeKeptIsToldInPlainWordsWithItsFolder) {
  // A plain file is put where the store's folder was, so the store opened next finds no folder to
  // write into. The real folder is only renamed, and comes back at the end.
  std::string folder = Store::Folder();
  Store::Close();
  std::filesystem::rename(folder, folder + ".away");
  std::ofstream(folder) << "not a folder";
  Store::Open(folder);
  // Set after the reopening, because the sentence compared below is the English one.
  Store::SetText("Language", "English");
  Scene::Load("MainHome");
  // Both conditions are needed: the box has to stand over the level, not over the home scene that
  // is loaded first.
  ASSERT_TRUE(RunUntil([] { return Scene::Name() == "Level" && Scene::Find<ConfirmBox>(); }));
  Run(1s);
  EXPECT_THAT(
      Inspect::VisibleTexts(),
      testing::Contains(fmt::format(
          "Your progress is kept in the folder {} but that is a file. Nothing you do now will be saved.", folder)));
  Tap("Yes");
  Run(1s);
  EXPECT_FALSE(Scene::Find<ConfirmBox>());
  // The store is closed while the plain file makes way for the real folder, and then opened on
  // that folder again.
  Store::Close();
  std::filesystem::remove(folder);
  std::filesystem::rename(folder + ".away", folder);
  Store::Open(folder);
}

// Damaged progress is moved aside at the start: the player is told what took its place, and where the damage is kept,
// over the home screen of a returning player and over the first level of a new one; and told again at each start until
// the message has been read, however the game that found the damage ended.
TEST_F(Core, DamagedProgressIsToldInPlainWordsWithWhatTookItsPlace) {
  std::string folder = Store::Folder();
  // The state of store.db.good when the store opens: Whole leaves the copy that the restart kept,
  // Damaged overwrites it, and None removes it.
  enum class Spare { Whole, Damaged, None };
  struct Case {
    const char* name;
    Spare spare;
    std::string title, message;
  };
  const Case kCases[] = {
      {"the spare", Spare::Whole, "PROGRESS ROLLED BACK",
       fmt::format("Your progress is damaged, so it has been rolled back to the copy kept when the game last started. "
                   "The damaged file is kept in the folder {}.",
                   folder)},
      {"both", Spare::Damaged, "PROGRESS COULD NOT BE READ",
       fmt::format("Your progress is damaged, and so is the copy kept at an earlier start, so the game starts anew. "
                   "The damaged copies are kept in the folder {}.",
                   folder)},
      {"no spare", Spare::None, "PROGRESS COULD NOT BE READ",
       fmt::format("Your progress is damaged, and no earlier copy of it was kept, so the game starts anew. The "
                   "damaged file is kept in the folder {}.",
                   folder)},
  };
  // Takes the game as far as the message. It waits for loading to end as well as for the box,
  // since a new player's home scene leads on to the level. The language is stored at each call
  // because a game that starts anew has lost it, and the expected messages are English.
  auto start = [this] {
    Store::SetText("Language", "English");
    Scene::Load("MainHome");  // a returning player's opens the daily gift, which the message stays over
    EXPECT_TRUE(RunUntil([] { return !Scene::IsLoading() && Scene::Find<ConfirmBox>(); }));
    Run(1s);
  };
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.name);
    // Each round first builds progress worth keeping, and the restart copies it. Only then is
    // store.db overwritten, with the store closed, so the spare copy holds good data until the
    // case itself spoils or removes it.
    Store::SetText("Language", "English");
    UserProfile::IsLogFirst.Set(1);
    Step();
    Restart();  // which keeps the spare copy
    Store::Close();
    std::ofstream(folder + "/store.db") << "a wreck";
    // Neither line applies to Spare::Whole: the copy stays as the restart made it, and is what the
    // progress is rolled back to.
    if (each.spare == Spare::Damaged) std::ofstream(folder + "/store.db.good") << "another wreck";
    if (each.spare == Spare::None) std::filesystem::remove(folder + "/store.db.good");
    Store::Open(folder);
    start();
    EXPECT_THAT(Inspect::VisibleTexts(), testing::IsSupersetOf({each.title, each.message}));
    // The box is left untapped here, so the notice has to outlast the restart. The tap on Yes
    // further down is what ends it.
    Restart();  // before the player has read it
    start();
    EXPECT_THAT(Inspect::VisibleTexts(), testing::IsSupersetOf({each.title, each.message})) << "told again";
    Tap("Yes");
    Run(1s);
    EXPECT_FALSE(Scene::Find<ConfirmBox>());
    // No box should come this time, so there is none to wait for. The test waits for loading to
    // end and gives the message the same extra second it had in start().
    Restart();
    Scene::Load("MainHome");
    ASSERT_TRUE(RunUntil([] { return !Scene::IsLoading(); }));
    Run(1s);
    EXPECT_THAT(Inspect::VisibleTexts(), testing::Not(testing::Contains(each.message))) << "once read";
    Restart();
  }
}

// The listeners are registered under INIT_IAP_DONE while CHECK_NOTI_TAB_HOME is posted, and one of
// them is still expected to hear it. Keep the two names as they are: the result rests on a post
// under the second reaching listeners under the first.
TEST_F(Core, EventsSkipDestroyedListenersAndEndWithTheScene) {
  Boot();
  std::string heard;
  Ref doomed = Node::Create("Doomed");
  EventDispatcher::RegisterListener(EventID::INIT_IAP_DONE, {doomed, [&] { heard += "doomed "; }});
  EventDispatcher::RegisterListener(EventID::INIT_IAP_DONE, {WholeRun(), [&] { heard += "alive "; }});
  doomed->Destroy();
  // A frame passes after Destroy, so the first post meets a listener whose owner is gone. It must
  // be passed over, while the one after it is still called.
  Step();
  EventDispatcher::PostEvent(EventID::CHECK_NOTI_TAB_HOME);
  // Starting again ends the scene, and the listeners with it. Two posts therefore leave a single
  // "alive " in the text: the first adds it, the second finds nobody.
  Boot();
  EventDispatcher::PostEvent(EventID::CHECK_NOTI_TAB_HOME);
  EXPECT_EQ(heard, "alive ");
  // Pins the number behind the name, so that a change to the enum which shifts it shows up here.
  EXPECT_EQ(static_cast<int>(EventID::ONE_SALE_CRYSTAL), 41);
}

// A state that notes what happens to it, and holds two things while it lasts.
struct NotingState : BaseState {
  // Borrowed from the test, whose vector must outlive the state. It is null until make() fills it
  // in, so the state may not be exited, nor its held actions run, before that.
  std::vector<std::string>* notes = nullptr;
  std::string name;

  // The gun is held before the tween, which lets the notes show the order of release: the tween,
  // held last, goes first.
  void OnEnter() override {
    Hold([this] { notes->push_back(name + " lets go of its gun"); });
    Hold([this] { notes->push_back(name + " lets go of its tween"); });
  }
  void OnExit() override { notes->push_back(name + " exits"); }
};

TEST_F(Core, AStateLetsGoOfWhatItHoldsOnceAsItIsLeftLatestFirst) {
  std::vector<std::string> notes;
  auto make = [&notes](std::string name) {
    auto state = std::make_shared<NotingState>();
    state->notes = &notes;
    state->name = std::move(name);
    return Owned<BaseState>(state);
  };
  // The manager is given bare pointers, so these two own the states and have to outlive it. Being
  // declared before fsm, they are destroyed after it, and notes, declared earlier still, goes last
  // of all.
  Owned<BaseState> first = make("first"), second = make("second");
  Ref host = Node::Create("Host")->Add<Text>();
  FSMManager fsm(host.Pointer());
  fsm.ChangeState(first.Pointer());
  fsm.ChangeState(second.Pointer());
  fsm.ChangeState(first.Pointer());
  // Three changes leave two states, at three notes each: the exit, then the held things, latest
  // first. Entering the first state again holds two more things, but nothing has left it by now,
  // so they add no note. A release repeated from its earlier stay would show up as an extra line.
  EXPECT_THAT(notes, ElementsAre("first exits", "first lets go of its tween", "first lets go of its gun",
                                 "second exits", "second lets go of its tween", "second lets go of its gun"));
}

TEST_F(Core, PoolsReuseTopUpAndNeverHoldAnInstanceTwice) {
  Template spark = Template::Load("templates/effects/hit_spark");
  Ref first = SimplePool::Spawn(spark);
  // Given back twice, the instance may be stacked only once. A second entry would later hand the
  // same object to two callers.
  SimplePool::Despawn(first);
  SimplePool::Despawn(first);
  EXPECT_EQ(SimplePool::GetStackCount(spark), 1);

  Ref shelf = Node::Create("Shelf");
  // One instance is already waiting, so a stock of 3 takes two more: the last made is number 3,
  // not 4. The shelf ends with three children, so the instance that was waiting has been moved
  // onto it as well.
  EXPECT_EQ(SimplePool::Preload(spark, 3, shelf).back()->Name(), "hit_spark (3)");
  EXPECT_EQ(shelf->ChildCount(), 3);
  Ref reused = SimplePool::Spawn(spark, {1, 2, 0});
  EXPECT_THAT(reused->Position(), IsNear(Vec2(1, 2)));
  // Three were waiting and one was taken, which leaves two. Giving that one back while the shelf
  // is switched off does not raise the count to 3.
  shelf->SetActive(false);
  SimplePool::Despawn(reused);
  EXPECT_EQ(SimplePool::GetStackCount(spark), 2);

  // A node from outside the pools is destroyed instead of being stacked, and its Ref reads false a
  // frame later.
  SimplePool::Despawn(shelf);  // no pool made it
  Step();
  EXPECT_FALSE(shelf);
  // The instances waiting on the shelf went with it. The pool has to notice that and make a new
  // one, whose number carries on from 3.
  EXPECT_EQ(SimplePool::Spawn(spark)->Name(), "hit_spark (4)");
}

TEST_F(Core, CountdownsFireOnceAndBurnsEndASecondShort) {
  float countdown = 0;
  // With nothing left on the countdown the first call already reports the end, as 1. The next
  // gives -1, so a caller that acts on 1 acts once.
  EXPECT_EQ(Zelk::ManualCoutdown(countdown), 1);
  EXPECT_EQ(Zelk::ManualCoutdown(countdown), -1);
  int ticks = 0;
  // A length of 3 is expected to give about 100 ticks. With the last second left out, that is 2 s
  // at one tick every 0.02 s. The tolerance of 1 leaves room for how ticks fall on frames.
  Task burn = RunFor(WholeRun(), Helper::StartThread({WholeRun(), [&] { ++ticks; }}, 3, nullptr));
  EXPECT_TRUE(RunUntil([&] { return !burn.IsRunning(); }));
  EXPECT_NEAR(ticks, 100, 1);
}

TEST(Helpers, DirectionsAreClockwiseAndANegativeAngleCountsAsPositive) {
  // The turn starts from up and goes clockwise, so 90 points right and 270 left. The sign is
  // dropped, so -90 also points right instead of left, and 450 wraps round to 90.
  for (auto [angle, way] :
       {std::pair{0.f, Vec2(0, 1)}, {90, {1, 0}}, {180, {0, -1}}, {270, {-1, 0}}, {-90, {1, 0}}, {450, {1, 0}}}) {
    EXPECT_THAT(Helper::GetDirectionFromAngle_2({0, 1, 0}, angle), IsNear(way)) << angle;
  }
  // Measured the long way round: from up to left is 270 clockwise, not 90.
  EXPECT_NEAR(ExtensionMethods::Angle360Deg({0, 1}, {-1, 0}), 270, 1e-3);
  // The plain form folds anything past a quarter turn back by half a turn.
  for (auto [angle, way] : {std::pair{0.f, Vec2(0, 1)},
                            {30, {0.5f, 0.8660254f}},
                            {135, {-0.7071068f, 0.7071068f}},
                            {180, {0, -1}},
                            {-210, {0.5f, 0.8660254f}},
                            {270, {-1, 0}}}) {
    // For 135 the fold gives 135 - 180 = -45, which is up and to the left. -210 first loses its
    // sign, and 210 - 180 = 30 then gives the same vector as 30. The exact values 180 and 270 are
    // not folded: they keep pointing down and left instead of landing on 0 and 90.
    EXPECT_THAT(Helper::GetDirectionFromAngle({0, 1, 0}, angle), IsNear(way)) << angle;
  }
  EXPECT_NEAR(ExtensionMethods::Angle360Rad({0, 1}, {-1, 0}), -2.3561945f, 1e-5);
  // The result has length 1 whatever the input's length. The flag picks the side: true gives the
  // normal to the right of an upward vector, false the one to the left.
  EXPECT_THAT(ExtensionMethods::GetNormalVector({0, 2}, true), IsNear(Vec2(1, 0)));
  EXPECT_THAT(ExtensionMethods::GetNormalVector({0, 2}, false), IsNear(Vec2(-1, 0)));
}

TEST(Helpers, RandomPicksKeepTheirRangesAndPasswordsTheirLetters) {
  std::set<int> drawn;
  // The upper end, 5, is never drawn and 3 is the value left out, so 2 and 4 remain. With 200
  // draws the chance of missing either one is negligible.
  for (int i = 0; i < 200; ++i) drawn.insert(Zelk::PefectRandom(2, 5, 3));
  EXPECT_THAT(drawn, ElementsAre(2, 4));
  EXPECT_EQ(Zelk::PefectRandom(3, 4, 3), 3);  // nothing else to give
  EXPECT_TRUE(Zelk::isContain({1, 5}, 5));
  EXPECT_FALSE(Zelk::isContain({}, 5));
  // An empty list gives no value instead of an index out of range, so the optional has to be
  // tested before use.
  EXPECT_EQ(FunctionExtension::GetRandomElement(std::vector<int>{}), std::nullopt);
  EXPECT_EQ(FunctionExtension::GetRandomElement(std::vector{7}), 7);

  std::vector list{1, 2, 3, 4, 5};
  std::array array{1, 2, 3, 4, 5};
  // The list is shuffled in place and handed back by reference, which is why addresses are
  // compared. Only the contents are checked afterwards: a shuffle may happen to return the
  // starting order, so expecting a different one could fail by chance.
  EXPECT_EQ(&Helper::DisruptiveListSelf(list), &list);
  EXPECT_THAT(Helper::DisruptiveArrayObject(array), testing::UnorderedElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(list, testing::UnorderedElementsAre(1, 2, 3, 4, 5));

  std::string plain = MathUtils::PasswordGenerator(40, false), strong = MathUtils::PasswordGenerator(40, true);
  EXPECT_EQ(plain.size(), 40);
  // The letters allowed leave out the small l and the capital I. The capital O and the digit 0
  // both stay.
  EXPECT_EQ(plain.find_first_not_of("abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNOPQRSTUVWXYZ0123456789"), plain.npos);
  EXPECT_NE(plain, MathUtils::PasswordGenerator(40, false));
  // A strong password opens with a punctuation mark. That mark counts towards the length, as the
  // request for 2 characters shows.
  EXPECT_NE(std::string_view("!#$%&'()*+,-./:;<=>?@[\\]_").find(strong[0]), std::string_view::npos) << strong;
  EXPECT_EQ(MathUtils::PasswordGenerator(2, true).size(), 2);
}

TEST(Helpers, ShufflesAndUpgradeSpreadsDrawFromTheirOwnSourceAlone) {
  // Seeds the common source, shuffles or not, and returns the next two draws from it. Equal pairs
  // show that the Zelk calls took nothing from that source. A single draw taken in between would
  // shift both numbers.
  auto nextDraws = [](bool shuffleFirst) {
    Random::Seed(5);
    if (shuffleFirst) {
      std::vector list{1, 2, 3, 4, 5, 6};
      Zelk::Shuffle(list);
      Zelk::MakeRandomListWithSum2(4, 10, -1);
    }
    return std::vector{Random::Range(0, 1000), Random::Range(0, 1000)};
  };
  EXPECT_EQ(nextDraws(true), nextDraws(false));

  // Reseeds Zelk's own source at each call. The list and the spread are drawn one after the other
  // from the same seed, so swapping the two calls could change both results.
  auto shuffled = [] {
    Zelk::rng.Seed(9);
    std::vector list{1, 2, 3, 4, 5, 6, 7, 8};
    Zelk::Shuffle(list);
    return std::pair(list, Zelk::MakeRandomListWithSum2(4, 10, -1));
  };
  auto [list, spread] = shuffled();
  EXPECT_EQ(shuffled(), std::pair(list, spread));  // the same seed, the same order
  EXPECT_THAT(list, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
  EXPECT_THAT(spread, testing::Each(testing::AnyOf(1, 2)));  // 2 and no more than 1 below, not above
}

TEST(Helpers, AnglesSumsAndTheLargestValue) {
  // The angle is that of the line between the points, counted from the right and anticlockwise,
  // plus the offset. Straight up is 90 + 10 = 100, left is 180 - 90 = 90, and down to the right is
  // -45.
  for (auto [from, to, offset, turn] : {std::tuple{Vec3(1, 1, 0), Vec3(1, 3, 0), 10.f, 100.f},
                                        {Vec3(0), Vec3(-1, 0, 0), -90, 90},
                                        {Vec3(0), Vec3(1, -1, 0), 0, -45}}) {
    Vec3 angles = MathUtils::Angle(from, to, offset);
    EXPECT_EQ(Vec2(angles), Vec2(0));
    EXPECT_NEAR(angles.z, turn, 1e-4);
  }
  // The shorter vector is added to x and y alone: z stays 3.
  EXPECT_EQ(FunctionExtension::Add({1, 2, 3}, {10, 20}), Vec3(11, 22, 3));
  // The search starts from 0, so a list with nothing above 0 answers 0: {-3, -1} gives 0, not -1,
  // the same as an empty list.
  for (auto [values, most] : {std::pair{std::vector<float>{}, 0.f}, {{-3, -1}, 0}, {{-3, 2.5f, 1}, 2.5f}})
    EXPECT_EQ(MathUtils::Max(values), most);
}

TEST(Helpers, ACurrencyIsWrittenAsItsRegionWritesIt) {
  std::string symbol = "unchanged";
  EXPECT_TRUE(Zelk::TryGetCurrencySymbol("EUR", symbol));
  EXPECT_EQ(symbol, "€");
  // A code that is not known leaves the text as it was, here still the sign of the call before.
  // Callers must go by the answer and not by the text.
  EXPECT_FALSE(Zelk::TryGetCurrencySymbol("QQQ", symbol));
  EXPECT_EQ(symbol, "€");
}

TEST_F(Core, TheSearchUpwardsTakesTheFarthestAndTheScreenFollowsTheCamera) {
  Ref ship = Make(R"({"position": [0, -2]})");
  Ref near = Make(R"({"position": [0, 1], "tag": "Enemy"})");
  Ref far = Make(R"({"position": [3, 4], "tag": "Enemy"})");
  Make(R"({"position": [0, -6], "tag": "Enemy"})");  // farther still, but below
  // Whatever the name says, the farthest tagged object above the start is returned. Seen from the
  // ship, near is 3 away and far about 6.7. The search from far finds nothing, since it does not
  // count itself and the others lie lower.
  EXPECT_EQ(FunctionExtension::FindClosestGameObjectWithTag(ship, "Enemy"), far);
  EXPECT_FALSE(FunctionExtension::FindClosestGameObjectWithTag(far, "Enemy"));
  near->SetActive(false);

  Ref camera = Make(R"({"position": [3, 3], "Camera": {"size": 10}})")->Get<Camera>();
  Bounds view = CameraExtensions::OrthographicBounds(camera);
  EXPECT_THAT(view.Center(), IsNear(Vec2(3, 3)));
  // A camera size of 10 is half the height of the view, hence 20. The width follows the shape of
  // the canvas.
  EXPECT_THAT(view.Size(), IsNear(Vec2(20 * kCanvasSize.x / kCanvasSize.y, 20)));
  Ref canvas = Make(R"({"Canvas": {}, "children": {"Label": {"Rect": {"size": [40, 20]}}}})");
  Ref label = canvas->Find("Label")->Get<Rect>();
  Zelk::UIFollowGameobject(label, far);
  Step();
  // Compared as points on the screen, because the label sits in a canvas and the object it follows
  // sits in the world.
  EXPECT_THAT(Camera::WorldToScreen(label->Position()), IsNear(Camera::WorldToScreen(far->Position())));

  Ref coin = Content::Load<Sprite>("art/icons/coin");
  std::unique_ptr<Sprite> whole = Zelk::TextureToSpriteFull(*coin);
  EXPECT_EQ(whole->GetTexture(), coin->GetTexture());
  EXPECT_THAT(whole->pivot, IsNear(Vec2(0)));
  // The new sprite covers the whole texture, not just the coin's part of it. If the coin were 64
  // wide and took up a quarter of the texture's width, the whole would be 64 / 0.25 = 256 wide.
  EXPECT_THAT(whole->size, IsNear(coin->size / coin->uv.Size()));
}

TEST(Helpers, NumbersAreRoundedAndWritten) {
  // Thousands are parted by commas and zeros at the end are dropped, so 1.999 rounds to "2" and
  // not to "2.00".
  for (auto [number, text] :
       {std::pair{0.0, "0"}, {0.5, "0.5"}, {1.999, "2"}, {100, "100"}, {-1234567.5, "-1,234,567.5"}}) {
    EXPECT_EQ(StringHelper::StringPretty(number), text);
  }
  // Adding a half and cutting towards 0 fits all three: 2.46 + 0.5 is cut to 2, 2.5 + 0.5 is 3,
  // and -2.7 + 0.5 = -2.2 is cut to -2. Numbers below 0 are therefore not taken to the nearest
  // one.
  for (auto [number, whole] : {std::pair{2.46f, 2}, {2.5f, 3}, {-2.7f, -2}})
    EXPECT_EQ(MathUtils::DecimalRoundingToInt(number), whole);
}

TEST_F(Core, WeeksAndMonthsEndWhereThePlayerExpects) {
  DateTime sunday(2031, 3, 9, 15);
  // Weeks start on Monday, so a Sunday still belongs to the week begun six days before, here on
  // the 3rd. The hour is dropped.
  EXPECT_EQ(TimeManager::ParseTimeStartWeek(sunday), DateTime(2031, 3, 3));
  Clock::Simulate(sunday);
  // Asked on a Sunday, the end of the week is the Sunday after, a full seven days on, and not the
  // day itself.
  EXPECT_EQ(TimeManager::dayEndWeek(), DateTime(2031, 3, 16));
  // Two edges: a February with a leap day, and December, where the following month lies in another
  // year.
  EXPECT_EQ(TimeManager::GetLastDayOfMonth({2024, 2, 10}), DateTime(2024, 2, 29));
  EXPECT_EQ(TimeManager::GetLastDayOfMonth({2024, 12, 1}), DateTime(2024, 12, 31));
}

TEST_F(Core, EveryCountdownIsWrittenWithItsZerosAndItsDays) {
  // 86399 is the last number written as a clock. From 86400 on, days and hours are shown and the
  // rest is dropped, so the 59 s of the last row vanish. A time below 0 reads as 0, and the word
  // DAY stays the same for 2.
  for (auto [seconds, text] : {std::pair<int64_t, std::string>{0, "00:00:00"},
                               {-7, "00:00:00"},
                               {5, "00:00:05"},
                               {340, "00:05:40"},
                               {3725, "01:02:05"},
                               {86399, "23:59:59"},
                               {86400, "1 DAY 0 h"},
                               {90000, "1 DAY 1 h"},
                               {2 * 86400 + 23 * 3600 + 59, "2 DAY 23 h"}})
    EXPECT_EQ(TimeManager::ShowTime(seconds), text) << seconds;
  EXPECT_EQ(TimeManager::ShowTime(TimeSpan::FromSeconds(43202.9)), "12:00:02") << "a span drops its fraction";
  using Fields = std::array<std::string, 3>;
  // 368 s is 6 minutes and 8 seconds, with each field filled up to two digits. Unlike ShowTime,
  // the hours run on past 24 here.
  EXPECT_EQ(TimeManager::CountdownFields(TimeSpan::FromSeconds(368)), (Fields{"00", "06", "08"}));
  EXPECT_EQ(TimeManager::CountdownFields(TimeSpan::FromHours(26)), (Fields{"26", "00", "00"})) << "days kept";
  EXPECT_EQ(TimeManager::CountdownFields(TimeSpan::FromSeconds(-1)), (Fields{"00", "00", "00"}));
}

TEST_F(Core, ACountdownTextFallsEveryFrameAndIsRewrittenOnceASecondOrOnceAnHour) {
  Boot();
  Ref text = Node::Create("Countdown")->Add<Text>();
  // The two lengths fall on either side of a day and so meet both rates: the short one is
  // rewritten once a second, the long one once an hour. Both rounds share one text, which the last
  // check relies on.
  for (float start : {100.f, 7 * 86400.f}) {
    float remaining = start, timer = 0;
    TimeManager::ShowTimeTextOptimal(remaining, timer, text);
    EXPECT_FLOAT_EQ(remaining, start - Time::RealDelta()) << "it is lowered at every call";
    // With the call above this makes 61 * 60 = 3660 frames, or 61 s at 60 frames a second. From
    // 100 s that leaves 39, hence 00:00:39. In the second round the text still shows what the
    // first one left.
    for (int frame = 1; frame < 61 * 60; ++frame) TimeManager::ShowTimeTextOptimal(remaining, timer, text);
    EXPECT_NEAR(remaining, start - 61, 0.1) << start;
    EXPECT_EQ(text->text, "00:00:39") << "with a day or more to go, not yet rewritten";
  }
}

TEST_F(Core, ARegeneratingCounterKeepsToTheCalendarAndCountsWhatItMissed) {
  Boot();
  std::vector<std::pair<int, bool>> done;
  Ref counter = Node::Create("Counter")->Add<CounterRegen>();
  counter->InitCounter("TEST_COUNTER", TimeSpan::FromSeconds(10),
                       {WholeRun(), [&](int amount, bool inGame) { done.emplace_back(amount, inGame); }});
  Run(10.5s);
  EXPECT_THAT(done, ElementsAre(std::pair(1, true)));
  Time::SetScale(0);
  Run(10s);
  EXPECT_EQ(done.size(), 2) << "a stopped game stops no calendar";
  Time::SetScale(1);

  Clock::Advance(TimeSpan::FromSeconds(25));  // frames that stalled for longer than a period
  Step();
  // One period had ended 15 s before and another 5 s before, so both arrive in a single call with
  // an amount of 2. The false tells them from a period that ran out during play. The next ends 5 s
  // from now.
  EXPECT_EQ(done.back(), std::pair(2, false)) << "counted as a catch-up: 15 s overdue";
  EXPECT_NEAR(counter->DeltaTimeSpan().TotalSeconds(), 5, 0.1);
  Engine::SetPaused(true);
  Engine::SetPaused(false);
  Run(0.1s);
  EXPECT_EQ(done.size(), 3) << "a return with nothing overdue counts nothing";

  // Two hours back, the stored end of the period would lie more than two hours ahead and the
  // counter would seem stuck. The wait must be a single period again.
  Clock::Simulate(Clock::Now() - TimeSpan::FromHours(2));
  Step();
  EXPECT_NEAR(counter->DeltaTimeSpan().TotalSeconds(), 10, 0.1) << "a clock set back starts a period afresh";
  Run(10.1s);
  EXPECT_EQ(done.size(), 4);
  EXPECT_EQ(done.back(), std::pair(1, true));
}

TEST_F(Core, AnUnknownStoredLanguageFallsBackOnTheFirst) {
  Store::SetText("Language", "Klingon");
  EXPECT_EQ(Localization::language(), "English");
  EXPECT_EQ(Localization::Get("s_Yes"), "YES");
  // The fallback happens on reading only: the unknown name stays in the store as it was.
  EXPECT_EQ(Store::GetText("Language"), "Klingon");
}

TEST_F(Core, OutsideEnglishALabelTakesTheHoldersFontInBoldAtAScaledSizeOnceAtItsStart) {
  // The language is chosen before the node is made, since font and size are settled when the label
  // starts.
  auto label = [this](const char* language) {
    Localization::SetLanguage(language);
    Ref node =
        Make(R"({"Text": {"style": {"size": 25, "bold": false}}, "UILocalize": {"key": "s_Yes", "scaleSize": 0.7}})");
    return node->Get<Text>();
  };
  Ref english = label("English");
  // In English the scale of 0.7 is ignored and the label keeps its own style.
  EXPECT_EQ(english->style, (TextStyle{.bold = false, .size = 25}));
  EXPECT_EQ(english->text, "YES");

  for (const char* language : {"Japanese", "Korean"}) {
    Ref text = label(language);
    // The expected style leaves bold at its default, whereas the English one has to name false:
    // the bold: false that the label was made with does not survive here.
    EXPECT_EQ(text->style, (TextStyle{.font = "Noto Sans CJK JP", .size = 17})) << language << ": 17.5 cut to 17";
    // Switching the label off and on makes it fetch its text again. Its size must neither return
    // to 25 nor be scaled a second time, which would give 11.
    text->SetActive(false);
    Localization::SetLanguage("English");
    text->SetActive(true);
    EXPECT_EQ(text->style.size, 17) << "the set-up runs once, and only the text follows the language";
    EXPECT_EQ(text->text, "YES");
  }
  EXPECT_EQ(Scene::FindAllTagged("FontManager").size(), 1u) << "one holder, kept across scenes";
}

TEST_F(Core, TextTablesAreReadWithQuotesBreaksAndGaps) {
  EXPECT_FALSE(Localization::LoadCSV("\xff\xfe garbage"));
  // Each row tries one edge: an empty Korean cell, a row without a key, a key without texts,
  // quotes around a comma and a line break, and a quote left open at the end. None of them may
  // make the table fail to load.
  ASSERT_TRUE(Localization::LoadCSV(
      "KEY,English,Korean\nyes,Yes,\n,skipped\nlone\nlong,\"a, \"\"b\"\"\nc\",x\\ny {0}\n\"unclosed"));
  // Two quotes inside a quoted cell stand for one, and the comma and the line break between the
  // outer quotes belong to the text.
  EXPECT_EQ(Localization::Get("long"), "a, \"b\"\nc");
  Localization::SetLanguage("Korean");
  // The table holds a backslash followed by an n, which comes back as a real line break, and {0}
  // takes the argument.
  EXPECT_EQ(Localization::Format("long", 7), "x\ny 7");
  // With Korean chosen, the empty cell of "yes" falls back on the English text. "lone" has no text
  // in either language, so its key is shown.
  EXPECT_EQ(Localization::GetWithFormat("[yes]/[lone]"), "Yes/lone");
}

TEST_F(Core, AKeyCountsItsMobileRowAndAnEmptyTextLeavesItsLabelAlone) {
  ASSERT_TRUE(Localization::LoadCSV("KEY,English,Korean\ns_Tap Mobile,Tap,Tap\ns_Both,Both,\ns_Blank,,Korean only"));
  // "s_Tap" has no row of its own and is found through "s_Tap Mobile". The full name of that row
  // counts as well.
  for (auto [key, exists] : {std::pair{"s_Tap", true}, {"s_Tap Mobile", true}, {"s_Both", true}, {"s_None", false}})
    EXPECT_EQ(Localization::Exists(key), exists) << key;

  Ref label = Make(R"({"Text": {"text": "as drawn"}, "UILocalize": {"key": "s_Blank"}})")->Get<Text>();
  // The fallback does not run the other way: an English cell that is empty gives an empty text
  // even though Korean has one. The label then keeps the words it was drawn with.
  EXPECT_EQ(Localization::Get("s_Blank"), "");
  EXPECT_EQ(label->text, "as drawn");
  Localization::SetLanguage("Korean");
  // The label takes up the new language when it is switched on again.
  label->SetActive(false);
  label->SetActive(true);
  EXPECT_EQ(label->text, "Korean only");
}

// A count keeps inside the frame of its bar, however many digits it has: it gets smaller rather than run over it.
TEST_F(Core, ACountOnABarStaysInsideTheBar) {
  Boot();
  // Each row names a template, the part whose area the count must stay in, and the count itself.
  for (auto [bar, fill, count] : {std::tuple{"templates/hangar/parts/card_bar", "All", "Count"},
                                  {"templates/rewards/vip_strip", "Bar/Fill", "Bar/Points"},
                                  {"templates/home/mission_row", "Card/Bar/Fill", "Card/Bar/Count"}}) {
    // Doubled braces are how fmt writes a single one. Only the pair inside the quotes takes the
    // template's path.
    Ref canvas = Make(fmt::format(R"({{"Canvas": {{}}, "children": {{"Tried": {{"extends": "{}"}}}}}})", bar));
    Ref<Text> text = canvas->Find("Tried")->Find(count)->Get<Text>();
    Ref<Image> inside = canvas->Find("Tried")->Find(fill)->Get<Image>();
    for (const char* shown : {"62/10", "200/300", "12,345/99,999"}) {
      text->text = shown;
      Step();
      Bounds letters = text->Letters(text->Area());
      // Limiting the letters' bounds to the bar must change nothing. A letter that sticks out
      // makes the two sides differ.
      EXPECT_EQ(letters.Within(inside->Area()), letters) << bar << " " << shown;
    }
    canvas->Destroy();
  }
}

TEST(Helpers, ColoursAreReadFromDigitsAndNames) {
  const Color fallback(0.1f, 0.2f, 0.3f, 0.4f);
  // Two digits make one channel, so 80 is 128 of 255, and a fourth pair sets the opacity. Names
  // may be written in either case, and "red" is the game's own shade. The fallback answers a name
  // that merely begins with a known one, digits without the #, a wrong number of digits and
  // letters that are not digits.
  for (auto [text, color] : {std::pair{"#ff0080", Color(1, 0, 128 / 255.f, 1)},
                             {"#ff008040", Color(1, 0, 128 / 255.f, 64 / 255.f)},
                             {"white", Color(1, 1, 1, 1)},
                             {"Black", Color(0, 0, 0, 1)},
                             {"red", *ParseColor("#f0384f")},
                             {"reddish", fallback},
                             {"ff0080", fallback},
                             {"#ff00", fallback},
                             {"#gg0080", fallback},
                             {"", fallback}}) {
    EXPECT_EQ(Helper::HexanToColor(text, fallback), color) << text;
  }
}

TEST_F(Core, HeadingsTakeTheCapitalsOfTheLanguageChosen) {
  ASSERT_TRUE(Localization::LoadCSV("KEY,English,Turkish\ncity,istanbul,istanbul"));
  TextLayout heading;
  // Both languages hold the same small letters, so the difference comes from the capitals alone: a
  // Turkish i keeps its dot as İ, an English one loses it.
  for (auto [language, drawn] : {std::pair("Turkish", "İSTANBUL"), {"English", "ISTANBUL"}}) {
    Localization::SetLanguage(language);
    heading.Set(Localization::Get("city"), {.capitals = true}, {0, 0});
    EXPECT_EQ(heading.Drawn(), drawn) << language;
  }
}

TEST_F(Core, MutingTheMusicLeavesTheEffects) {
  // Opened before the scene starts, so that the test draws the music itself through Render.
  AudioDevice::OpenLoopback();
  Boot("MainHome");
  Run(1s);
  // Returns the loudest sample of 0.3 s, after a frame for the game and a short stretch that is
  // thrown away.
  auto peak = [&] {
    Step();
    AudioDevice::Render(0.03f);  // a change of volume is faded in
    return std::ranges::max(AudioDevice::Render(0.3f));
  };
  EXPECT_GT(peak(), 0.01f);
  // Silence is checked before the effect is played. What is heard after that can only be the
  // effect, since the music stays muted.
  Root().musicController->SetMusicVolume(MusicManager::MIN_VALUE);
  EXPECT_LT(peak(), 1e-4f);
  Root().musicController->PlayOneShot(Root().musicDataBase->Au_Reward);
  EXPECT_GT(peak(), 0.01f);
}

}  // namespace
