/*
 * The entries that set a message go through `AddMessageYes`, which calls the virtual `Reset` and
 * then the virtual `SetTexts`. The dialog is one reused node, so `Reset` has to clear the buttons
 * and actions of the last message before the fuller entries switch on their extras. A tap goes
 * through `Answer`, which closes the box and then runs the stored action.
 */
#include "core/popups/confirm_box.h"

#include "core/root/upper_parts.h"
#include "core/store/core_keys.h"
#include "core/text/localization.h"

COMPONENT(BaseDialog, ShrinkingBox, titleMessage, messageLabel, yesLabel, yesButton, closeButton, noButton, noLabel,
          yesIcon);
OPERATIONS(BaseDialog, OnClickYesButton, OnClickNoButton, OnClickCross);
COMPONENT(ConfirmBox, BaseDialog, objIcon, iconInfo);
COMPONENT(ConfirmBigBox, BaseDialog, iconShipUnlock_Img, nameShip_Txt);
COMPONENT(ConfirmNotEnoughtBox, BaseDialog);
COMPONENT(InfoNotifyBox, ShrinkingBox);

// `moreActionOff` and `actionHide` are left alone, so what a caller set there survives a new
// entry.
void BaseDialog::Reset(Action onYes, const std::string& yes) {
  onYes_ = onYes;
  onNo_ = onCloseButton_ = nullptr;
  yesLabel->text = ButtonText(yes);
  yesButton->SetActive(true);
  closeButton->SetActive(false);
  if (noButton) noButton->SetActive(false);
  if (yesIcon) yesIcon->SetActive(false);
}

void BaseDialog::SetTexts(const std::string& title, const std::string& message) {
  // The title bar needs both texts. Title "Oops" with an empty message hides the bar and puts
  // "OOPS" in the message label, because the label copies the title after it was put in capitals.
  titleMessage->Parent()->SetActive(!title.empty() && !message.empty());
  titleMessage->text = ToUpper(title);
  messageLabel->text = message.empty() ? titleMessage->text : message;
}

std::string BaseDialog::ButtonText(const std::string& text) const {
  // Matches the whole text, case included: "OK" is translated, while "Ok" is shown as given.
  const char* key = text == "Yes" ? "s_Yes" : text == "No" ? "s_No" : text == "OK" ? "s_Ok_Uper" : nullptr;
  return key ? Localization::Get(key) : text;
}

void BaseDialog::AddMessage(const std::string& message, const std::string& title) {
  AddMessageYesHasCloseButton(title == "Info" ? Localization::Get("s_Information") : title, message, nullptr, "",
                              nullptr);
  // Has to follow the entry, since `Reset` has just switched this button on.
  yesButton->SetActive(false);
}

void BaseDialog::AddMessageYes(const std::string& title, const std::optional<std::string>& message, Action onYes,
                               const std::string& yes) {
  Reset(onYes, yes);
  if (message) SetTexts(title, *message);
}

void BaseDialog::AddMessageYesHasCloseButton(const std::string& title, const std::string& message, Action onYes,
                                             const std::string& yes, Action onCloseButton) {
  AddMessageYes(title, message, onYes, yes);
  // Set after `AddMessageYes`, whose `Reset` hides the cross and clears its action.
  closeButton->SetActive(true);
  onCloseButton_ = onCloseButton;
}

void BaseDialog::AddOkMessage(const std::string& title, const std::string& message, Action onYes,
                              const std::string& yes) {
  AddMessageYes(title, message, onYes, yes);
}

void BaseDialog::AddMessageYesNo(const std::string& title, const std::string& message, Action onYes, Action onNo,
                                 const std::string& yes, const std::string& no, bool showClose) {
  AddMessageYes(title, message, onYes, yes);
  onNo_ = onNo;
  // The no button and its label are optional in the template, but this entry needs both.
  noLabel->text = ButtonText(no);
  noButton->SetActive(true);
  // `Reset` left the cross without an action, so here it just closes the dialog.
  closeButton->SetActive(showClose);
}

void BaseDialog::AddMessageYesIconNo(const std::string& title, const std::string& message, Action onYes, Action onNo,
                                     Ref<Sprite> icon, const std::string& yes, const std::string& no, bool showClose) {
  AddMessageYesNo(title, message, onYes, onNo, yes, no, showClose);
  yesIcon->sprite = icon;
  yesIcon->SetActive(true);
}

void BaseDialog::ActionDoOff() {
  // With `isAnim` off this already runs `OnShrunk`, so `actionHide` comes before `moreActionOff`;
  // with the animation it comes half a second after it.
  ShrinkingBox::ActionDoOff();
  moreActionOff();
}

void ConfirmBox::Notice(std::string_view titleKey, std::string_view messageKey) {
  Setup()->AddOkMessage(Localization::Get(titleKey), Localization::Get(messageKey), nullptr, "OK");
}

void ConfirmBox::Reset(Action onYes, const std::string& yes) {
  BaseDialog::Reset(onYes, yes);
  objIcon->SetActive(false);
}

void ConfirmBox::AddMessageIconInfo(const std::string& title, const std::string& message, bool isIcon,
                                    ItemType itemType, Ref<Sprite> icon, Action onYes, const std::string& yes,
                                    Action onCloseButton) {
  AddMessageYesHasCloseButton(title, message, onYes, yes, onCloseButton);
  bool isMoney = itemType == ItemType::Coin || itemType == ItemType::Diamod;
  // For `Coin` or `Diamod` the `icon` argument is ignored. For other kinds a null `icon` keeps the
  // picture hidden, even with `isIcon` true.
  iconInfo->sprite = isMoney ? ItemIcons::instance->GetSpriteItem(itemType) : icon;
  objIcon->SetActive(isIcon && iconInfo->sprite);
}

// Leaves the title bar and the capitals alone, and an empty message stays empty.
void ConfirmBigBox::SetTexts(const std::string& title, const std::string& message) {
  titleMessage->text = title;
  messageLabel->text = message;
}

// Touches no text or button of the message, and `Reset` does not clear what it sets, so it goes
// together with a message entry.
void ConfirmBigBox::AddMessageYesNewShip(Ref<Sprite> iconShip, const std::string& nameShip) {
  iconShipUnlock_Img->sprite = iconShip;
  iconShipUnlock_Img->SetNativeSize();
  nameShip_Txt->text = nameShip;
}

void ConfirmNotEnoughtBox::Reset(Action onYes, const std::string& yes) {
  BaseDialog::Reset(onYes, yes);
  // Must come after the base, which hides the cross.
  closeButton->SetActive(true);
}

void InfoNotifyBox::ActionDoOff() {
  // Taken as closing starts, not when the box has gone.
  PellwickDataManager::timeOpenInfoNotifyBox.Set(Clock::Now());
  ShrinkingBox::ActionDoOff();
}
