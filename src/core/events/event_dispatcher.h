#pragma once

#include <any>

#include "platform/engine.h"

// clang-format off
ENUM(EventID, None, EVENT_HACK_COIN, EVENT_HACK_DIAMOD, IAP_PANEL_OPEN, IAP_PANEL_CLOSE, BUY_PRODUCT_SUCCESS,
     STATER_PACK_BOUTH, INTERACT_FALSE_BTN_INAPP, INTERACT_TRUE_BTN_INAPP, DIAMOD_CHANGE,
     BUY_PRODUCT_ON_SUCCESS_FUNC_CALLED, BEGINNER_PACK_BOUTH, ENERGY_CHANGE, ENERGY_TIME_COUNTDOWN,
     EVENT_HACK_CURRENT_ENEGRY, NOTIFY_REWARD_CLOSE, ONE_TIME_OFFER_END, PREIUM_PACK_BOUTH, TAKE_DAMAGE_ENEMY,
     ENEMY_SPAWN, ENEMY_DEAD, ADD_VIP_POINT, UP_LEVEL_VIP_DONE, PACK_IAP_BUY_SUCCESS, EVOLUTION_SALE_PACK_IS_BOUGHT,
     OPENED_CHEST_REWARD, RELOAD_NOTI_SHOP_GAME, RELOAD_SHOP_GAME, NOTIFY_REWARDDAILY_CLOSE, CHECK_NOTI_TAB_HOME,
     INIT_IAP_DONE = CHECK_NOTI_TAB_HOME, NOTIFY_WHEEL_EVENT, NOTIFY_DAILYIAP_EVENT, NOTIFY_QUESTIAP_EVENT,
     INIT_STATE_QUEST, DAILY_REWARD_RESTART_DAY, ACTIVE_EFFECT_ONLINE_REWARD, DEACTIVE_EFFECT_ONLINE_REWARD,
     GAME_CONTROLLER_INIT, NOTIFY_VIDEOCRYSTAL_EVENT, NOTIFY_VIDEOCOIN_EVENT, NOTIFY_VIDEOCARD_EVENT, ONE_SALE_CRYSTAL);
// clang-format on

/// Small notices between objects that do not know each other. It goes with its scene, and its listeners with it.
class EventDispatcher : public Component {
 public:
  using Listener = Callback<const std::any&>;

  static bool HasInstance() { return bool(s_instance); }
  static void RegisterListener(EventID id, Listener listener);
  static void RemoveListener(EventID id, const Listener& listener);
  /// Listeners are called at once, in the order registered.
  static void PostEvent(EventID id, const std::any& payload = {});
  static void ClearAllListener();

 private:
  inline static Ref<EventDispatcher> s_instance;
  std::map<EventID, Signal<const std::any&>> listeners_;
};
