/*
 * Checks how JSON documents become nodes, components and assets. The sample types declared first
 * are registered through macros, so that documents can name them and their fields. A test usually
 * defines named documents in memory with Content::Define, builds nodes from them with Make or
 * Instantiate, and then reads the fields back. Mistakes in a document go to the error log, where
 * ExpectError looks for them; a damaged file on disk also makes the next Step throw. Definitions
 * have to come before the Make or Load that refers to them.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/hook_probe.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

// Best shares the value 5 with High, so turning the value back into a name has to choose one, and
// a test below expects High. Beyond follows Best and is therefore 6.
ENUM(SampleRank, Low, High = 5, Best = High, Beyond);

struct SamplePart : Record {
  int power = 1;
};
struct SampleHomingPart : SamplePart {
  Ref<Node> target;
};
struct SampleTable : Asset {
  int price = 0;
};
struct SampleGadget : Component {
  // The defaults here differ from the values the documents give, so a test can tell a field that
  // was left alone or reset from one that was read.
  int count = 3;
  float speed = 1;
  SampleRank rank = SampleRank::Low;
  Optional<Node> lamp;
  Optional<Template> shot;
  Optional<SampleTable> table;
  // Elements are held through Owned, so the list can mix SamplePart with types derived from it. A
  // document picks the type by its name or by a "class" key.
  std::vector<Owned<SamplePart>> parts;
  OrderedMap<std::string, int> prices;
  Curve curve;
  Gradient colors;
  LayerMask mask;
  Event<> onFire;
};
RECORD(SamplePart, Record, power);
// The second argument names the base. That link lets a document set power, registered on
// SamplePart, on a SampleHomingPart too.
RECORD(SampleHomingPart, SamplePart, target);
ASSET(SampleTable, Asset, price);
// Documents address fields by the names listed here. A field added to the struct has to be added
// to this list as well before a document can set it.
COMPONENT(SampleGadget, Component, count, speed, rank, lamp, shot, table, parts, prices, curve, colors, mask, onFire);

using TemplateTest = EngineTest;

TEST_F(TemplateTest, ExtendsOverridesValuesAndNodesAndNullTakesThemOut) {
  Content::Define("test/base", R"({"SampleGadget": {"count": 7, "speed": 2, "rank": "High"}, "children": {
      "Shadow": {}, "Arm": {"position": [1, 0], "children": {"Lamp": {"tag": "Old"}}}}})");
  // The null for count drops the base's 7 and brings back the struct's default of 3, while rank,
  // not mentioned, stays High. "@Lamp" overrides a node found deeper in the base, under Arm,
  // without spelling out the path. Gun extends the same base untouched.
  Ref node = Make(R"({"extends": "test/base", "SampleGadget": {"speed": 4, "count": null},
      "children": {"Shadow": null, "@Lamp": {"tag": "New"}, "Gun": {"extends": "test/base"}}})");
  Ref gadget = node->Get<SampleGadget>();
  EXPECT_EQ(std::tuple(gadget->count, gadget->speed, gadget->rank), std::tuple(3, 4.f, SampleRank::High));
  // Shadow is taken out and Gun added, which leaves Arm and Gun, with Arm moved up to index 0.
  ASSERT_EQ(node->ChildCount(), 2);
  EXPECT_THAT(node->Child(0)->Position(), IsNear(Vec2(1, 0)));
  EXPECT_EQ(node->Child(0)->Find("Lamp")->Tag(), "New");
  EXPECT_EQ(node->Find("Gun/Lamp")->Tag(), "Old");
}

TEST_F(TemplateTest, EachCopyHasItsOwnReferencesRecordsAndHandlersButSharesAssets) {
  Content::Define("test/table", R"({"class": "SampleTable", "price": 5})");
  Content::Define("test/gun", R"j({
      "SampleGadget": {"lamp": "@Lamp", "table": "test/table", "onFire": "@Lamp.Ping(bang)",
                       "parts": ["SamplePart", {"class": "SampleHomingPart", "power": 2, "target": "@Lamp"}]},
      "children": {"Lamp": {"HookProbe": {"notes": ["ping"]}}}})j");
  Ref ship = Make(R"({"children": {"Left": {"extends": "test/gun"}, "Right": {"extends": "test/gun"}}})");
  std::vector gadgets = ship->GetAllInChildren<SampleGadget>();
  // The third gadget comes from copying live nodes rather than from reading the template, and it
  // has to keep the same promises as the other two.
  gadgets.push_back(Instantiate(ship)->GetInChildren<SampleGadget>());

  for (Ref gadget : gadgets) {
    EXPECT_EQ(gadget->lamp, gadget->Child(0));
    EXPECT_EQ(dynamic_cast<SampleHomingPart&>(*gadget->parts[1]).target, gadget->Child(0));
    // The increment leaves 3 behind in this copy. Were the records shared between copies, the next
    // gadget would read 3 here and fail.
    EXPECT_EQ(gadget->parts[1]->power++, 2);
    // All three gadgets point at one table, so the price goes from 5 to 8 across the loop, which
    // the Load after it confirms.
    ++gadget->table->price;
    gadget->onFire();
    EXPECT_EQ(gadget->lamp->Get<HookProbe>()->calls["ping"], 1);
  }
  EXPECT_EQ(Content::Load<SampleTable>("test/table")->price, 8);
  EXPECT_EQ(Journal::Take(), "Lamp.ping:bang Lamp.ping:bang Lamp.ping:bang");
}

TEST_F(TemplateTest, ATemplateHasOneIdentityNeverWakesAndCanBeWrittenTo) {
  // The name is written in three different mixtures of case here and below, and all have to lead
  // to the same template. The orb's own shot field refers back to the orb.
  Content::Define("resources/Shots/Orb", R"({"SampleGadget": {"shot": "resources/shots/orb"}, "HookProbe": {}})");
  TemplateOf<SampleGadget> orb(Template::LoadResource("SHOTS/orb"));
  EXPECT_TRUE(orb->shot == orb);
  // A missing resource gives an empty result, and so does one that exists but is of another kind
  // than the one asked for.
  EXPECT_FALSE(Template::LoadResource("shots/none"));
  EXPECT_FALSE(Content::LoadResource<SampleTable>("shots/orb"));
  // The write goes to the template itself, so the instance made afterwards starts with 9 and not
  // with the default of 3.
  orb->count = 9;
  Step();
  EXPECT_EQ(Journal::Take(), "");
  EXPECT_EQ(Instantiate(orb)->count, 9);
}

TEST_F(TemplateTest, ReadsMapsCurvesGradientsMasksAndEnums) {
  Ref gadget = Make(R"({"SampleGadget": {"prices": {"z": 1, "a": 2}, "curve": [[0, 0], [1, 2], [2, 2]], "rank": "Best",
      "colors": [[0, "#000"], [1, "#ff000000"]], "mask": ["Enemy", "Coin"]}})")
                   ->Get<SampleGadget>();
  // The map keeps the order of the document, z before a, where a std::map would sort them.
  EXPECT_THAT(gadget->prices, ElementsAre(Pair("z", 1), Pair("a", 2)));
  // The times before the first key and after the last take the value of the nearest key: 0 at -1,
  // and 2 at 9.
  for (auto [time, value] : {std::pair(-1.f, 0), {1, 2}, {1.5f, 2}, {9, 2}}) {
    EXPECT_FLOAT_EQ(gadget->curve.Evaluate(time), value) << time;
  }
  // "#000" is opaque black and "#ff000000" is red with no alpha. Halfway between them red rises to
  // 0.5 while alpha falls to 0.5, with the channels blended separately.
  EXPECT_EQ(gadget->colors.Evaluate(0.5f), (Color{0.5f, 0, 0, 0.5f}));
  EXPECT_TRUE(gadget->mask.Contains(Layer("Coin")) && !gadget->mask.Contains(Layer("Player")));
  EXPECT_EQ(NameOf(gadget->rank), "High");
  EXPECT_EQ(ParseEnum<SampleRank>("Beyond"), SampleRank::Beyond);
}

TEST_F(TemplateTest, AMistakeNamesItsFilePlaceAndTheNearestName) {
  // Pairs of a faulty document and a piece of the message it must give. The first row alone spells
  // out the made document's name and the path to the node. 1e12 is a whole number but does not fit
  // an int, so it is refused with the same words as 1.5.
  const std::pair<const char*, const char*> kMistakes[] = {
      {R"({"children": {"View": {"SampleGadget": {"sped": 1}}}})",
       R"(test/made1.json: View/SampleGadget: no field "sped" (did you mean "speed"?))"},
      {R"({"SampleGadgit": {}})", R"(did you mean "SampleGadget")"},
      {R"({"SampleGadget": {"count": 1.5}})", "SampleGadget/count: expected a whole number"},
      {R"({"SampleGadget": {"count": 1e12}})", "expected a whole number"},
      {R"({"SampleGadget": {"rank": "Hihg"}})", "no value \"Hihg\""},
      {R"({"SampleGadget": {"lamp": "@Lump"}, "children": {"Lamp": {}}})", R"(did you mean "Lamp")"},
      {R"({"SampleGadget": {"shot": "nowhere"}})", "no document \"nowhere\""},
      {R"({"SampleGadget": {"table": "data/layers"}})", "data/layers is not a"},
      {R"({"SampleGadget": {"parts": ["SampleTable"]}})", "parts/0: SampleTable is not a"},
      {R"({"SampleGadget": {"curve": [[1, 0], [0, 1]]}})", "times must rise"},
      {R"({"SampleGadget": {"onFire": "Pong"}, "HookProbe": {}})", R"(did you mean "Ping")"},
      {R"j({"SampleGadget": {"onFire": "Ping(3)"}, "HookProbe": {}})j", "expected a text"},
      {R"({"layer": "Enemi"})", R"(did you mean "Enemy")"},
      {R"({"children": {"@Ghost": {}}})", "no such node to override"},
      {R"({"SampleGadget": )", "parse error"},
      {R"({"extends": "test/circle"})", "extends itself"},
  };
  // The last row extends this document, so it has to be defined before the loop gets there.
  Content::Define("test/circle", R"({"extends": "test/circle"})");
  for (auto [json, message] : kMistakes) {
    SCOPED_TRACE(json);
    Make(json);
    ExpectError(message);
  }
}

// A document on disk that cannot be read or parsed stops the game, naming it and why, where the game would otherwise
// play on without what it holds; and a pipe or a device in its place is neither waited for nor read without end.
TEST_F(TemplateTest, ADamagedDocumentStopsTheGameNamingItAndWhy) {
  namespace fs = std::filesystem;
  std::string folder = fs::temp_directory_path() / "drevalon-content-XXXXXX";
  // mkdtemp replaces the six X's in the string itself, so folder holds the real path from here on.
  ASSERT_TRUE(mkdtemp(folder.data()));
  fs::create_directory(folder + "/test");
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before anything reads it.
  std::ofstream(folder + "/test/cut.json") << R"({"SampleGadget": {"cou)";
  // Opening a pipe for reading waits for a writer, and /dev/zero has no end, so the kind of file
  // has to be settled before its contents are read.
  ASSERT_EQ(mkfifo((folder + "/test/pipe.json").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", folder + "/test/zero.json");
  std::ofstream(folder + "/test/large.json") << "{}";
  // 17 << 20 is 17,825,792 bytes, just over the limit of 16,777,216.
  fs::resize_file(folder + "/test/large.json", 17 << 20);
  fs::create_directory(folder + "/test/folder.json");
  std::vector<std::pair<std::string, std::string>> damages = {
      {"test/cut", "test/cut.json: [json.exception.parse_error.101] parse error at line 1"},
      {"test/pipe", "test/pipe.json: it is not a plain file"},
      {"test/zero", "test/zero.json: it is not a plain file"},
      {"test/folder", "test/folder.json: it is not a plain file"},
      {"test/large", "test/large.json: it is larger than 16 MB"},
  };
  if (geteuid() != 0) {  // which reads whatever it likes
    std::ofstream(folder + "/test/locked.json") << "{}";
    fs::permissions(folder + "/test/locked.json", fs::perms::none);
    damages.emplace_back("test/locked", "test/locked.json: it cannot be read");
  }
  Content::Open(folder);
  for (const auto& [path, why] : damages) {
    SCOPED_TRACE(path);
    // Asking for the document logs the error but does not throw; the exception is left to the Step
    // below.
    Template::Load(path).Root();
    ExpectError(why);
    EXPECT_THAT([this] { Step(); }, testing::ThrowsMessage<std::runtime_error>(
                                        testing::HasSubstr("the game's content is damaged: " + why)));
    Step();  // once told, the game may go on to its end
  }
  Make(R"({"SampleGadget": )");
  ExpectError("parse error");
  Step();  // what the game itself defines is no file of its content
  // This removes the link to /dev/zero and leaves the device itself alone.
  fs::remove_all(folder);
}

TEST_F(TemplateTest, TheCheckRequiresReferencesAndRunsValidateHooksButSparesAbstractBases) {
  Content::Define("test/abstract", R"({"abstract": true, "ScrollView": {}})");
  Content::Define("test/bare", R"({"extends": "test/abstract"})");
  // The outline turns left at (2, 0) and right at (1, 0.2), so it has a dent there.
  Content::Define("test/dented", R"({"PolygonCollider": {"points": [[0, 0], [2, 0], [1, 0.2], [1, 2]]}})");
  // Its band would never be drawn.
  Content::Define("test/doubled", R"({"children": {"Band": {"Rect": {"size": [10, 10]}, "Image": {}}}})");
  Content::CheckAll();
  std::vector errors = Log::TakeErrors();
  // CheckAll looks beyond this test's documents, so complaints about others are dropped before
  // comparing.
  std::erase_if(errors, [](const std::string& error) { return !error.starts_with("test/"); });
  // test/bare is reported for the content its base lacks, so being abstract does not pass on to a
  // document that extends it; test/abstract itself is absent from the list.
  EXPECT_THAT(errors,
              ElementsAre("test/bare.json: ScrollView/content: is required", testing::HasSubstr("convex"),
                          "test/doubled.json: Band/Image: a node has one rectangle, and it has a Rect already"));
}

TEST(JsonTest, AbsentDiffersFromEmptyAndMalformedTextGivesNothing) {
  Json json = Json::Parse(R"({"empty": "", "list": []})").value();
  EXPECT_TRUE(json["empty"].IsText() && json["list"].IsList());
  // Looking up a key that is not there gives a null value that can be looked into again, so a
  // chain of lookups needs no check at each link.
  EXPECT_TRUE(json["absent"]["deeper"].IsNull());
  EXPECT_FALSE(Json::Parse("{\"cut\": "));
  // The brackets balance, so this is well-formed; it is the depth of 100,000 that must be refused,
  // since a parser that calls itself for each level could run out of stack.
  EXPECT_FALSE(Json::Parse(std::string(100000, '[') + std::string(100000, ']')));
}

}  // namespace
