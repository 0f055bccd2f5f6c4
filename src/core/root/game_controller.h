#pragma once

#include "core/constants/string_helper.h"
#include "core/kinds.h"
#include "core/root/remote_records.h"
#include "core/store/stored.h"

class LoadingTimeOut;
class MusicDatabase;
class MusicManager;
struct PushMessage;

ENUM(ScenesGame, StartScene, MainHome, ShipScene = 3, ChooseLevel, GamePlay);
ENUM(TypeDataByNotificationMessage, ShopGem, UpdateGame, Boss5);

/// When a popup that a push message asked for may show.
struct DataByNotificationMessage {
  TypeDataByNotificationMessage typeNotify{};
  DateTime timeShow;      // when it last showed
  int timeDelayShow = 0;  // minutes between showings
  DateTime timeEnd;
};

/// Raised when a push message makes one of the home screen's popups due. The home screen, while it is up, shows it.
struct PushedPopupDue {
  TypeDataByNotificationMessage type{};
};

/// The root of the running game: it holds the controllers that outlive scenes, and starts them in order. What the
/// floors below the top call on it has its body on this floor, or with what it does (the rate prompt with the rate box,
/// the reading of the remote values with the remote configuration); the steps that make and start the parts of every
/// floor stand on the top floor, and only the engine and the root itself run them.
class GameController : public Component {
 public:
  inline static Ref<GameController> instance;

  Ref<MusicManager> musicController;
  Ref<MusicDatabase> musicDataBase;
  Ref<LoadingTimeOut> loadingTimeOut;

  bool isTestLevel = false;      // the root then starts at once, inside a level scene
  std::vector<Color> colorRank;  // by Rank

  // The remote configuration, as last read.
  Ref<ConfigHPLevel> configHP;
  Ref<ConfigEndGameShowLevel> configEndGameShowLevel;
  Ref<ConfigEndGameShowRate> configEndGameShowRate;
  Ref<DifficultyCalibration> configDifficultyCalibration;
  Ref<DifficultyCalibrationSegmentUser> configDifficultyCalibrationSegmentUser;
  Ref<AdsRewardPack> configAdsRewardPack;
  Ref<ConfigPlayWithItem> configPlayWithItem;
  Ref<ConfigBonusCoinEndGame> configBonusCoinEndGame;
  Ref<ConfigInterEndGame> configInterEndGame;
  bool isOnNotify = false, isOnOfferWall = false, isOnSaleCrystal = false, isOnBonusCoinBox = true;
  bool isOnNotifyEventNoelBox = false, isOnInterEndGame = false;
  int percentSaleGem = 0;
  int64_t timeRewardLucky = 12;  // hours

  bool isInited = false;
  ScenesGame currentScene = ScenesGame::StartScene;
  Vec3 topLeftScreen, topRightScreen, botLeftScreen, botRightScreen, middleScreen;  // in the world
  float disZoom = 0;                                                                // the level camera's size, minus 5
  float timeOnlineReward = 0;   // seconds of play, counted towards the online reward
  float timeWatchRentShip = 0;  // real time of the last rental video
  bool isOpenBoss5 = false;     // the level-choice scene opens on boss mode, once
  bool isOnButtomPlayVideo = false;
  int indexPackCrystal = 0, crystalBonus = 0;
  bool isCrystalBonusEndGame = false;
  int MAX_TURN_WATCH_VIDEO_CLIAM_DIAMOD = 5;

  static constexpr StoredFlag IsHasNotiNewEventGame{"has_noti_new_event_in_game", true, StoredFlag::NotZero};
  static constexpr StoredDate TimeLastOpenGame{"time_last_open_game", StoredDate::General, 0, StoredDate::Keep};

  /// Makes the root and sets `instance`. It starts before its first frame.
  static Ref<GameController> Create();
  /// Takes the loading cover away. True on the very first run, which goes straight into the first level.
  bool FirstInstall();
  /// What the first run leaves out of its start, on the first menu scene of a run that has not had it.
  void InitLateOnce();
  void InitPosScreen();
  void InitRemoteConfigValues();
  void SetTimeOnlineReward(float seconds);
  /// Asks for a rating if it is time to.
  void ShowRateBox();
  /// Opens the shop on a tab, from any scene.
  void OpenShop(TypeTabShop typeTab);
  /// Locks or frees the back key.
  void SetActiveLockSpace(bool isActive);
  static TypeShip GetTypeShip(std::string_view name);
  static void CopyText(const std::string& text);

  void InitPushMessaging();
  void OnMessageReceived(const PushMessage& message);
  void SetDataNotify(TypeDataByNotificationMessage type, int timeDelayShow, DateTime timeEnd);
  static void SetNotifyShown(TypeDataByNotificationMessage type);
  static DataByNotificationMessage GetDataNotify(TypeDataByNotificationMessage type);

 private:
  static constexpr StoredFloat kTimeOnline{StringHelper::TIME_ONLINED_REWARD};

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnApplicationPause(bool paused) override;
  /// The developer key A opens the third limited offer.
  void OnUpdate() override;
  void Init();
  /// Adds a second to `timeOnlineReward` for each second of play.
  Routine CountTimeOnlineGame();
};
