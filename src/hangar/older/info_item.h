// The older way to improve a weapon: pay, then wait.
#pragma once

#include "core/popups/base_scenes.h"

class IWeapon;
class WeaponDatabase;

/// How one weapon's levels are bought.
class Skill : public Asset {
 public:
  static constexpr int kLevels = 10;

  std::string skill_name, description;  // text keys
  Ref<Sprite> icon;
  // By the level that a step starts from.
  std::vector<int> price, quickUpgrade;  // coins to start it, and to end it at once
  std::vector<float> timeUpgrade;        // seconds

 private:
  void Validate(Validator& validator) const override;
};

/// One weapon's row. A step goes on while the game is closed. The row does nothing until `SetupInfo`.
class InfoItem : public Component {
 public:
  Ref<Image> InfoIcon;
  Ref<Text> skillName, tipText, descriptionText, priceUpgrade, priceQuickUpgrade, completeNowText;
  Ref<Sprite> complete, upgrading;    // a mark that is reached, and the one being worked on
  std::vector<Ref<Image>> listLevel;  // a mark for each level
  Ref<Button> buttonBuy;
  Ref<Node> completeNowButton, maxButton;
  Color colorGreen = kWhite, colorYellow = kWhite;
  Ref<Group> canvasGroup;
  Ref<Particles> upgradeVFX;
  Ref<AudioClip> upgradeSound;

  void SetupInfo(Ref<Skill> weaponSkill, const IWeapon& weapon);
  void SetupUpgrade(bool isDisable);
  /// Pays to start the next step, or to end the running one.
  void OnClickUpgrade();
  /// Starts a step, unpaid.
  void Upgrading();

 private:
  void OnEnable() override { OnUpdate(); }
  void OnUpdate() override;
  void UpdateState();
  void ShowMarks();
  void CompleteStep();

  int Level() const { return std::max(0, Store::GetInt(weaponId_)); }
  bool IsUpgrading() const { return Level() < Skill::kLevels && Store::GetInt(RunningKey()) == 1; }
  /// The last level can be worked on, but not bought.
  bool CanStart() const { return !IsUpgrading() && Level() < Skill::kLevels - 1; }
  std::string RunningKey() const { return "UPGRADING_" + weaponId_; }
  std::string StartKey() const { return "LAST_UPGRADE_" + weaponId_; }

  Ref<Skill> skill;
  std::string weaponId_;
  DateTime lastUpgrade;  // when the running step began
};

/// Holds the rows: one for each weapon of a ship's first set.
class UpgradePanel : public BaseSubPanel {
 public:
  std::vector<Ref<InfoItem>> listInfo;
  std::vector<Ref<Skill>> listSkill;
  Ref<WeaponDatabase> weapons;

  void OnClickHome();
  void OnClickShop();
  bool OnPressEscape() override { return true; }

 private:
  void Validate(Validator& validator) const override;
  void OnFirstFrame() override;
};
