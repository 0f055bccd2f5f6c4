#include "core/root/game_controller.h"

#include "rewards/effects/effect_item_controller.h"

#include "coop/coop_controller.h"
#include "core/audio/music_manager.h"
#include "core/developer/developer_mode.h"
#include "core/popups/base_scenes.h"
#include "core/popups/confirm_box.h"
#include "core/root/context.h"
#include "core/root/game_utils.h"
#include "core/root/loading.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "level/flow/level_test_controller.h"
#include "menus/home/tut_controller.h"
#include "menus/quests/quest.h"
#include "platform/run/window.h"
#include "rewards/chests/chest_controller.h"
#include "rewards/energy/energy_controller.h"
#include "rewards/popups/reward_daily.h"
#include "rewards/vip/vip_controller.h"
#include "services/ads_controller.h"
#include "services/analytics.h"
#include "services/rate_box.h"
#include "services/tarvel_remote_config.h"
#include "shop/events/recharge_events.h"
#include "shop/inapp_controller.h"
#include "shop/offers/sale_manager_controller.h"
#include "shop/offers/segment_user_controller.h"
#include "shop/offers/slot_sale_scene_controller.h"
#include "shop/pack_controller.h"
#include "shop/shop_game_controller.h"

COMPONENT(GameController, Component, musicController, musicDataBase, userProfile, dataContants, adsController,
          enegryTimeController, energyController, vipController, chestController, iapController, packController,
          shopGameController, saleManagerController, slotSaleSceneController, segmentUserController, questIapController,
          dailytIapController, loadingTimeOut, fackeLoading, effectItemController, tutController, coopController,
          isTestLevel, colorRank, configHP, configEndGameShowLevel, configEndGameShowRate, configDifficultyCalibration,
          configDifficultyCalibrationSegmentUser, configAdsRewardPack, configPlayWithItem, configBonusCoinEndGame,
          configInterEndGame);

namespace {

constexpr StoredFloat kTimeOnline{StringHelper::TIME_ONLINED_REWARD};
constexpr StoredDate kTimeFirstOpen{StringHelper::TIME_FIRST_OPEN_GAME, StoredDate::General};

/// Tells the player, over the first scene that settles (the first level, for a new player), that this run's progress
/// will not be kept, and why; or that the progress was found damaged, and what took its place.
Routine TellOfStoreTrouble() {
  using enum Store::Trouble::Kind;
  const Store::Trouble& trouble = Store::OpenTrouble();
  const Store::Repair& repair = Store::OpenRepair();
  if (trouble.kind == None && repair.kind == Store::Repair::Kind::None) co_return;
  co_await Until([] { return !Scene::IsLoading(); });
  co_await NextFrame();  // over whatever the scene opens as it starts, such as the daily gift
  if (trouble.kind == None) {
    bool fresh = repair.kind == Store::Repair::Kind::Fresh;
    ConfirmBox::Setup()->AddMessageYes(Localization::Get(fresh ? "s_ProgressNotRead" : "s_ProgressRolledBack"),
                                       Localization::Format(fresh ? "s_SaveDamaged" : "s_SaveRolledBack", repair.where),
                                       nullptr, Localization::Get("s_Ok_Uper"));
    co_return;
  }
  std::string message = trouble.kind == NotAFolder    ? Localization::Format("s_SaveNotAFolder", trouble.where)
                        : trouble.kind == NotAFile    ? Localization::Format("s_SaveNotAFile", trouble.where)
                        : trouble.kind == CannotRead  ? Localization::Format("s_SaveCannotRead", trouble.where)
                        : trouble.kind == CannotWrite ? Localization::Format("s_SaveCannotWrite", trouble.where)
                                                      : Localization::Format("s_SaveOther", trouble.where, trouble.why);
  if (trouble.read) message += "\n" + Localization::Get("s_SaveSpareRead");
  ConfirmBox::Setup()->AddMessageYes(Localization::Get("s_ProgressNotKept"), message, nullptr,
                                     Localization::Get("s_Ok_Uper"));
}

}  // namespace

Ref<GameController> GameController::Create() {
  instance = Instantiate(TemplateOf<GameController>(Template::Load("templates/root/game_controller")));
  return instance;
}

void GameController::OnCreate() {
  if (!isTestLevel) return;
  instance = this;
  Init();
}

