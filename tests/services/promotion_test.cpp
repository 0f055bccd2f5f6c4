/*
 * Runs the cross-promotion panel against a test server that hands out the app list and the
 * pictures and videos, so that requests, stored files and visible tiles can be compared. The
 * fixture reopens the engine with that server as its promotion host, and Open builds a fresh
 * panel, dropping the static list first when a new run is meant. What the panel has saved, its
 * last good answer, its files and their version numbers, stays from one Open to the next within a
 * test, and most checks on caching rest on that. The last test turns to the older tile and to the
 * granting of coins.
 */
#include <filesystem>

#include "core/constants/config.h"
#include "data/data_manager.h"
#include "data/user_profile.h"
#include "platform/base/files.h"
#include "platform/online/desktop.h"
#include "platform/online/utilities.h"
#include "platform/render/screen.h"
#include "services/promotion/more_game_panel.h"
#include "services/promotion/older/game_element.h"
#include "support/http_server.h"
#include "support/media_files.h"
#include "support/root_test.h"

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr char kList[] = "/api/cross_promotion";

// The tests fill this by position, so the order package, type, creative, version, url must stay.
// The type is text because AnswerOf puts it into the JSON without quotes: "0" is a still picture,
// "1" a moving one and "2" a video.
struct App {
  std::string package, type = "0", creative;
  int version = 1;
  std::string url = "https://store.example/app";
};

// Builds the server's answer by joining one object per app, with a comma before each but the
// first. Strings go in unescaped, so a backslash starts a JSON escape: a name holding a backslash
// and an n reaches the panel with a line break in it.
std::string AnswerOf(const std::vector<App>& apps) {
  std::string list;
  for (const App& app : apps) {
    list += fmt::format(
        R"({}{{"Version": {}, "PackageName": "{}", "Name": "{}", "Url": "{}", "Creative": "{}", "Type": {}}})",
        list.empty() ? "" : ",", app.version, app.package, "Game " + app.package, app.url, app.creative, app.type);
  }
  return R"({"PackageName": "", "Platform": 0, "App": [)" + list + "]}";
}

class Promotion : public RootTest {
 protected:
  // The server is a member, so it is already built when this body runs and its address can go into
  // the options. The engine is closed and opened again because it takes its options on opening.
  Promotion() {
    EngineOptions options = Engine::Options();
    options.promoHost = server.Url();
    Engine::Close();
    Engine::Open(options);
    Boot();
    server.Serve("/still.png", MediaFiles::Png(64, 48));
    server.Serve("/moving.gif", MediaFiles::Movie("gif", 32, 32, 6));
    server.Serve("/video.mp4", MediaFiles::Movie("mp4", 64, 64, 12));
  }

  std::vector<App> ThreeApps() {
    return {{"com.example.still", "0", server.Url("/still.png")},
            {"com.example.moving", "1", server.Url("/moving.gif")},
            {"com.example.video", "2", server.Url("/video.mp4")}};
  }

  /// A new panel, as on a new run; the list that a run has read lasts for the run.
  Ref<MoreGamePanel> Open(bool newRun = true) {
    if (newRun) MoreGamePanel::data.reset();
    // The old canvas goes first and a frame passes, so that the new panel does not share the scene
    // with the one before it.
    if (canvas_) canvas_->Destroy();
    Step();
    canvas_ = Make(R"({"Canvas": {}, "children": {"Panel": {"extends": "templates/promotion/panel"}}})");
    panel_ = canvas_->GetInChildren<MoreGamePanel>(Among::All);
    // The result is dropped on purpose for stalled requests: the wait ends after at most 30 s and
    // the test looks at the panel as it then stands.
    RunUntil([] { return WebIsIdle() && Settled(); }, 30s);
    return panel_;
  }

  /// Nothing is downloading or being prepared.
  static bool Settled() {
    // Just the Preparing state counts as busy, so a player that failed or never began does not
    // hold up the wait. Downloads are covered by WebIsIdle, which is tested beside this.
    return std::ranges::none_of(Scene::FindAll<VideoPlayer>(), [](Ref<VideoPlayer> player) {
      return player->GetState() == VideoPlayer::State::Preparing;
    });
  }

  std::vector<bool> TilesActive() {
    std::vector<bool> active;
    for (Ref<AppInfoItem> tile : panel_->listGames) active.push_back(tile->IsActive());
    return active;
  }

  // Goes by the Playing state and not by whether the tile is active, since a tile can be active
  // for an app whose creative could not be shown.
  std::vector<Ref<AppInfoItem>> Shown() {
    std::vector<Ref<AppInfoItem>> shown;
    for (Ref<AppInfoItem> tile : panel_->listGames) {
      if (tile->nowState == AppInfoItem::State::Playing) shown.push_back(tile);
    }
    return shown;
  }

