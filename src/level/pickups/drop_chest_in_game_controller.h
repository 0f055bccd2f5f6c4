#pragma once

#include "core/store/stored.h"

/// An eaten chest's icon. It flies to its place on the HUD and stays there.
class ItemDropUI : public Component {
 public:
  Ref<Node> iconObj;

  void Init(Vec3 posSpawn) { Start(FlyIn(posSpawn)); }

 private:
  Routine FlyIn(Vec3 from);
};

/// The chest that may fall once in a campaign level, and that a video opens once the level is won.
class DropChestInGameController : public Component {
 public:
  /// Levels won since the last chest.
  static constexpr StoredInt NumTurnWinPlayChestVideo{"Num_Turn_Play_Chest_Video"};
  static constexpr StoredDate TimeLastDrop{"Last_Time_Drop_Chest_Video", StoredDate::General};

  Ref<Node> parentUIItemDrop;
  TemplateOf<ItemDropUI> itemDropChestVideoUI;

  int numEated_ChestVideo = 0;

  /// Drops the chest if it is overdue, or by chance.
  void DropChestVideo();
  void DoDropChestVideo();
  /// A drop only counts, and a level without one only brings the next nearer, when the level is won.
  void WinLevelResetChestVideo() const;
  void OnPlayerEatChestVideo(Vec3 posItem);
  /// Shows a video, and runs `openBoxVideo` if it earns its reward. With none to show, it tells the player why.
  static void OpenChestVideo(Action openBoxVideo);

 private:
  std::optional<DateTime> tempTimeLastDrop;  // of this level's chest
};
