/*
 * Checks what the game keeps between runs: arrays and dates in the key store, save files on disk,
 * and the wallet, ships, premium, VIP and energy built on top of them. Most tests write through
 * one layer and read through another, for example setting a value through PrefsX and looking at
 * the raw text in Store, so that the stored form is checked and not just the round trip. Damaged
 * or extreme values are planted directly in Store or DataFiles before the game reads them. Tests
 * that depend on time move Clock instead of waiting.
 */
#include <filesystem>
#include <fstream>

#include "core/events/home_messages.h"
#include "core/root/game_utils.h"
#include "core/store/save_game_system.h"
#include "core/store/serializable_dictionary.h"
#include "data/data_manager.h"
#include "data/pellwick_data_manager.h"
#include "data/select_item_type.h"
#include "platform/base/files.h"
#include "platform/online/utilities.h"
#include "rewards/energy/energy_controller.h"
#include "rewards/vip/vip_controller.h"
#include "support/root_test.h"

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

namespace Facts = PellwickDataManager;
using Data = RootTest;

TEST_F(Data, ArraysAndLongsHaveTheirStoredForms) {
  PrefsX::SetIntArray("ints", {1, -1});
  PrefsX::SetBoolArray("bits", std::vector<bool>(9, true));
  PrefsX::SetStringArray("texts", {"日本"s, ""s});
  PrefsX::SetValue("point", Vec2(1.5f, -2));
  PrefsX::SetLong("long", -2);
  // The raw forms are pinned because progress already stored must stay readable. The first byte
  // names the kind of array. Integers follow with their lowest byte first, and a bool array puts
  // its count before the bits, since nine of them need a second byte.
  EXPECT_EQ(FromBase64(Store::GetText("ints")), "\1\1\0\0\0\xff\xff\xff\xff"s);
  EXPECT_EQ(FromBase64(Store::GetText("bits")), "\2\x09\0\0\0\xff\1"s);
  // The lengths stand before the bar and the joined texts after it. A length counts characters and
  // not bytes, so 日本 is 2.
  EXPECT_EQ(Store::GetText("texts"), ToBase64("\3\2\0"s) + "|日本");
  EXPECT_EQ(Store::GetInt("long_highBits"), -1);

  // A length has one byte to itself, so 255 characters fit and 256 are refused, as is a missing
  // text. A refused write leaves the earlier array in place, which the read of "texts" below
  // confirms.
  EXPECT_FALSE(PrefsX::SetStringArray("texts", {std::string(256, 'x')}));
  EXPECT_FALSE(PrefsX::SetStringArray("texts", {"a"s, std::nullopt}));
  EXPECT_TRUE(PrefsX::SetStringArray("short", {std::string(255, 'x')}));
  EXPECT_THAT(PrefsX::GetStringArray("texts"), ElementsAre("日本", ""));
  EXPECT_THAT(PrefsX::GetIntArray("ints"), ElementsAre(1, -1));
  EXPECT_EQ(PrefsX::GetBoolArray("bits"), std::vector<bool>(9, true));
  Store::SetText("bits", ToBase64("\2\x0b\0\0\0\x05"s));  // more items than bits: those past them are false
  // The one byte given is 5, which sets the first and the third bit. Eleven items are announced,
  // and the result keeps that length.
  EXPECT_EQ(PrefsX::GetBoolArray("bits"), std::vector<bool>({1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(PrefsX::GetValue("point", Vec2(0)), Vec2(1.5f, -2));
  EXPECT_EQ(PrefsX::GetValue("ints", Vec3(7)), Vec3(7));  // not a float array
  EXPECT_EQ(PrefsX::GetLong("long"), -2);
  // For a missing key the default 4 is repeated as often as the last argument says.
  EXPECT_THAT(PrefsX::GetIntArray("missing", 4, 2), ElementsAre(4, 4));
}

TEST_F(Data, WritesThatTheStoreRefusesAnswerFalse) {
  // Tried on a working store first, so that the answers of false below can be put down to the lost
  // folder and not to the calls.
  EXPECT_TRUE(PrefsX::SetBool("flag", true) && PrefsX::SetIntArray("ints", {1}) && PrefsX::SetBoolArray("bits", {1}));
  std::string folder = Store::Folder();
  Store::Close();
  std::filesystem::rename(folder, folder + ".away");
  std::ofstream(folder) << "not a folder";
  Store::Open(folder);
  EXPECT_FALSE(PrefsX::SetBool("flag", true));
  EXPECT_FALSE(PrefsX::SetIntArray("ints", {2}));
  EXPECT_FALSE(PrefsX::SetBoolArray("bits", {true}));
  EXPECT_FALSE(PrefsX::SetStringArray("texts", {"a"s}));
  EXPECT_FALSE(PrefsX::SetValue("point", Vec2(1)));
  EXPECT_THAT(PrefsX::GetIntArray("ints"), ElementsAre(2)) << "held for the rest of the run";
  Store::Close();
  std::filesystem::remove(folder);
  std::filesystem::rename(folder + ".away", folder);
  Store::Open(folder);
}

TEST_F(Data, DamagedOrMistypedArraysReadAsEmptyAndSaySo) {
  for (auto [text, report] : {std::pair{""s, "Corrupt preference file for key"},
                              {"!!!"s, "Corrupt preference file for key"},
                              {ToBase64("\2\xff\xff\xff\xff\1"s), "Corrupt preference file for key"},  // below 0
                              {ToBase64("\1\1\2"s), "Corrupt preference file for key"},
                              {ToBase64("\1\1\2\3\4"s), "key is not a boolean array"}}) {
    Store::SetText("key", text);
    testing::internal::CaptureStderr();
    // The default and its count of 3 are for a missing key. A damaged array must come back empty
    // and not filled with them.
    EXPECT_THAT(PrefsX::GetBoolArray("key", true, 3), IsEmpty()) << text;
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(report)) << text;
  }
  for (auto [text, report] : {std::pair{"|"s, "Corrupt preference file for key"},
                              {ToBase64("\3\x09"s) + "|ab", "Corrupt preference file for key"},
                              {ToBase64("\1\1"s) + "|ab", "key is not a string array"}}) {
    Store::SetText("key", text);
    testing::internal::CaptureStderr();
    EXPECT_THAT(PrefsX::GetStringArray("key"), IsEmpty()) << text;
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(report)) << text;
  }
  PrefsX::SetFloatArray("key", {1});
  // The kind is checked as well: an array of floats is not read as integers.
  EXPECT_THAT(PrefsX::GetIntArray("key"), IsEmpty());
  // The line from ShowArrayType is let through only at this level. The key still holds the float
  // array written above.
  Log::SetThreshold(Log::Level::Info);
  testing::internal::CaptureStderr();
  PrefsX::ShowArrayType("key");
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("key is a float array"));
}