  Ref<AppInfoItem> TileOf(const std::string& package) {
    for (Ref<AppInfoItem> tile : panel_->listGames) {
      // A tile that got no app has no config, so that is tested before the name. The result is
      // null if no tile holds the package.
      if (tile->config && tile->config->PackageName == package) return tile;
    }
    return nullptr;
  }

  std::vector<std::string> CreativeRequests() {
    std::vector<std::string> asked;
    for (const std::string& request : server.Requests()) {
      // The list is asked for with a query after its path, so the prefix is compared and not the
      // whole request.
      if (!request.starts_with(kList)) asked.push_back(request);
    }
    return asked;
  }

  HttpServer server;

 private:
  Ref<MoreGamePanel> panel_;
  Ref<Node> canvas_;
};

// Reads the screen at the tile's icon and rounds each channel to 00, 80 or ff, so that small
// colour errors from video coding do not count as new colours. For example, 0.95, 0.1 and 0.5 give
// ff0080.
uint32_t ColorOf(Ref<AppInfoItem> tile) {
  Color color = Screen::ColorAt(Camera::WorldToScreen(Vec2(tile->Icon->Position())));
  auto channel = [](float value) { return value > 0.6f ? 0xffu : value < 0.3f ? 0u : 0x80u; };
  return channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

TEST_F(Promotion, TheTilesShowTheirCreativesAndKeepThemUntilTheVersionChanges) {
  server.Serve(kList, AnswerOf(ThreeApps()));
  Ref panel = Open();
  EXPECT_THAT(server.Requests(),
              Contains(HasSubstr("/api/cross_promotion?PackageName=" + Config::Get().IDInapp + "&Platform=0")));
  ASSERT_EQ(Shown().size(), 3u);
  EXPECT_TRUE(panel->txtTitle->IsActive());
  EXPECT_EQ(TileOf("com.example.video")->Name->text, "Game com.example.video");

  // The video plays: its frames follow one another in the tile.
  Ref video = TileOf("com.example.video");
  std::set<uint32_t> colors;
  // True just when a colour not seen before is the third one, so a video stuck on one frame runs
  // into the 5 s limit and fails.
  EXPECT_TRUE(RunUntil([&] { return colors.insert(ColorOf(video)).second && colors.size() == 3; }, 5s));
  // A set is ordered by value, so MovieColor(2) stands first as the smallest number, whatever the
  // order in which the frames appeared.
  EXPECT_THAT(colors, ElementsAre(MediaFiles::MovieColor(2), MediaFiles::MovieColor(1), MediaFiles::MovieColor(0)));

  EXPECT_TRUE(DataFiles::Exists("AppPromotion/Image/com.example.still"));
  EXPECT_TRUE(DataFiles::Exists("AppPromotion/Image/com.example.moving"));
  EXPECT_TRUE(DataFiles::Exists("AppPromotion/Video/com.example.video.mp4"));
  EXPECT_EQ(Store::GetInt("TarvelPromoVersion_com.example.video"), 1);
  EXPECT_EQ(Store::GetText("TarvelPromoJsonCache"), AnswerOf(ThreeApps()));
  EXPECT_EQ(CreativeRequests().size(), 3u);

  // Another screen of the same run asks for nothing; the next run asks only for the list.
  Open(/*newRun=*/false);
  // Four in all: the list once and the three creatives. The static list was kept, so the second
  // panel had nothing to ask for.
  EXPECT_EQ(server.Requests().size(), 4u);
  Open();
  EXPECT_EQ(Shown().size(), 3u);
  EXPECT_EQ(CreativeRequests().size(), 3u);

  std::vector<App> apps = ThreeApps();
  // A new version for the video alone, so that its file is the one fetched again while the two
  // pictures come from the cache.
  apps[2].version = 2;
  server.Serve(kList, AnswerOf(apps));
  Open();
  EXPECT_EQ(Shown().size(), 3u);
  EXPECT_THAT(CreativeRequests(), ElementsAre("/still.png", "/moving.gif", "/video.mp4", "/video.mp4"));
  EXPECT_EQ(Store::GetInt("TarvelPromoVersion_com.example.video"), 2);
}

TEST_F(Promotion, TheHomeScreenAndTheMapShowThePanel) {
  server.Serve(kList, AnswerOf(ThreeApps()));
  for (const char* scene : {"MainHome", "Choose"}) {
    Boot(scene);
    RunUntil([] { return WebIsIdle() && Settled(); }, 30s);
    std::vector<Ref<MoreGamePanel>> panels = Scene::FindAll<MoreGamePanel>();
    ASSERT_EQ(panels.size(), 1u) << scene;
    EXPECT_TRUE(panels[0]->txtTitle->IsActive()) << scene;
    EXPECT_TRUE(std::ranges::any_of(panels[0]->listGames, [](Ref<AppInfoItem> tile) {
      return tile->nowState == AppInfoItem::State::Playing;
    })) << scene;
  }
}

TEST_F(Promotion, ATapOpensTheAppsPageSayingWhereAndWhatWasShown) {
  server.Serve(kList, AnswerOf({ThreeApps()[2]}));
  Open();
  Tap("Tile1");
  // The whole command is compared: the program, then the app's link with the place and the kind of
  // creative added, Video for type 2.
  EXPECT_THAT(Desktop::Withheld(),
              Contains(ElementsAre("xdg-open", "https://store.example/app&c=EndGame_SceneLevel&af_adset=Video")));
}

TEST_F(Promotion, FewerAppsThanTilesLeaveTheRestHidden) {
  server.Serve(kList, AnswerOf({ThreeApps()[0]}));
  Open();
  EXPECT_THAT(TilesActive(), ElementsAre(true, false, false));
}

TEST_F(Promotion, AnAnswerThatCannotBeReadKeepsTheLastGoodOne) {
  server.Serve(kList, AnswerOf(ThreeApps()));
  Open();
  std::string good = Store::GetText("TarvelPromoJsonCache");
  // These fail at different depths: no JSON at all, an array at the top, an App that is a number
  // or an object where an array belongs, and an empty body.
  for (const char* bad : {"<html>", "[1]", R"({"App": 5})", R"({"App": {"PackageName": "x"}})", ""}) {
    server.Serve(kList, bad);
    Open();
    EXPECT_EQ(Store::GetText("TarvelPromoJsonCache"), good) << bad;
    EXPECT_TRUE(RunUntil([&] { return Shown().size() == 3; }, 10s)) << bad;  // from the stored list
  }
  // Here no answer comes at all, which must lead to the stored list just as a bad answer does.
  server.Stall(kList);
  Open();
  EXPECT_TRUE(RunUntil([&] { return Shown().size() == 3; }, 10s));
}

TEST_F(Promotion, OnlyAppsWithSafeNamesAndWebLinksAreShown) {
  App good = ThreeApps()[0];
  std::vector<App> apps;
  // The package name becomes a file name under AppPromotion, so separators, leading or trailing
  // dots, double dots, spaces and an empty name are all refused.
  for (const char* name : {"../../escape", "a/b", "..", ".hidden", "a..b", "trailing.", "", "bad name", "ok\\no"}) {
    apps.push_back({name, "0", good.creative});
  }
  for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "intent://x", "https://a b"}) {
    apps.push_back({"com.example.link", "0", good.creative, 1, link});
  }
  // Placed last, after thirteen entries to be refused, so it shows as well that those do not use
  // up the tiles.
  apps.push_back(good);
  server.Serve(kList, AnswerOf(apps));
  Open();
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0]->config->PackageName, good.package);
  // From AppPromotion/Image, the name ../../escape would lead to this file at the top of the data
  // folder.
  EXPECT_FALSE(DataFiles::Exists("escape"));
  EXPECT_FALSE(std::filesystem::exists(DataFiles::PathOf("AppPromotion/Image/a")));

  // Fields of the wrong kind read as their defaults; a creative at a local file is not loaded.
  server.Serve(kList,
               R"({"App": [{"PackageName": "com.example.odd", "Version": "7", "Name": 3, "Url": "https://x.example",
                                  "Creative": "file:///etc/hostname", "Type": "Video"}, 17, null]})");
  Ref panel = Open();
  Ref tile = panel->listGames[0];
  // The odd app is kept, while 17 and null beside it are no objects and are passed over.
  ASSERT_TRUE(tile->config);
  EXPECT_EQ(tile->config->Version, 0);
  EXPECT_EQ(tile->config->Name, "");
  EXPECT_EQ(tile->config->Creative, "");
  EXPECT_EQ(tile->config->Type, CreativeType::Image);
  // The app itself is valid, so its tile stays; without a creative the icon is what is hidden.
  EXPECT_TRUE(tile->IsActive());
  EXPECT_FALSE(tile->Icon->IsActive());
}

