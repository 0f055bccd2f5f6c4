#include "core/text/localization.h"
#include "menus/home/main_home_controller.h"
#include "platform/ui/pointer.h"
#include "shop/shop_game_controller.h"
#include "support/root_test.h"

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class ShopTextsTest : public RootTest {
 protected:
  ShopTextsTest() {
    Store::SetInt("first_time_open_shop", 1);
    Boot("MainHome");
    RunUntil([] { return MainHomeController::instance && MainHomeController::instance->homeScene; });
  }
  void ExpectReadable(const std::string& where) {
    EXPECT_THAT(Inspect::OverflowingTexts(), IsEmpty()) << where;
    EXPECT_THAT(Inspect::VisibleTexts(), Not(Contains(StartsWith("s_")))) << where;
  }
};

// The shop's tabs, the chests and the lucky wheel, reached by taps as a player does: most of the game's prices and
// pack names show there.
TEST_F(ShopTextsTest, NoTextOfTheShopTheChestsOrTheWheelIsCutOffOrShownAsItsKeyInAnyLanguage) {
  Run(2s);  // the day's gift comes first
  Tap("ClaimGift");
  Run(1s);
  PressBack();
  Run(1s);
  for (std::string language : {"English", "Japanese", "Korean"}) {
    Localization::SetLanguage(language);
    Scene::Load("MainHome");  // as the settings do, so that every label reads the new language
    Run(2s);
    Tap("ShopTab");
    Run(1s);
    for (TypeTabShop tab : ValuesOf<TypeTabShop>()) {
      Tap("Tab" + NameOf(tab));
      Run(0.6s);
      ExpectReadable(language + " " + NameOf(tab));
    }
    PressBack();
    Run(1s);
    for (const char* screen : {"ChestsButton", "WheelButton"}) {
      Tap(screen);
      Run(1s);
      ExpectReadable(language + " " + screen);
      PressBack();
      Run(1s);
    }
  }
}

TEST_F(ShopTextsTest, TheCrystalTabOpensAtItsTopRow) {
  Run(2s);  // the day's gift comes first
  Tap("ClaimGift");
  Run(1s);
  PressBack();
  Run(1s);
  Tap("ShopTab");
  Run(1s);
  Tap("TabCrystal");
  Run(0.6s);
  Ref<ScrollView> list = Scene::FindNamed("CrystalList")->Get<ScrollView>();
  EXPECT_FLOAT_EQ(list->NormalizedPosition(), 1) << "no row cut at the top";
  EXPECT_TRUE(Inspect::PointToTap("Crystal0").has_value());
}

}  // namespace