TEST_F(Data, DatesComeBackInEveryFormAndGarbageGivesTheDefault) {
  // All four forms share one key, so each round writes over the garbage left by the one before.
  for (StoredDate::Form form : {StoredDate::Packed, StoredDate::General, StoredDate::Day, StoredDate::FileTime}) {
    StoredDate date{"date", form, -12};
    date.Set({2030, 12, 3});
    EXPECT_EQ(date.Get(), DateTime(2030, 12, 3));
    for (const char* garbage : {"soon", "99999999999999999999999", "31/31/2030", "-1"}) {
      Store::SetText("date", garbage);
      // The default is today at midnight, without the time of day.
      EXPECT_EQ(date.Get(), Clock::Now().Date()) << garbage;
    }
  }
}

// A small save with one value. The loader finds it by the class name in the file and checks the
// type of its field.
struct Slot : SaveGame {
  int level = 0;
  Json ToJson() const override { return *Json::Parse(fmt::format(R"({{"level": {}}})", level)); }
};
RECORD(Slot, SaveGame, level);

struct DictionaryHolder : Asset {
  StringIntDictionary counts;
};
ASSET(DictionaryHolder, Asset, counts);

TEST_F(Data, SavesStayInTheirFolderAndSurviveAFailedWrite) {
  Slot slot;
  slot.level = 4;
  // Names that would lead out of the folder are refused: by climbing, by starting at the root, and
  // by climbing after first going down.
  for (const char* name : {"../outside", "/tmp/outside", "a/../../outside"})
    EXPECT_FALSE(SaveGameSystem::SaveGame(slot, name));
  ASSERT_TRUE(SaveGameSystem::SaveGame(slot, "slot"));

  // A save goes to a draft called slot.sav.new first. A folder of that name stops it there, so the
  // finished file is never touched and still holds level 4.
  std::filesystem::create_directory(DataFiles::PathOf("slot.sav.new"));  // in the draft's way
  slot.level = 5;
  EXPECT_FALSE(SaveGameSystem::SaveGame(slot, "slot"));
  EXPECT_EQ(dynamic_cast<Slot&>(*SaveGameSystem::LoadGame("slot")).level, 4);

  std::filesystem::remove(DataFiles::PathOf("slot.sav.new"));
  // Three kinds of unreadable file: one that is not text, one whose class is no save, and one with
  // a level that is not a number. Each gives an empty result.
  for (const char* content : {"\xff\1", R"({"class": "Camera"})", R"({"class": "Slot", "level": "x"})"}) {
    DataFiles::Write("slot.sav", content);
    EXPECT_FALSE(SaveGameSystem::LoadGame("slot")) << content;
  }
}

