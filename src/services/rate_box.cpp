/*
 * Shows the rating popup when it is due and acts on the stars chosen. ShowRateBox checks the flag,
 * the level and that some link exists before it opens the box. A star under the pointer sets the
 * rating through OnClickStar, and lifting the pointer submits it through StarChoisseHandle. Both
 * ignore input once the box is closing, so one box opens at most one link.
 */
#include "services/rate_box.h"

#include "core/constants/config.h"
#include "core/root/game_controller.h"
#include "core/text/localization.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "platform/online/web.h"

COMPONENT(RateBox, ShrinkingBox, title, message, starsActive);
OPERATIONS(RateBox, OnClickNo);
COMPONENT(StarRate, Component, controller, IDStar);

bool RateBox::LeadsSomewhere() { return !Config::Get().OPEN_LINK_RATE.empty() || Config::Get().HasFanpage(); }

void RateBox::OnStart() {
  ShrinkingBox::OnStart();
  OnClickStar(-1);
}

void RateBox::AddMessage(const std::string& titleText, const std::string& messageText, Action noAction,
                         Action laterAction) {
  title->text = titleText;
  if (!messageText.empty()) message->text = messageText;
  noAction_ = noAction;
  laterAction_ = laterAction;
}

void RateBox::OnClickStar(int idStar) {
  if (IsClosing()) return;
  // Stars count from 0: star 2 gives a rating of 3 and lights 0 to 2, and the -1 from OnStart
  // lights none.
  rate_ = idStar + 1;
  for (int i = 0; i < std::ssize(starsActive); ++i) starsActive[i]->SetActive(i < rate_);
}

void RateBox::StarChoisseHandle() {
  if (IsClosing()) return;
  PellwickDataManager::CanShowRate.Set(false);
  // With no star lit there is nothing to submit, so the box stays open.
  if (rate_ == 0) return;
  CloseCurrentBox();
  if (rate_ == 5) {
    Web::OpenUrl(Config::Get().OPEN_LINK_RATE);
  } else {
    Config::Get().OpenFanpage();
  }
}

void RateBox::OnClickNo() { Answer(noAction_); }

// The root asks for a rating through the box, when it is due.
void GameController::ShowRateBox() {
  namespace Data = PellwickDataManager;
  if (!Data::CanShowRate.Get() || Wallet().GetLevelUnlocked(0) < Data::GetLevelShowRate()) return;
  if (!RateBox::LeadsSomewhere()) return;
  RateBox::Setup()->AddMessage(Localization::Get("s_RateUs"), "", {this, [] { Data::CanShowRate.Set(false); }},
                               {this, &Data::SetLevelShowRate});
  Data::SetLevelShowRate();
}
