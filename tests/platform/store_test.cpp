/*
 * Checks that saved progress outlives kills, damage, full disks, wrong permissions and odd files.
 * Store keeps its values in store.db with a log of commits beside it, and a start that finds the
 * file good keeps a spare copy in store.db.good. The tests spoil one of these between Close and
 * Open, then look at the values, at OpenRepair (what was put right) and OpenTrouble (what still is
 * wrong), and at the files left. What has to die or give up root's rights runs in a child process,
 * which often reports through its exit code.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/base/files.h"
#include "platform/online/reports.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;
using testing::ExitedWithCode;

class StoreFileTest : public EngineTest {
 protected:
  // Ends one run of the game and starts the next on the same folder.
  void Reopen() {
    Store::Close();
    Store::Open(folder);
  }
  // The Step matters: a frame's changes are committed together as the frame ends, and until then
  // the new value is in memory only.
  void SaveCoins(int coins) {
    Store::SetInt("Coins", coins);
    Step();
  }

  std::string folder = Engine::Options().dataFolder;
};

/// While it lives no file can grow, as on a full disk.
class FullDisk {
 public:
  // A write past the limit raises SIGXFSZ, which would kill the process by default. With the
  // signal ignored the write simply fails, as it does on a full disk.
  FullDisk() {
    signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &usual_);
    // Only the soft limit is lowered. The hard one stays, since a process without privileges could
    // not raise it again afterwards.
    rlimit small{1024, usual_.rlim_max};  // room for the captured log
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

 private:
  rlimit usual_;
};

TEST_F(StoreFileTest, KeysKeepTheirSpellingAndTypeAcrossRuns) {
  // The length is given because the text holds a zero byte, where a plain literal would end: 24
  // characters, the zero, and 6 bytes for the two Japanese characters. The quote and the SQL would
  // do harm if keys were pasted into a statement.
  const std::string kOdd("'); DROP TABLE store; --\0日本", 31);
  Store::SetInt("007", INT32_MIN);
  Store::SetFloat("7", 3);
  Store::SetText("key", "12");
  Store::SetText(kOdd, kOdd);
  Store::SetInt("Key", 1);
  Step();
  // The key has been committed by the frame before, so this checks that a deletion reaches the
  // file too.
  Store::Delete("Key");
  Step();
  Reopen();

  EXPECT_EQ(Store::GetInt("007"), INT32_MIN);
  EXPECT_EQ(Store::GetFloat("7"), 3);
  EXPECT_EQ(Store::GetText("key"), "12");
  EXPECT_EQ(Store::GetText(kOdd), kOdd);
  EXPECT_FALSE(Store::Has("Key"));
  // A value of another type counts as absent and gives the default: the float 3 is not rounded,
  // and the text "12" is not parsed.
  EXPECT_EQ(Store::GetInt("7", -1), -1);
  EXPECT_EQ(Store::GetInt("key", -1), -1);
  EXPECT_EQ(Store::GetText("007", "none"), "none");

  Store::DeleteAll();
  Step();
  Reopen();
  EXPECT_THAT(Store::Entries(), testing::IsEmpty());
}

TEST_F(StoreFileTest, AKilledGameLeavesEveryFinishedFrameAndNoHalfOfOne) {
  for (int round = 0; round < 12; ++round) {
    // Closed before the fork, because the child opens the folder itself and a second user of it
    // would be refused.
    Store::Close();
    int frames[2];
    ASSERT_EQ(pipe(frames), 0);
    pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      close(frames[0]);
      Store::Open(folder);
      // Each round goes on from the last saved number. All three values follow from it, so a
      // half-saved frame would show as a mismatch between them.
      for (int frame = Store::GetInt("Bought") + 1;; ++frame) {
        Store::SetInt("Bought", frame);
        Store::SetText("Receipt", std::string(20000, 'a' + frame % 26));
        Store::SetInt("Coins", -frame);
        Step();
        // Sent only after Step has returned, so every number the parent reads stands for a frame
        // that was finished.
        if (write(frames[1], &frame, sizeof frame) < 0) _exit(1);
      }
    }
    // The parent must give up its own writing end, or the read below would never see the end of
    // the pipe after the kill.
    close(frames[1]);
    int finished = 0;
    for (int seen = 0; read(frames[0], &finished, sizeof finished) > 0; ++seen) {
      // Round 0 kills after the first number, round 3 after the 61st. The loop then reads on to
      // the pipe's end, so that `finished` is the last number sent.
      if (seen != round * 20) continue;
      usleep(round * 37);  // so that the kill meets different moments of a commit
      kill(game, SIGKILL);
    }
    close(frames[0]);
    // Waits until the child is really gone, so that it no longer holds the folder when the parent
    // opens it.
    waitpid(game, nullptr, 0);

    Store::Open(folder);
    int bought = Store::GetInt("Bought");
    ASSERT_GT(finished, 0);
    // One more is allowed, as the kill may fall between the commit and the write to the pipe.
    EXPECT_THAT(bought, testing::AnyOf(finished, finished + 1));
    EXPECT_EQ(Store::GetInt("Coins"), -bought);
    EXPECT_TRUE(Store::GetText("Receipt") == std::string(20000, 'a' + bought % 26));
  }
  // A kill must leave a file that opens normally, without the repair meant for damaged ones.
  EXPECT_FALSE(DataFiles::Exists("store.db.damaged-1"));
}

TEST_F(StoreFileTest, ADamagedFileIsMovedAsideAndTheLastGoodStartIsUsed) {
  SaveCoins(10);
  // This start finds the file good and keeps a copy with 10 coins, the amount each repair below
  // goes back to.
  Reopen();
  EXPECT_EQ(Store::OpenRepair().kind, Store::Repair::Kind::None);
  std::string whole = DataFiles::Read("store.db").value();
  // The last one keeps its first 4096 bytes, so looking at the head of the file alone would not
  // reveal the damage.
  const std::string kDamages[] = {"not a database at all", "", whole.substr(0, 5000),
                                  whole.substr(0, 4096) + std::string(whole.size() - 4096, '\xff')};
  int count = 0;
  for (const std::string& damaged : kDamages) {
    SCOPED_TRACE(++count);
    // These 20 coins are what the damage costs: the spare dates from the last good start and still
    // says 10.
    SaveCoins(20);
    Store::Close();
    DataFiles::Write("store.db", damaged);
    Store::Open(folder);
    EXPECT_EQ(Store::GetInt("Coins"), 10);
    // The damaged file is kept byte for byte, under a number that goes up with each one.
    EXPECT_TRUE(DataFiles::Read(fmt::format("store.db.damaged-{}", count)) == damaged);
    EXPECT_EQ(Store::OpenRepair().kind, Store::Repair::Kind::FromSpare);
    EXPECT_EQ(Store::OpenRepair().where, folder);
  }
}

TEST_F(StoreFileTest, WithTheCopyDamagedTooItStartsAfreshSaysSoAndSavesAgain) {
  Store::Close();
  DataFiles::Write("store.db", "first wreck");
  DataFiles::Write("store.db.good", "second wreck");
  Store::Open(folder);
  EXPECT_EQ(Store::OpenRepair().kind, Store::Repair::Kind::Fresh);
  EXPECT_EQ(Store::OpenRepair().where, folder);
  // A repair is past and a trouble lasts; here saving works again, so there is nothing to warn of.
  EXPECT_EQ(Store::OpenTrouble().kind, Store::Trouble::Kind::None) << "what is played now is kept";
  // Without this the next start would tell of the repair again, and the None below would fail.
  Store::RepairTold();
  SaveCoins(5);
  Reopen();
  EXPECT_EQ(Store::GetInt("Coins"), 5);
  EXPECT_EQ(Store::OpenRepair().kind, Store::Repair::Kind::None);
  // The file itself is moved aside first and its spare second, each under its own number.
  EXPECT_EQ(DataFiles::Read("store.db.damaged-1"), "first wreck");
  EXPECT_EQ(DataFiles::Read("store.db.damaged-2"), "second wreck");
}

// Until the player has read of a repair, each start tells it: the game that made it may end before it is read.
TEST_F(StoreFileTest, ARepairIsToldAtEachStartUntilThePlayerHasReadIt) {
  using enum Store::Repair::Kind;
  SaveCoins(10);
  Reopen();  // which keeps the spare copy
  Store::Close();
  struct Case {
    const char* name;
    std::optional<std::string> spare;  // what is put in place of the spare copy, or with nothing none is left
    Store::Repair::Kind kind;
    int coins;
  };
  // Read before the loop, since the cases overwrite or remove the spare.
  const std::string good = DataFiles::Read("store.db.good").value();
  const Case kCases[] = {{"with the spare", good, FromSpare, 10},
                         {"with the spare damaged", "second wreck", Fresh, 0},
                         {"with no spare", std::nullopt, NoSpare, 0}};
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.name);
    DataFiles::Write("store.db", "wreck");
    // Removed in each case, so that what the round before left cannot stand in for the spare of
    // this one.
    fs::remove(folder + "/store.db.good");
    if (each.spare) DataFiles::Write("store.db.good", *each.spare);
    // Only the first start meets the wreck. The next two open a file that is whole again, and must
    // still tell of the repair.
    for (int start = 0; start < 3; ++start) {
      Store::Open(folder);
      EXPECT_EQ(Store::OpenRepair().kind, each.kind) << "start " << start;
      EXPECT_EQ(Store::OpenRepair().where, folder);
      EXPECT_EQ(Store::GetInt("Coins"), each.coins);
      Store::Close();
    }
    Store::Open(folder);
    Store::RepairTold();
    EXPECT_EQ(Store::OpenRepair().kind, None);
    Reopen();
    EXPECT_EQ(Store::OpenRepair().kind, None) << "once read";
    // The next case writes over the file, which must not be open then.
    Store::Close();
  }
}

// Without room for what would take the damaged file's place, nothing is emptied, moved or left of the attempt, and
// the spare copy is what the player plays with, at this start and the next.
TEST_F(StoreFileTest, ADamagedFileOnAFullDiskStaysWhereItIsAndTheSpareIsRead) {
  SaveCoins(10);
  Reopen();
  Store::Close();
  const std::string good = DataFiles::Read("store.db.good").value();
  struct Case {
    const char* name;
    std::string wreck;
    bool spare;
  };
  // A small wreck could be copied aside even on a disk with no room for the spare.
  const Case kCases[] = {
      {"small", "wreck", true}, {"large", std::string(8000, 'x'), true}, {"no spare", "wreck", false}};
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.name);
    DataFiles::Write("store.db", each.wreck);
    if (!each.spare) fs::remove(folder + "/store.db.good");
    // The second start must find everything as the first did, which shows that the failed attempt
    // left nothing behind.
    for (int start = 0; start < 2; ++start) {
      testing::internal::CaptureStderr();
      {
        // The inner scope lifts the limit before the log is fetched and the folder is looked
        // through.
        FullDisk full;
        Store::Open(folder);
        EXPECT_EQ(Store::GetInt("Coins"), each.spare ? 10 : 0);
        // `read` tells whether the progress could be had from the spare; without one the game
        // starts from 0 coins.
        EXPECT_EQ(Store::OpenTrouble().read, each.spare);
        EXPECT_THAT(Store::OpenTrouble().why, testing::HasSubstr("cannot be replaced"));
        // Nothing has been put right yet, so this must stay None while OpenTrouble speaks.
        EXPECT_EQ(Store::OpenRepair().kind, Store::Repair::Kind::None);
        Store::Close();
      }
      std::string log = testing::internal::GetCapturedStderr();
      EXPECT_THAT(log, testing::HasSubstr("cannot be replaced"));
      EXPECT_THAT(log, testing::Not(testing::HasSubstr("has been moved")));
      // The list must match exactly, so a log, a half-made copy or a file moved aside would each
      // fail the test.
      std::vector<std::string> names;
      for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
      EXPECT_THAT(names,
                  testing::UnorderedElementsAreArray(each.spare ? std::vector<std::string>{"store.db", "store.db.good"}
                                                                : std::vector<std::string>{"store.db"}));
      EXPECT_TRUE(DataFiles::Read("store.db", 1 << 20) == each.wreck);
    }
    Store::Open(folder);
    EXPECT_EQ(Store::GetInt("Coins"), each.spare ? 10 : 0) << "once there is room";
    EXPECT_EQ(Store::OpenRepair().kind, each.spare ? Store::Repair::Kind::FromSpare : Store::Repair::Kind::NoSpare);
    EXPECT_TRUE(DataFiles::Read("store.db.damaged-1", 1 << 20) == each.wreck);
    // The two failed starts must not have used up a number or left a copy of their own.
    EXPECT_FALSE(DataFiles::Exists("store.db.damaged-2"));
    // Puts the folder back for the next case: the repair told, the numbering free to begin at 1
    // again, and the spare whole.
    Store::RepairTold();
    Store::Close();
    fs::remove(folder + "/store.db.damaged-1");
    DataFiles::Write("store.db.good", good);
  }
}

// A pipe or a device in place of one of the game's files is refused at once, where it would hold the game for good.
TEST_F(StoreFileTest, APipeOrADeviceInPlaceOfAFileIsNeverWaitedFor) {
  SaveCoins(10);
  Reopen();
  Store::Close();
  std::string file = folder + "/store.db";
  // Once the pipe takes the place of the database, and once that of its log, with a good database
  // beside it.
  for (const std::string& name : {file, file + "-wal"}) {
    SCOPED_TRACE(name);
    fs::rename(file, file + ".away");
    if (name != file) fs::copy_file(file + ".away", file);
    // Opening a pipe to read waits until someone opens it to write, so a plain open would hang
    // here rather than fail.
    ASSERT_EQ(mkfifo(name.c_str(), 0600), 0);
    testing::internal::CaptureStderr();
    Store::Open(folder);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("is not a plain file"));
    EXPECT_EQ(Store::OpenTrouble().kind, Store::Trouble::Kind::Other);
    EXPECT_EQ(Store::GetInt("Coins"), 10) << "from the spare";
    Store::Close();
    fs::remove(name);
    if (name != file) fs::remove(file);
    fs::rename(file + ".away", file);
  }
  Store::Open(folder);
  // Write puts its text under a name ending in ".new" first, so a pipe at that name is enough to
  // stop it.
  const std::string kPipe = DataFiles::PathOf("analytics.jsonl"), kDraft = DataFiles::PathOf("install_id.new");
  ASSERT_EQ(mkfifo(kPipe.c_str(), 0600), 0);
  ASSERT_EQ(mkfifo(kDraft.c_str(), 0600), 0);
  // Nothing to compare here: the call has only to return, though its file is a pipe.
  Reports::Event("start", Json());
  EXPECT_FALSE(DataFiles::Write("install_id", "abc"));
  EXPECT_EQ(DataFiles::Read("analytics.jsonl"), std::nullopt);
  // Refused for being a device, even though the read would have ended at 4096 bytes.
  EXPECT_EQ(ReadPlainFile("/dev/zero", 4096), std::nullopt);
  EXPECT_EQ(ReadPlainFile(kPipe, 4096), std::nullopt);
}

TEST_F(StoreFileTest, AFullDiskIsLoggedOnceAndWhatWaitedIsSavedWhenThereIsRoom) {
  testing::internal::CaptureStderr();
  {
    FullDisk full;
    for (int coins = 1; coins <= 3; ++coins) SaveCoins(coins);
  }
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, testing::HasSubstr("cannot be saved"));
  // All three frames fail to save, yet one line is logged, not one for each frame.
  EXPECT_EQ(std::ranges::count(log, '\n'), 1);
  EXPECT_EQ(Store::GetInt("Coins"), 3);
  // No Step comes in between, so closing alone has to save the 3 coins that waited.
  Reopen();
  EXPECT_EQ(Store::GetInt("Coins"), 3);
}

TEST_F(StoreFileTest, AStartOnAFullDiskKeepsTheProgress) {
  SaveCoins(10);
  Store::Close();
  testing::internal::CaptureStderr();
  {
    FullDisk full;
    Store::Open(folder);
    EXPECT_EQ(Store::GetInt("Coins"), 10);
    // Lost on purpose: the store is closed while the disk is still full, so the 11 is never
    // written and the 10 must survive.
    SaveCoins(11);
    Store::Close();
  }
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(DataFiles::Exists("store.db.good.new")) << "nothing is left of the spare that had no room";
  Store::Open(folder);
  EXPECT_EQ(Store::GetInt("Coins"), 10);
  // A lack of room must not be taken for damage, which would move a good file aside.
  EXPECT_FALSE(DataFiles::Exists("store.db.damaged-1"));
}

TEST_F(StoreFileTest, AReadOnlyFolderStillGivesItsProgress) {
  SaveCoins(10);
  Store::Close();
  fs::permissions(folder + "/store.db", fs::perms(0444));
  // With the folder closed to writing too, no log or spare can be made beside the file.
  fs::permissions(folder, fs::perms(0555));
  auto play = [&] {
    constexpr uid_t kNobody = 65534;
    // Root ignores permission bits, so the child becomes an ordinary user. Where that fails it
    // says so, and the pattern below accepts that as well.
    if (geteuid() == 0 && setuid(kNobody) != 0) fmt::print(stderr, "still root, which may write anywhere\n");
    Store::Open(folder);
    SaveCoins(Store::GetInt("Coins") + 1);
    // The exit code carries the coins to the parent: 10 were read, and 11 stand in memory although
    // the save failed.
    _exit(Store::GetInt("Coins"));
  };
  EXPECT_EXIT(play(), ExitedWithCode(11), "cannot be saved|still root");
  // Made writable again, so that the folder can be cleared away.
  fs::permissions(folder, fs::perms(0700));
}

TEST_F(StoreFileTest, AReadOnlyFolderGivesTheCommitsThatItsLogStillHolds) {
  SaveCoins(10);
  Store::Close();
  auto crash = [&] {
    Store::Open(folder);
    // An orderly Close would bring the log into the main file. The child leaves without one, so
    // the 20 is in the log and the main file still says 10.
    SaveCoins(20);
    _exit(0);  // with the frame in the log only
  };
  EXPECT_EXIT(crash(), ExitedWithCode(0), "");
  ASSERT_TRUE(DataFiles::Exists("store.db-wal"));
  fs::permissions(folder, fs::perms(0555));
  auto play = [&] {
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0 && setuid(kNobody) != 0) fmt::print(stderr, "still root, which may write anywhere\n");
    Store::Open(folder);
    _exit(Store::GetInt("Coins"));
  };
  // An answer of 10 would mean that the log was passed over because the folder cannot be written.
  EXPECT_EXIT(play(), ExitedWithCode(20), "");
  fs::permissions(folder, fs::perms(0700));
}

// Whatever keeps the file from opening, the spare copy is read, the player is told what is wrong and where, and
// nothing on disk changes.
TEST_F(StoreFileTest, AFileThatCannotBeOpenedFallsBackOnItsSpareAndChangesNothing) {
  using enum Store::Trouble::Kind;
  SaveCoins(10);
  Reopen();  // which keeps the spare copy
  // The file says 20 and the spare 10, so the amount read tells which of them was used.
  SaveCoins(20);
  Store::Close();
  std::string file = folder + "/store.db";
  struct Case {
    const char* name;
    // Puts the fault in place; what it renames goes to a name ending in ".away", from which the
    // end of the loop brings it back.
    std::function<void()> spoil;
    Store::Trouble::Kind kind;
    std::string where;
    int coins;
  };
  // In the last case the spare goes away with its folder, so no progress can be read and 0 coins
  // are expected.
  const Case kCases[] = {
      {"a folder in its place", [&] { fs::rename(file, file + ".away"), fs::create_directory(file); }, NotAFile, file,
       10},
      {"no reading", [&] { fs::permissions(file, fs::perms::none); }, CannotRead, file, 10},
      {"the data folder a plain file",
       [&] { fs::rename(folder, folder + ".away"), std::ofstream(folder) << "not a folder"; }, NotAFolder, folder, 0},
  };
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.name);
    each.spoil();
    // Names, sizes and times of writing, as one text to compare before and after the run.
    auto listing = [&] {
      std::string seen;
      std::error_code error;
      if (!fs::is_directory(folder, error)) return std::string("a file");
      for (const auto& entry : fs::directory_iterator(folder)) {
        seen +=
            fmt::format("{} {} {};", entry.path().filename().string(), entry.is_regular_file() ? entry.file_size() : 0,
                        entry.last_write_time().time_since_epoch().count());
      }
      return seen;
    };
    std::string before = listing();
    auto play = [&] {
      constexpr uid_t kNobody = 65534;
      if (geteuid() == 0 && setuid(kNobody) != 0) _exit(99);
      Store::Open(folder);
      const Store::Trouble& trouble = Store::OpenTrouble();
      // The codes 98 and 99 are clear of the coins expected, 0 and 10, so a wrong trouble or a
      // failed setuid cannot pass for a result.
      if (trouble.kind != each.kind || trouble.where != each.where || trouble.read != (each.coins > 0)) _exit(98);
      int coins = Store::GetInt("Coins");
      // Tries to save as a game would; the listing afterwards has to be the same all the same.
      SaveCoins(coins + 1);
      Store::Close();
      _exit(coins);
    };
    // The child runs as another user, who must be able to pass through the parent folder and read
    // this one. Changing permissions touches no size or time of writing, so the listing already
    // taken still holds.
    fs::permissions(fs::path(folder).parent_path(), fs::perms::others_exec, fs::perm_options::add);
    if (fs::is_directory(folder)) fs::permissions(folder, fs::perms(0755));
    EXPECT_EXIT(play(), ExitedWithCode(each.coins), "");
    EXPECT_EQ(listing(), before) << "nothing is made, moved or written";
    // Back as it was.
    std::error_code error;
    // The folder comes back before the file, which lies inside it, and the file's permissions are
    // set last.
    if (!fs::is_directory(folder)) fs::remove(folder), fs::rename(folder + ".away", folder);
    if (fs::is_directory(file)) fs::remove(file), fs::rename(file + ".away", file);
    fs::permissions(file, fs::perms(0600));
  }
}

TEST_F(StoreFileTest, TheLogOfCommitsStaysSmall) {
  for (int frame = 0; frame < 1500; ++frame) {
    // The frames write 12 MB in all but reuse 50 keys, so only about 400 kB is live. The log can
    // stay under 1 MiB only if it is brought into the main file and reused as the game runs.
    Store::SetText(fmt::format("Receipt{}", frame % 50), std::string(8000, 'a' + frame % 26));
    Step();
  }
  EXPECT_LE(fs::file_size(folder + "/store.db-wal"), 1u << 20);
}

TEST_F(StoreFileTest, ASecondGameOnTheFolderIsRefused) {
  auto startAnother = [&] {
    try {
      Store::Open(folder);
    } catch (const std::runtime_error& refusal) {
      fmt::print(stderr, "{}", refusal.what());
      _exit(1);
    }
  };
  // The child runs while the fixture still has the folder open. If Open succeeded there, the
  // function would return without exiting, which also fails the test.
  EXPECT_EXIT(startAnother(), ExitedWithCode(1), "another copy of the game is using");
  // The refused newcomer must not have disturbed the first game's hold on the folder or its
  // saving.
  SaveCoins(4);
  Reopen();
  EXPECT_EQ(Store::GetInt("Coins"), 4);
}

}  // namespace