TEST_F(Data, AFolderThatCannotTakeAFileIsPassedForTheNextAndTheNewestCopyIsKept) {
  namespace fs = std::filesystem;
  std::string first = DataFiles::PathOf("first"), second = DataFiles::PathOf("second");
  EXPECT_EQ(SaveGameSystem::persistentDataPath(), Store::Folder());
  EXPECT_TRUE(SaveGameSystem::IsDirectoryWritable(Store::Folder()));
  // The folder does not exist yet, and asking about it does not count as creating it.
  EXPECT_FALSE(SaveGameSystem::IsDirectoryWritable(first));
  fs::create_directory(first);
  fs::create_directory(second);
  // The order is the order of preference: the second folder is used when the first cannot take the
  // file.
  SaveGameSystem::UsePersistentDataPaths({first, second});

  ASSERT_TRUE(SaveGameSystem::SaveData("deep/er/file.bin", "one"));
  EXPECT_TRUE(SaveGameSystem::FileExists(first, "deep/er/file.bin"));
  // "blocked" is a file in the first folder, so no folder of that name can be made there, and the
  // data goes to the second.
  DataFiles::Write("first/blocked", "a file where a folder should be");
  testing::internal::CaptureStderr();
  ASSERT_TRUE(SaveGameSystem::SaveData("blocked/file.bin", "two"));
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("couldn't save data to: " + first));
  EXPECT_EQ(SaveGameSystem::GetPersistentFile("blocked/file.bin"), second + "/blocked/file.bin");

  // The first folder holds "one" but cannot take the draft of "three", so the new copy lands in
  // the second. The old one must then disappear, or there would be two copies and the lookup could
  // return the stale one.
  fs::create_directory(first + "/deep/er/file.bin.new");  // in the way of the draft
  ASSERT_TRUE(SaveGameSystem::SaveData("deep/er/file.bin", "three"));
  EXPECT_EQ(SaveGameSystem::GetPersistentFile("deep/er/file.bin"), second + "/deep/er/file.bin");
  EXPECT_EQ(DataFiles::Read("second/deep/er/file.bin"), "three");
  EXPECT_FALSE(SaveGameSystem::FileExists(first, "deep/er/file.bin"));

  testing::internal::CaptureStderr();
  // When neither folder takes the data the answer is false, and the copy saved earlier stays as it
  // was.
  EXPECT_FALSE(SaveGameSystem::SaveData("blocked/file.bin", "four", 2));
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::HasSubstr("couldn't save data to any persistent data path"));
  EXPECT_EQ(DataFiles::Read("second/blocked/file.bin"), "two");
  EXPECT_FALSE(SaveGameSystem::GetPersistentFile(""));
}