TEST_F(Promotion, ThousandsOfAppsFillTheTilesWithDifferentOnes) {
  std::vector<App> apps;
  for (int i = 0; i < 3000; ++i) apps.push_back({fmt::format("com.example.app{}", i), "0", ""});
  server.Serve(kList, AnswerOf(apps));
  Ref panel = Open();
  std::set<std::string> names;
  for (Ref<AppInfoItem> tile : panel->listGames) names.insert(tile->config->PackageName);
  EXPECT_EQ(names.size(), 3u);
  // The list is cut to 200 entries at most, however long the answer is.
  EXPECT_LE(MoreGamePanel::data->App.size(), 200u);
}

TEST_F(Promotion, ABrokenCreativeShowsNothingAndLeavesTheCachedOne) {
  server.Serve(kList, AnswerOf({ThreeApps()[2]}));
  Open();
  std::string cached = *DataFiles::Read("AppPromotion/Video/com.example.video.mp4", 8 << 20);

  std::string video = MediaFiles::Movie("mp4", 64, 64, 12);
  std::string hugeGif = MediaFiles::Movie("gif", 16, 16, 2);
  // A GIF keeps its width and height as two little-endian 16-bit numbers after the six-byte
  // signature, so bytes 20 4e are 0x4e20 = 20,000.
  hugeGif.replace(6, 4, "\x20\x4e\x20\x4e");  // a screen of 20,000 x 20,000 pixels
  std::string hugePng = MediaFiles::Png(8, 8);
  // A PNG has its width and height as big-endian 32-bit numbers at offset 16, so both become
  // 0x7530 = 30,000. The length 8 is needed because the text begins with a zero byte, which would
  // otherwise end it.
  hugePng.replace(16, 8, std::string("\0\0\x75\x30\0\0\x75\x30", 8));
  server.Stall("/stalled.mp4");
  for (auto [path, body] : std::vector<std::pair<std::string, std::string>>{{"/truncated.mp4", video.substr(0, 600)},
                                                                            {"/text.mp4", "not a video at all"},
                                                                            {"/huge.gif", hugeGif},
                                                                            {"/huge.png", hugePng},
                                                                            {"/stalled.mp4", ""}}) {
    // An empty body marks the stalled path, which must not be given an answer.
    if (!body.empty()) server.Serve(path, body);
    // The same package with version 2, above the stored 1, so the panel has to fetch instead of
    // using its cached file. The type follows from the path's ending.
    App broken = {"com.example.video",
                  path.ends_with(".mp4")   ? "2"
                  : path.ends_with(".gif") ? "1"
                                           : "0",
                  server.Url(path), 2};
    server.Serve(kList, AnswerOf({broken}));
    Ref panel = Open();
    Ref tile = panel->listGames[0];
    EXPECT_TRUE(tile->IsActive()) << path;
    EXPECT_EQ(tile->nowState, AppInfoItem::State::None) << path;
    EXPECT_FALSE(tile->Icon->IsActive()) << path;
    // The number moves on only with a good file. Were 2 stored here, a later run would take the
    // old file for the new version.
    EXPECT_EQ(Store::GetInt("TarvelPromoVersion_com.example.video"), 1) << path;
    EXPECT_EQ(DataFiles::Read("AppPromotion/Video/com.example.video.mp4", 8 << 20), cached) << path;
  }
}