void GameController::OnFirstFrame() {
  timeWatchRentShip = Time::RealNow() - 300;  // so that the first rental video needs no wait
  if (!isTestLevel) Init();
}

void GameController::Init() {
  KeepAcrossScenes();
  if (!isTestLevel) GameUtils::EventHandlerIni();
  Context::Init();
  Analytics::Init();  // before anything that a player can spend, even in the first level before any menu
  if (!isTestLevel) RunFor(this, TellOfStoreTrouble());
  percentSaleGem = TarvelRemoteConfig::GetIntConfig(StringHelper::PERCENT_SALE_GEM, 0);
  userProfile->Init();
  loadingTimeOut->CloseLoading();
  if (UserProfile::IsLogFirst.Get() != 0) InitPacks(/*grantsFirst=*/true);
  segmentUserController->Init();
  musicController->Init();
  adsController->Init();
  enegryTimeController->Init();

  chestController->Init();
  slotSaleSceneController->Init();
  shopGameController->Init();
  saleManagerController->Init();
  InitPosScreen();
  slotSaleSceneController->InitLimitedOffer();

  if (isTestLevel) LevelTestController::Instance->Init();

  Store::SetInt("IsNewVersionPasteCurrent", 1);
  Store::SetText(StringHelper::VERSION_GAME, Engine::Version());
  TimeLastOpenGame.Set(Clock::Now());
  timeOnlineReward = std::max(0.f, kTimeOnline.Get());
  isInited = true;
  Start(CountTimeOnlineGame());
  InitRemoteConfigValues();
}

// Seconds of the calendar, scaled as game time is, so that it stops while the game is paused and slows in slow motion,
// but loses nothing to frames that come late. A frame counts for a third of a second at most, so the time spent in the
// background, or a clock set forward, is not play.
Routine GameController::CountTimeOnlineGame() {
  constexpr double kLongestFrame = 1.0 / 3;
  for (double played = 0;;) {
    co_await NextFrame();
    played += std::min(Clock::FrameSeconds(), kLongestFrame) * Time::Scale();
    for (; played >= 1; --played) ++timeOnlineReward;
  }
}

/// Both starts may get here in one run.
void GameController::InitPacks(bool grantsFirst) {
  if (std::exchange(packsAreInited_, true)) return;
  if (grantsFirst) iapController->Init();
  packController->Init();
  if (!grantsFirst) iapController->Init();
}

bool GameController::FirstInstall() {
  fackeLoading->Hide();
  if (UserProfile::IsLogFirst.Get() != 0) return false;
  GameUtils::currentLevel = 0;
  userProfile->SetModeChoose(1);
  kTimeFirstOpen.Set(Clock::Now());
  Context::LoadLevelAsyn(GameUtils::SceneName::PLAY_SCENE, /*showLoading=*/false);
  return true;
}

void GameController::InitLateOnce() {
  if (UserProfile::IsLogFirst.Get() == 1) return;
  InitPacks(/*grantsFirst=*/false);
  Analytics::Init();
  if (userProfile->GetLevelUnlocked(0) <= 0) Analytics::SetUserProperty("current_level", "-1");
  UserProfile::IsLogFirst.Set(1);
}

void GameController::InitPosScreen() {
  auto at = [](float x, float y) { return ToVec3(Camera::ViewportToWorld({x, y})); };
  topLeftScreen = at(0, 1);
  topRightScreen = at(1, 1);
  botLeftScreen = at(0, 0);
  botRightScreen = at(1, 0);
  middleScreen = at(0.5f, 0.5f);
}