TEST_F(Data, ADictionaryIsReadAsAnObjectOrAsTwoListsOfOneLength) {
  Content::Define("test/dictionaries", R"({"class": "DictionaryHolder", "counts": {"a": 1, "b": 2}})");
  Ref holder = Content::Load<DictionaryHolder>("test/dictionaries");
  EXPECT_EQ(holder->counts.At("b"), 2);
  Reader reader;
  reader.Read(holder->counts, *Json::Parse(R"({"m_keys": ["x", "y", "z"], "m_values": [7, 8]})"));
  EXPECT_EQ(holder->counts.size(), 2);
  // A key that comes twice keeps one entry with the later value, here 8, so three pairs leave two.
  reader.Read(holder->counts, *Json::Parse(R"({"m_keys": ["x", "x", "z"], "m_values": [7, 8, 9]})"));
  EXPECT_EQ(holder->counts, (OrderedMap<std::string, int>{{"x", 8}, {"z", 9}}));
  // The two lists are filled again from the entries, so the doubled key is gone from them as well.
  holder->counts.OnBeforeSerialize();
  EXPECT_THAT(holder->counts.m_keys, ElementsAre("x", "z"));
  EXPECT_EQ(StringIntDictionary(OrderedMap<std::string, int>{{"k", 1}, {"k", 2}}).At("k"), 2);
  Ref wallet = Template::Load("templates/root/game_controller")->GetInChildren<UserProfile>(Among::All);
  EXPECT_EQ(wallet->itemUnlimitedTime.At(ItemType::Bomb)->itemType, ItemType::Bomb);
}

TEST_F(Data, TheWalletStoresTellsAndReports) {
  Boot("MainHome");
  using Message = HomeMessages::UpdateValueUI;
  std::vector<std::string> told;
  GameUtils::AddHandler<Message>({WholeRun(), [&](const Message& message) { told.push_back(NameOf(message.type)); }});
  // Each call tries one rule: coins may go below 0, bombs stop at 0, and a four-star card is
  // counted under ShipSelect. A card taken away when there is none and endless tickets tell
  // nobody, and a ticket added to a full count must not overflow.
  Wallet().AddValueItem(ItemType::Coin, -50, "spent_upgrade_ship");
  Wallet().AddValueItem(ItemType::Bomb, -50, "");
  Wallet().AddValueItem(ItemType::RandomShipCard4Star, 2, "");
  Wallet().AddValueItem(ItemType::RandomShipCard, -1, "");
  Wallet().AddValueItem(ItemType::EndlessTicket, INT32_MAX, "");
  Wallet().AddValueItem(ItemType::EndlessTicket, 1, "");

  EXPECT_THAT(told, ElementsAre("Coin", "Bomb", "ShipSelect"));
  EXPECT_EQ(Store::GetInt("COIN"), -50);
  EXPECT_EQ(Wallet().GetValueItem(ItemType::Bomb), 0);
  EXPECT_EQ(Wallet().GetValueItem(ItemType::ShipSelect), 2);
  EXPECT_EQ(Wallet().GetValueItem(ItemType::EndlessTicket), INT32_MAX);
  EXPECT_THAT(*DataFiles::Read("analytics.jsonl"),
              testing::HasSubstr(R"("spent_coin","parameters":{"action":"spent_upgrade_ship","value":-50,"vip":0})"));
}

TEST_F(Data, LevelsOnlyEverUnlockAndBringTheirShips) {
  Boot();
  // Level 6 stands: 3 is lower, and 9 comes while the endless mode is on, which does not unlock
  // levels here.
  Wallet().SetLevelUnlocked(6, 0);
  Wallet().SetLevelUnlocked(3, 0);
  GameUtils::gameMode = GameMode::ENDLESS;
  Wallet().SetLevelUnlocked(9, 0);
  EXPECT_EQ(Wallet().GetLevelUnlocked(0), 6);
  EXPECT_THAT(Wallet().GetShipUnLocked(), ElementsAre(0));

  Wallet().SetModeUnlock(5, 2);
  EXPECT_THAT(Wallet().GetShipUnLocked(), ElementsAre(0, 1));
  EXPECT_EQ(Wallet().GetTotalStar_Mission(), 1);
  // Even with the unlocked level deleted, the ship stays, so it does not depend on that key alone.
  Store::Delete("LEVEL_UNLOCKED");
  EXPECT_TRUE(Wallet().IsShipUnlock(1));
  EXPECT_FALSE(Wallet().IsShipUnlock(99));
}

TEST_F(Data, AShipKeepsItsPowerAndIsAffordableAtThePriceThatIsCharged) {
  Boot();
  Ref ship = Wallet().dataShip->itemDatas[0];
  Wallet().dataShip->LoadShopData();
  ship->SetMaxPower(15);
  ship->checkBuy();
  EXPECT_EQ(ship->PowerString(), "+5");

  // The first and the last upgrade are tried with exactly the price, which is enough, and with one
  // coin less, which is not.
  for (int level : {0, ship->GetMaxLevel() - 1}) {
    Facts::SetLevelShip(0, level);
    Facts::Coin.Set(ship->UpgradeData->upgradeDatas[level].coin);
    EXPECT_TRUE(ship->canUseCoin());
    Facts::Coin.Add(-1);
    EXPECT_FALSE(ship->canUseCoin());
  }
}