TEST_F(Promotion, WithNoHostThePanelShowsNothingAndAsksNothing) {
  EngineOptions options = Engine::Options();
  options.promoHost = "";
  Engine::Close();
  Engine::Open(options);
  Boot();
  // A good list is stored on purpose: without a host, even that must not be shown.
  Store::SetText("TarvelPromoJsonCache", AnswerOf(ThreeApps()));
  Ref panel = Open();
  EXPECT_FALSE(panel->txtTitle->IsActive());
  EXPECT_THAT(TilesActive(), Each(false));
  // The fixture's own Boot ran with the server as host, so this also shows that its scene asks for
  // no promotion.
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(Promotion, TheOlderTileNamesItsIconFileSafelyAndGrantsItsCoins) {
  std::string url = "https://cdn.example/icons/a?b=c~~~~";
  std::string file = GameElement::IconFile(url);
  // Makes sure of the premise: plain Base64 of this link does contain + or /, and a slash in a
  // file name would be taken for a folder.
  EXPECT_NE(ToBase64(url).find_first_of("+/"), std::string::npos);
  EXPECT_EQ(file.find_first_of("+/"), std::string::npos);

  int coins = Wallet().GetCoin();
  bool ran = false;
  DataManager::AddGolds(250, {WholeRun(), [&] { ran = true; }});
  EXPECT_EQ(Wallet().GetCoin(), coins + 250);
  // No frame is played in between, so the callback must have run within AddGolds.
  EXPECT_TRUE(ran);
}

}  // namespace
