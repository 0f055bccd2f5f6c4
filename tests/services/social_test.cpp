/*
 * Checks how the social layer behaves when no network answers: app events go to a capped local
 * log, requests answer "not available" at once, and friend lists are read and cut into invite
 * batches. Each test boots the root first, because an event logged before that is not kept. The
 * log is judged by reading its file back, the requests by the state left in the singletons, and
 * the batches by an offset that the caller owns.
 */
#include <filesystem>
#include <ranges>

#include "core/popups/confirm_box.h"
#include "platform/base/files.h"
#include "platform/online/reports.h"
#include "platform/online/social.h"
#include "services/analytics.h"
#include "services/social/friends.h"
#include "services/social/mirel_social.h"
#include "services/social/social_api.h"
#include "support/root_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

namespace {

using SocialNetwork = RootTest;

// A file that cannot be read gives an empty list. The pieces are views into text, so text has to
// outlive the loop.
std::vector<Json> Lines(const std::string& file) {
  std::vector<Json> lines;
  std::string text = DataFiles::Read(file, 8 << 20).value_or("");
  for (std::string_view line : std::views::split(text, '\n') | std::views::transform([](auto part) {
                                 return std::string_view(part.begin(), part.end());
                               })) {
    // A newline at the end of the file leaves an empty last piece, which is no JSON.
    if (!line.empty()) lines.push_back(Json::Parse(line).value());
  }
  return lines;
}

TEST_F(SocialNetwork, AppEventsAreKeptAsJsonLinesThatStayUnderTheirCap) {
  Analytics::LogAppEvent("before_the_network_starts");
  Boot();  // the root starts the network
  Analytics::LogAppEvent("level_win_3", 2.5f, {{"mode", Json("Hard")}});
  std::vector<Json> lines = Lines("social.jsonl");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["app_event"].Text(), "level_win_3");
  EXPECT_EQ(lines[0]["value"].Number(), 2.5);
  EXPECT_EQ(lines[0]["parameters"]["mode"].Text(), "Hard");

  std::string padding(4000, 'x');
  // 600 lines of over 4000 bytes make more than 2.4 million bytes, enough to push the log past its
  // cap and into the old file. The 8000 bytes of slack below leave room for a line that crosses
  // the cap.
  for (int i = 0; i < 600; ++i) Analytics::LogAppEvent(padding);
  EXPECT_LE(std::filesystem::file_size(DataFiles::PathOf("social.jsonl")), Reports::kMostBytes + 8000);
  EXPECT_TRUE(DataFiles::Exists("social.old.jsonl"));
}

TEST_F(SocialNetwork, EveryOtherCallAnswersNotAvailableBeforeItReturns) {
  Boot();
  SocialAPI& api = SocialAPI::Instance();
  api.Init();
  api.Query("/me/friends");
  EXPECT_EQ(api.ApiQuery, "/me/friends");
  EXPECT_EQ(api.lastResponse, "Error Response:\nnot available");
  std::optional<SocialAnswer> selector;
  api.InviteFriendsBySelector({WholeRun(), [&](const SocialAnswer& answer) { selector = answer; }});
  // No step runs after the call, so the answer must have come before it returned; the assertion
  // also guards the dereference below.
  ASSERT_TRUE(selector);
  EXPECT_EQ(selector->error, "not available");

  // The in-house wrapper keeps what was asked for a sign-in that never comes, and shows nothing.
  MirelSocial& social = MirelSocial::Instance();
  // P is no hexadecimal digit, so the escape ends after 89 and the letters follow as plain text.
  social.ShareScreenShot("My best run", "\x89PNG");
  EXPECT_EQ(social.taskAfterLogin, MirelSocial::ShareScreenShotTask);
  EXPECT_EQ(social.content, "My best run");
  bool invited = false;
  social.InviteFriends({WholeRun(), [&] { invited = true; }});
  // The later request replaces the screenshot task, as a single task is held.
  EXPECT_EQ(social.taskAfterLogin, MirelSocial::InviteFriendsTask);
  Step(2);
  EXPECT_FALSE(invited);
  EXPECT_FALSE(social.hasPublishFeedRole);
  EXPECT_EQ(Store::GetInt("INVITE_COUNT"), 0);
  EXPECT_EQ(CountActive<ConfirmBox>(), 0);
}

TEST_F(SocialNetwork, FriendsAreReadInARandomOrderAndInvitedInBatchesThatGoRound) {
  Boot();
  std::string answer = R"({"data": [)";
  std::vector<std::string> ids;
  for (int i = 0; i < 120; ++i) {
    ids.push_back(fmt::format("f{}", i));
    answer += fmt::format(R"({}{{"id": "f{}", "name": "Friend"}})", i == 0 ? "" : ",", i);
  }
  // An id that is a number and an entry without an id are both skipped, so 120 friends remain of
  // 122 entries.
  answer += R"(, {"id": 7}, {"name": "no id"}]})";
  std::vector<std::string> friends = SocialFriends::Read(answer);
  EXPECT_THAT(friends, UnorderedElementsAreArray(ids));
  // A shuffle of 120 ids returns their first order with odds of 1 in 120 factorial, so equality
  // means that none took place.
  EXPECT_NE(friends, ids);

  int offset = 0;
  std::vector<std::string> first = SocialFriends::NextBatch(friends, offset);
  std::vector<std::string> second = SocialFriends::NextBatch(friends, offset);
  // The offset goes 0, 50, 100. This batch takes the 20 friends left from 100 on, then 30 from the
  // start, which leaves the offset at 30.
  std::vector<std::string> third = SocialFriends::NextBatch(friends, offset);
  EXPECT_EQ(first.size(), 50u);
  EXPECT_EQ(third.size(), 50u);
  EXPECT_EQ(third[20], friends[0]);  // the list goes round after its last
  EXPECT_EQ(offset, 30);

  std::vector<std::string> few = {"a", "b"};
  offset = 1;
  // A list shorter than a batch is gone round once, so no friend is asked twice.
  EXPECT_THAT(SocialFriends::NextBatch(few, offset), ElementsAre("b", "a"));
  // Text that is no JSON, a data field that is no list and a list at the top level read as no
  // friends.
  for (const char* bad : {"", "<html>", R"({"data": 5})", "[1, 2]"}) EXPECT_THAT(SocialFriends::Read(bad), IsEmpty());
}

}  // namespace