TEST_F(Data, EveryPremiumShipComesBeforeOneRepeats) {
  Boot();
  // Both stored numbers are out of range: a huge count and a place below 0. As many draws as there
  // are ships must still give each of them once.
  Store::SetInt("lenghtShipData_P", INT32_MAX);
  Store::SetInt("indexRandomShipPremium", -7);
  std::vector<int> drawn;
  for (size_t i = 0; i < Facts::GetIDShipsPremium().size(); ++i) drawn.push_back(Facts::RandomShipPremium());
  EXPECT_THAT(drawn, testing::UnorderedElementsAreArray(Facts::GetIDShipsPremium()));
}

TEST_F(Data, PremiumLastsThirtyDaysWithOneClaimADay) {
  Facts::SetHasPrenium(true);
  Facts::SetTimeClaimedDiamodPrenium(Clock::Now());
  EXPECT_FALSE(Facts::IsHasClaimDiamodDailyPremium());
  // After 29.49 days premium still holds. One hour more makes about 29.53 and it is over, so the
  // end falls near 29.5 days and not at a full 30.
  Clock::Advance(TimeSpan::FromDays(29.49));
  EXPECT_TRUE(Facts::IsHasClaimDiamodDailyPremium());
  Clock::Advance(TimeSpan::FromHours(1));
  EXPECT_FALSE(Facts::HasPrenium());
}

TEST_F(Data, VipClimbsSeveralLevelsSummingSomeBenefitsAndReplacingOthers) {
  Boot();
  // One gift of points passes several levels at once, so the benefits of those in between have to
  // be applied on the way.
  Root().vipController->AddVipPoint(2500);
  EXPECT_EQ(VipController::LevelVip.Get(), 6);
  EXPECT_EQ(Wallet().GetEnergyMax(), 180);
  EXPECT_EQ(VipController::PercentCoinEarnLevel.Get(), 10);
}

TEST_F(Data, EnergyIsPaidAndComesBackAWholePeriodLater) {
  Boot("MainHome");
  // Time spent with full energy must not count towards the next point. The period starts with the
  // payment: 150 - 5 = 145 still stands after 419 s, and the first point is back by 421 s.
  Run(100s);
  Root().energyController->StartGame(5);
  Clock::Advance(TimeSpan::FromSeconds(419));
  Step();
  EXPECT_EQ(Wallet().GetEnergy(), 145);
  Run(2s);
  EXPECT_EQ(Wallet().GetEnergy(), 146);

  // While energy is unlimited, even a price above the maximum can be played, and starting a game
  // takes nothing.
  Facts::SetLastRewardGiftUnlimited(ItemType::Energy, Clock::Now());
  EXPECT_TRUE(Root().energyController->CanPlay(1000));
  Root().energyController->StartGame(5);
  EXPECT_EQ(Wallet().GetEnergy(), 146);
}

TEST_F(Data, AStoreFullOfGarbageStillStarts) {
  // Texts where numbers or dates belong, the lowest integer and nearly the largest float are
  // planted before the start, and the clock then jumps by a billion days. The game has to fall
  // back on its usual values: an energy maximum of 150 and level 0.
  for (const char* key : {"KEY_REGEN_ENERGY", "time_last_open_game", "MUSIC_KEY", "Language", "COIN"})
    Store::SetText(key, "\xff?");
  for (const char* key : {"REGEN_CURRENT", "CONSUME_ITEM_0", "level_vip", "LEVEL_UNLOCKED"})
    Store::SetInt(key, INT32_MIN);
  for (const char* key : {"enegry_max_vip", "enegry_speed_vip", "time_onlined", "SOUND_KEY"})
    Store::SetFloat(key, 3e38f);
  Boot("MainHome");
  Clock::Advance(TimeSpan::FromDays(1e9));
  Run(2s);
  EXPECT_EQ(Wallet().GetEnergyMax(), 150);
  EXPECT_EQ(Wallet().GetLevelUnlocked(0), 0);
  // The unreadable text is not written over by the start.
  EXPECT_EQ(Store::GetText("COIN"), "\xff?");
}

}  // namespace
