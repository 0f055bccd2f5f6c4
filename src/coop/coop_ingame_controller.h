#pragma once

#include "level/partner/coop_data.h"
#include "level/partner/partner_link.h"
#include "platform/engine.h"

class BaseBossController;
class COOPPlayer;
class COOPRPC;

/// Runs a co-op boss fight in the level: fixes the start that both phones share, places the position proxies,
/// attaches the boss copy of the room member, keeps a heartbeat, and settles a partner who leaves or a lost link.
/// In a level played alone it does nothing. It is the level's `PartnerLink`.
class COOPIngameController : public Component, public PartnerLink {
 public:
  /// Set by the first one made while none lives.
  inline static Ref<COOPIngameController> instance;

  /// Ends the co-op game on this phone, as `COOPData::EndCoop`, which the floors below it call.
  static void EndCoop() { COOPData::EndCoop(); }

  Ref<COOPRPC> rpc;
  TemplateOf<COOPPlayer> prefPosPlayer;
  double timer = 5;  // seconds from the agreed start time to the start of play

  bool startTimer = false;  // the start is pending
  double timerIncrementValue = 0;
  double startTime = 0;  // network seconds
  Ref<BaseBossController> bossController;
  Ref<COOPPlayer> myPlayerController, otherPlayerController, boss;
  int viewIdBossClone = -1;
  bool isCheck = false;  // the internet watch is on

  void OnPlayerDead() override;
  void OnPlayerRespawn() override;
  void OnPlayerActiveBoom() override;
  void CallActionBoss(int action) override;
  void UpdateDameBoss(float dame) override;
  void OnBossInit(Ref<BaseBossController> boss, bool isClone) override;

  void BuildPartner() override;
  void Mirror(const COOPPlayerData& before, const COOPPlayerData& now) override;
  void OnStart(double time) override;
  void ShareWin() override;
  void InitRealPlayer();
  void SpawnOtherPlayer(int viewId);
  /// On the room's master, once its boss is set up.
  void InitBossReal();
  /// On the room member, once its boss copy is set up.
  void TrySpawnBossClone();
  void OnBossCloneId(int viewId);
  void SpawnBossClone(int viewId);
  void StartReload() override;
  void CheckConnect();
  void StopCheckConnect();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  Routine ReloadStatus();
  Routine StartCountdown();
  Routine WaitForBossClone();
  Routine CheckInternet();
  /// A proxy under `parent`, made once and then moved.
  Ref<COOPPlayer> PlaceProxy(Ref<COOPPlayer> proxy, Ref<Node> parent, int viewId, bool isMine);
  void DestroyProxies();
  void OnPartnerLeft(const Rooms::Player& player);
  void OnPartnerBack(const Rooms::Player& player);
  void GiveBossBack();
  void OnLocalLeft();
  void OnDisconnected(Rooms::Cause cause);
  /// While the server is away, the fight waits on both phones, as it stood.
  void OnLinkDown();
  void OnLinkBack();
  void TakeOverBoss();
  /// "s_Error" with this message, and a "Yes" that goes back to the map.
  static void ShowErrorAndLeave(std::string_view messageKey);

  Task reload_, countdown_, bossWait_, corCheckConnect;
  bool hasStarted_ = false;
  bool tookOverBoss_ = false;  // from a master that went silent, which may yet come back
  int partnerViewId_ = -1;
  bool linkPaused_ = false;
  float scaleBeforeLink_ = 1;
};
