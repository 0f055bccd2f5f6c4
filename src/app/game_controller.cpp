#include "core/root/game_controller.h"

#include "app/loading.h"
#include "coop/coop_controller.h"
#include "core/audio/music_manager.h"
#include "core/developer/developer_mode.h"
#include "core/popups/confirm_box.h"
#include "core/root/context.h"
#include "core/root/game_utils.h"
#include "core/root/loading.h"
#include "core/root/root_parts.h"
#include "core/root/upper_parts.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "level/flow/level_test_controller.h"
#include "menus/home/tut_controller.h"
#include "menus/quests/quest.h"
#include "rewards/chests/chest_controller.h"
#include "rewards/effects/effect_item_controller.h"
#include "rewards/energy/energy_controller.h"
#include "rewards/vip/vip_controller.h"
#include "services/ads_controller.h"
#include "services/analytics.h"
#include "services/tarvel_remote_config.h"
#include "shop/events/recharge_events.h"
#include "shop/inapp_controller.h"
#include "shop/offers/sale_manager_controller.h"
#include "shop/offers/segment_user_controller.h"
#include "shop/offers/slot_sale_scene_controller.h"
#include "shop/pack_controller.h"
#include "shop/shop_game_controller.h"

COMPONENT(GameController, Component, musicController, musicDataBase, loadingTimeOut, isTestLevel, colorRank, configHP,
          configEndGameShowLevel, configEndGameShowRate, configDifficultyCalibration,
          configDifficultyCalibrationSegmentUser, configAdsRewardPack, configPlayWithItem, configBonusCoinEndGame,
          configInterEndGame);

namespace {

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
    using enum Store::Repair::Kind;
    bool fresh = repair.kind != FromSpare;
    const char* message = repair.kind == Fresh ? "s_SaveDamaged" : fresh ? "s_SaveDamagedNoSpare" : "s_SaveRolledBack";
    Ref box = ConfirmBox::Setup();
    box->AddMessageYes(Localization::Get(fresh ? "s_ProgressNotRead" : "s_ProgressRolledBack"),
                       Localization::Format(message, repair.where), nullptr, Localization::Get("s_Ok_Uper"));
    // Told again at the next start, should this game end before the player closes it.
    co_await Until([box] { return !box || box->IsClosing(); });
    Store::RepairTold();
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

/// The start steps that the scenes' roots take: the root holds them beside itself.
class RunSteps final : public Component, public RunStart {
 public:
  bool FirstInstall() override {
    OnRoot<FakeLoading>::Instance()->Hide();
    if (UserProfile::IsLogFirst.Get() != 0) return false;
    GameUtils::currentLevel = 0;
    Wallet().SetModeChoose(1);
    kTimeFirstOpen.Set(Clock::Now());
    Context::LoadLevelAsyn(GameUtils::SceneName::PLAY_SCENE, /*showLoading=*/false);
    return true;
  }

  void InitLateOnce() override {
    if (UserProfile::IsLogFirst.Get() == 1) return;
    InitPacks(/*grantsFirst=*/false);
    Analytics::Init();
    if (Wallet().GetLevelUnlocked(0) <= 0) Analytics::SetUserProperty("current_level", "-1");
    UserProfile::IsLogFirst.Set(1);
  }

  /// Both starts may get here in one run.
  void InitPacks(bool grantsFirst) {
    if (std::exchange(packsAreInited_, true)) return;
    if (grantsFirst) Grants().Init();
    OnRoot<PackController>::Instance()->Init();
    if (!grantsFirst) Grants().Init();
  }

 private:
  bool packsAreInited_ = false;
};

}  // namespace

void GameController::OnCreate() {
  RunStart::instance = Add<RunSteps>();
  // The parts above the root's floor that the floors below it ask for.
  ShopFront::instance = GetInChildren<ShopGameController>(Among::All);
  QuestReminders::instance = GetInChildren<QuestController>(Among::All);
  ItemIcons::instance = GetInChildren<DataContants>(Among::All);
  RewardNotice::instance = GetInChildren<EffectItemController>(Among::All);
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
  Wallet().Init();
  loadingTimeOut->CloseLoading();
  if (UserProfile::IsLogFirst.Get() != 0) Get<RunSteps>()->InitPacks(/*grantsFirst=*/true);
  OnRoot<SegmentUserController>::Instance()->Init();
  musicController->Init();
  OnRoot<AdsController>::Instance()->Init();
  OnRoot<EnergyTimeController>::Instance()->Init();

  OnRoot<ChestController>::Instance()->Init();
  OnRoot<SlotSaleSceneController>::Instance()->Init();
  OnRoot<ShopGameController>::Instance()->Init();
  OnRoot<SaleManagerController>::Instance()->Init();
  InitPosScreen();
  OnRoot<SlotSaleSceneController>::Instance()->InitLimitedOffer();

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

void GameController::OnApplicationPause(bool) {
  if (!isInited) return;  // the stored time has not been read yet
  Log::Info("Pause Game");
  kTimeOnline.Set(timeOnlineReward);
}

void GameController::OnUpdate() {
  if (isDeveloperTool && OnRoot<PackController>::Instance() && Input::KeyWentDown("A"))
    OnRoot<PackController>::Instance()->ShowPack(TypePack::LimitedOffer3);
}
