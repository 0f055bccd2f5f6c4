/*
 * Fills a popup with one plane's name and pictures, and leaves the card test, the other widgets
 * and the spending to its subclasses. `ShowPlane` stores the plane before it draws, and a purchase
 * or an opened chest later draws the stored plane again.
 */
#include "hangar/popups/card_box.h"

#include "core/events/event_dispatcher.h"
#include "core/events/game_event.h"
#include "core/popups/confirm_box.h"
#include "core/root/context.h"
#include "core/root/game_utils.h"
#include "core/text/localization.h"

COMPONENT(CardBox, ShrinkingBox, namePlane_Txt, iconPlane, iconPlaneCard, cardBar, confirm_Btn, canConfirmSprite,
          cannotConfirmSprite);
OPERATIONS(CardBox, OnClickConfirm);

void CardBox::Init() {
  GameUtils::AddHandler<GameEvent::OnIAPSucsses>({this, &CardBox::InitState});
  EventDispatcher::RegisterListener(EventID::OPENED_CHEST_REWARD, {this, &CardBox::InitState});
}

void CardBox::ShowPlane(Plane shown) {
  plane = shown;
  Show();
  InitState();
}

void CardBox::InitState() {
  namePlane_Txt->text = plane.Name();
  iconPlane->sprite = plane.Portrait();
  iconPlaneCard->sprite = plane.Icon();
  confirm_Btn->sprite = HasEnoughCards() ? canConfirmSprite : cannotConfirmSprite;
  Draw();
}

void CardBox::OnClickConfirm() {
  // Taps are dropped while the box closes, so that `Confirm` does not run again on its way out.
  if (!IsClosing()) Confirm();
}

void CardBox::ShowNotEnoughCards(std::string_view messageKey) {
  Context::ConfirmNotEnought()->AddMessageYes("", Localization::Get(messageKey), nullptr,
                                              Localization::Get("s_Ok_Uper"));
}
