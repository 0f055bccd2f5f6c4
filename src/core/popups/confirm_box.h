// The common dialogs. Each entry fills one that is showing; a second entry replaces the first.
#pragma once

#include "core/kinds.h"
#include "core/popups/base_box.h"

/// A title, a message and up to three buttons. The button texts "Yes", "No" and "OK" are translated.
class BaseDialog : public ShrinkingBox {
 public:
  Ref<Text> titleMessage, messageLabel, yesLabel;  // the title's parent is the title bar
  Ref<Node> yesButton, closeButton;
  Optional<Node> noButton;
  Optional<Text> noLabel;
  Optional<Image> yesIcon;

  Action moreActionOff;  // as closing starts
  Action actionHide;     // once, when it has shrunk away

  /// With only the close button.
  void AddMessage(const std::string& message, const std::string& title);
  /// With an empty message the title takes its place; with none, the texts stay as they are.
  void AddMessageYes(const std::string& title, const std::optional<std::string>& message, Action onYes,
                     const std::string& yes);
  void AddMessageYesHasCloseButton(const std::string& title, const std::string& message, Action onYes,
                                   const std::string& yes, Action onCloseButton);
  void AddOkMessage(const std::string& title, const std::string& message, Action onYes, const std::string& yes);
  void AddMessageYesNo(const std::string& title, const std::string& message, Action onYes, Action onNo,
                       const std::string& yes, const std::string& no, bool showClose);
  void AddMessageYesIconNo(const std::string& title, const std::string& message, Action onYes, Action onNo,
                           Ref<Sprite> icon, const std::string& yes, const std::string& no, bool showClose);

  void OnClickYesButton() { Answer(onYes_); }
  void OnClickNoButton() { Answer(onNo_); }
  void OnClickCross() { Answer(onCloseButton_); }

 protected:
  void ActionDoOff() override;
  void OnShrunk() override { std::exchange(actionHide, nullptr)(); }
  /// Back to a single yes button.
  virtual void Reset(Action onYes, const std::string& yes);
  virtual void SetTexts(const std::string& title, const std::string& message);
  virtual std::string ButtonText(const std::string& text) const;

 private:
  Action onYes_, onNo_, onCloseButton_;
};

class ConfirmBox : public BaseDialog, public PopupAt<ConfirmBox, PopupPath::CONFIRM_POPUP> {
 public:
  Ref<Node> objIcon;
  Ref<Image> iconInfo;

  /// The usual error or notice, from two text keys.
  static void Notice(std::string_view titleKey, std::string_view messageKey);
  /// With an item's picture: the coin or the crystal for those two kinds, and else `icon`.
  void AddMessageIconInfo(const std::string& title, const std::string& message, bool isIcon, ItemType itemType,
                          Ref<Sprite> icon, Action onYes, const std::string& yes, Action onCloseButton);

 private:
  void Reset(Action onYes, const std::string& yes) override;
};

/// A larger one with a ship's picture. It shows its texts exactly as given.
class ConfirmBigBox : public BaseDialog, public PopupAt<ConfirmBigBox, PopupPath::CONFIRM_BIG_POPUP> {
 public:
  Ref<Image> iconShipUnlock_Img;
  Ref<Text> nameShip_Txt;

  void AddMessageYesNewShip(Ref<Sprite> iconShip, const std::string& nameShip);

 private:
  void SetTexts(const std::string& title, const std::string& message) override;
  std::string ButtonText(const std::string& text) const override { return text; }
};

/// Says that coins, crystals or cards are short. It can always be closed.
class ConfirmNotEnoughtBox : public BaseDialog,
                             public PopupAt<ConfirmNotEnoughtBox, PopupPath::CONFIRM_POPUP_NOT_ENOUGH> {
 private:
  void Reset(Action onYes, const std::string& yes) override;
};

/// News for the player. It remembers when it was last closed.
class InfoNotifyBox : public ShrinkingBox, public PopupAt<InfoNotifyBox, PopupPath::INFO_NOTIFY_BOX> {
 private:
  void ActionDoOff() override;
};