void GameController::InitRemoteConfigValues() {
  using namespace StringHelper;
  using namespace TarvelRemoteConfig;
  isOnOfferWall = GetIntConfig(REMOTE_CONFIG_OFFERWALL, 0) == 1;
  isOnNotify = GetBoolConfig(REMOTE_CONFIG_ON_NOTIFY, false);
  isOnSaleCrystal = GetBoolConfig(REMOTE_CONFIG_ON_SALE_CRYSTAL, false);
  isOnBonusCoinBox = GetBoolConfig(REMOTE_CONFIG_ON_BONUS_COIN_BOX_END_GAME, true);
  isOnNotifyEventNoelBox = GetBoolConfig(REMOTE_CONFIG_ON_NOTIFY_EVENT_NOEL, false);
  isOnInterEndGame = GetBoolConfig(REMOTE_CONFIG_ON_INTER_END_GAME, false);
  timeRewardLucky = GetIntConfig(REMOTE_CONFIG_LUCKY_WHEEL_REWARD_TIME, 12);

  configHP->Apply(GetStringConfig(REMOTE_CONFIG_HP_LEVEL, ""));
  configEndGameShowLevel->Apply(GetStringConfig(REMOTE_CONFIG_ENDGAME_SHOW_LEVEL, ""));
  configEndGameShowRate->Apply(GetStringConfig(REMOTE_CONFIG_ENDGAME_SHOW_RATE, ""));
  configDifficultyCalibration->Apply(GetStringConfig(REMOTE_CONFIG_DIFFICULTY_CALIBRATION, ""));
  configDifficultyCalibrationSegmentUser->Apply(GetStringConfig(REMOTE_CONFIG_DIFFICULTY_CALIBRATION_SEGMENTUSER, ""));
  configAdsRewardPack->Apply(
      GetStringConfig(REMOTE_CONFIG_ADS_REWARD_PACK, R"({"packgold":[180,5],"packgem":[180,5],"packship":[180,5]})"));
  configPlayWithItem->Apply(GetStringConfig(REMOTE_CONFIG_PLAY_WITH_ITEM, R"({"config_time":[0,1000]})"));
  configBonusCoinEndGame->Apply(GetStringConfig(REMOTE_CONFIG_BONUS_COIN_END_GAME, R"({"config_time":[0,1000]})"));
  configInterEndGame->Apply(GetStringConfig(REMOTE_CONFIG_INTER_END_GAME, R"({"config_time":[300,1000]})"));
}

void GameController::SetTimeOnlineReward(float seconds) { kTimeOnline.Set(timeOnlineReward = seconds); }

void GameController::OnApplicationPause(bool) {
  if (!isInited) return;  // the stored time has not been read yet
  Log::Info("Pause Game");
  kTimeOnline.Set(timeOnlineReward);
}

void GameController::OnUpdate() {
  if (isDeveloperTool && packController && Input::KeyWentDown("A")) packController->ShowPack(TypePack::LimitedOffer3);
}

void GameController::ShowRateBox() {
  namespace Data = PellwickDataManager;
  if (!Data::CanShowRate.Get() || userProfile->GetLevelUnlocked(0) < Data::GetLevelShowRate()) return;
  if (!RateBox::LeadsSomewhere()) return;
  RateBox::Setup()->AddMessage(Localization::Get("s_RateUs"), "", {this, [] { Data::CanShowRate.Set(false); }},
                               {this, &Data::SetLevelShowRate});
  Data::SetLevelShowRate();
}

void GameController::OpenShop(TypeTabShop typeTab) { shopGameController->ShowTabChoise(typeTab); }

void GameController::SendQuestReminders() { QuestController::Instance()->SendReminders(); }

Ref<Sprite> GameController::GetSpriteItem(ItemType kind) const { return dataContants->GetSpriteItem(kind); }

int GameController::UserSegment() const { return static_cast<int>(segmentUserController->segmentUser.segment); }

std::optional<std::string> GameController::GetProductPrice(std::string_view id, bool beforeSale) const {
  if (!iapController || !iapController->inAppdatabase) return std::nullopt;
  return beforeSale ? iapController->GetPriceOriginSale(id) : iapController->GetPrice(id);
}

void GameController::ShowItemReward(ItemType kind, int amount) {
  RewardDaily::Setup()->ShowItemReward(GetSpriteItem(kind), Localization::Get(UserProfile::GetKeyNameItem(kind)),
                                       amount);
}

void GameController::SetActiveLockSpace(bool isActive) {
  for (Ref scene : Scene::FindAll<BaseScenes>()) scene->isLockEscape = isActive;
}

TypeShip GameController::GetTypeShip(std::string_view name) {
  constexpr std::string_view kNames[] = {"SS Serpent",   "SS Relentless", "SS Red Cactus", "SS Pally",
                                         "SS Warrior",   "SS Dragon",     "SS Trident",    "SS Blossom",
                                         "SS Star Fury", "SS Imperial",   "SS Lightning"};
  return static_cast<TypeShip>((std::ranges::find(kNames, Trim(name)) - kNames) % std::size(kNames));
}

void GameController::CopyText(const std::string& text) { Device::CopyToClipboard(text); }
