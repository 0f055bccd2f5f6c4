/*
 * Sells a respawn in one of three ways: crystals, coins or a video. Each way first checks that the
 * choice is still open, then that it can be paid, and ends in Retry, which hands over to
 * GameScene::DoRetry. The video way is split in two, because its respawn has to wait until the
 * video has closed. Prices are redrawn on each late update, so a changed wallet shows at once.
 */
#include "level/hud/respawn_panel.h"

#include "core/constants/string_helper.h"
#include "core/events/home_messages.h"
#include "core/popups/base_scenes.h"
#include "core/popups/confirm_box.h"
#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "core/widgets/text_widgets.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "level/flow/gameplay_controller.h"
#include "level/hud/game_scene.h"
#include "platform/online/web.h"
#include "services/ads_controller.h"
#include "shop/boxes/crystal_boxes.h"
#include "shop/shop_game_controller.h"

COMPONENT(RespawnPanel, Component, backObj, btnRespawnGem, UI_text_hearth2Replay, buttonReplay_video, buttonReplay_coin,
          textCoinPrice, textTurnRetryWithHeight, coin2Relay);
OPERATIONS(RespawnPanel, RetryWithHearth, RetryWithCoin, RetryWithVideo);

namespace {

int Crystals() { return Wallet().GetValueItem(ItemType::Diamod); }

}  // namespace

void RespawnPanel::Open() {
  Ref level = GameplayController::Instance;
  int price = level->hearth2replay(), limit = level->TIME_SHOW_POPUP_RESPAWN();
  ShowPrices();
  // With 2 of 3 respawns left this reads "2/3"; before a death has been counted it stays empty.
  textTurnRetryWithHeight->text = level->DeathsCount() ? fmt::format("{}/{}", level->RespawnsLeft(), limit) : "";
  btnRespawnGem->interactable = true;  // short of crystals, it offers the crystals that are missing
  // At a price of 0 the crystal button is itself free, so the other two ways are hidden.
  buttonReplay_video->SetActive(!isRetry_ && price > 0);
  buttonReplay_coin->SetActive(price > 0);
  // Set on each opening, because what closing the choice means depends on the mode: the level is
  // lost, or in co-op this player alone gives up.
  backObj->actionDoOff = PellwickDataManager::isDualPlayer ? Action{level->gameScene, &GameScene::GiveUpRespawn}
                                                           : Action{level, &GameplayController::LoseGame};
  SetActive(true);
}

// A price that cannot be paid looks it; a tap on it still says what is missing.
void RespawnPanel::ShowPrices() {
  int price = GameplayController::Instance->hearth2replay();
  ShowPrice(*UI_text_hearth2Replay, price > 0 ? std::to_string(price) : Localization::Get("s_FREE"),
            Crystals() >= price);
  ShowPrice(*textCoinPrice, StringHelper::StringPretty(coin2Relay), Wallet().GetCoin() >= coin2Relay);
}

void RespawnPanel::Close() {
  backObj->DoOffNotDelay();
  SetActive(false);
}

void RespawnPanel::RetryWithHearth() {
  Ref level = GameplayController::Instance;
  // Once the choice has been closed, a late tap must not take a payment.
  if (backObj->isDoOffed) return;
  if (Crystals() < level->hearth2replay()) {
    // The box is given the shortfall: at a price of 30 with 12 crystals held, it is 18.
    SuggestBuyDiamodBox::Setup()->Show(level->hearth2replay() - Crystals(), nullptr);
    return;
  }
  Wallet().AddValueItem(ItemType::Diamod, -level->hearth2replay(), StringHelper::ACTION_SPENT_RESPAWN);
  level->IncreaseReplayTime();
  Retry();
}

void RespawnPanel::RetryWithCoin() {
  if (backObj->isDoOffed) return;
  if (Wallet().GetCoin() < coin2Relay) {
    return ShopGameController::OfferCoins("s_YouNeedMoreCoinToRespawn");
  }
  Wallet().AddValueItem(ItemType::Coin, -coin2Relay, "");
  // Raised after the deduction, so a listener that reads the wallet finds the reduced balance.
  GameUtils::RaiseMessage(HomeMessages::GoldMessage{});
  Retry();
}

void RespawnPanel::RetryWithVideo() {
  if (backObj->isDoOffed) return;
  if (!Web::IsInternetReachable()) return ConfirmBox::Notice("s_Error", "s_CheckInternetConnection");
  Context::showPause = false;
  // The respawn needs both callbacks: the first starts the waiting routine, the second lowers this
  // flag and lets it go on. A video that ends without a reward only lowers the flag.
  isWatching_ = true;
  OnRoot<AdsController>::Instance()->ShowVideoReward({this, [this] { Start(HandleShowReplayWithVideoSuccess()); }},
                                                     {this, [this] { isWatching_ = false; }},
                                                     StringHelper::ACTION_SPENT_RESPAWN);
}

Routine RespawnPanel::HandleShowReplayWithVideoSuccess() {
  // The reward comes while the video is still on screen, and the level must not run behind it.
  co_await Until([this] { return !isWatching_; });
  Ref level = GameplayController::Instance;
  level->Lives().TakeBackDeath();
  Retry();
  level->Rules().OnVideoRespawn();
}

void RespawnPanel::Retry() {
  // Set by all three ways and not cleared again, so a respawn bought with crystals or coins also
  // ends the video offer.
  isRetry_ = true;
  GameplayController::Instance->gameScene->DoRetry();
}
