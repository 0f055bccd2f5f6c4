#pragma once

/// Where a level stands. It plays, its ship going down and coming back, until it ends: a win is claimed as the last
/// enemy goes and the ship flies off, and is settled as the victory starts; a loss is settled at once. The first ending
/// holds, and once one has come the ship's deaths are no longer the level's. It moves only by the operations below;
/// the level shows it as `GameplayPhase` and `isPlayerDead`.
class LevelPhase {
 public:
  enum class GamePhase { PLAY, END };

  /// END after a victory, a defeat, or while the respawn choice is open; PLAY otherwise.
  const GamePhase& Shown() const { return shown_; }
  /// The ship is down and has not come back.
  const bool& ShipDown() const { return shipDown_; }
  bool HasEnding() const { return ending_ != Ending::None; }
  /// From the moment the win is claimed.
  bool HasWon() const { return ending_ == Ending::Claimed || ending_ == Ending::Won; }

  /// The ship died. False once the level has an ending: the death is then none of the level's.
  bool LoseShip() {
    if (HasEnding()) return false;
    shipDown_ = true;
    return true;
  }
  /// The ship flies again, at once or by a respawn; the respawn choice, if it was open, is over.
  void ShipBack() {
    shipDown_ = false;
    Show(false);
  }
  /// False once the level has an ending: its last shots won it while the ship was down.
  bool OfferRespawn() {
    if (HasEnding()) return false;
    Show(true);
    return true;
  }
  /// The respawn choice closed with neither a respawn nor a defeat: the level plays on without the ship.
  void RespawnGivenUp() { Show(false); }
  /// The win holds unless the level was lost first.
  bool ClaimWin() {
    if (!HasEnding()) ending_ = Ending::Claimed;
    return HasWon();
  }
  /// The victory starts, once. False where the level was lost or the victory has started already.
  bool Win() {
    if (ending_ == Ending::Won || !ClaimWin()) return false;
    End(Ending::Won);
    return true;
  }
  /// False where the level already has an ending.
  bool Lose() {
    if (HasEnding()) return false;
    End(Ending::Lost);
    return true;
  }

 private:
  enum class Ending { None, Claimed, Won, Lost };

  void End(Ending ending) {
    ending_ = ending;
    Show(choosing_);
  }
  void Show(bool choosing) {
    choosing_ = choosing;
    bool ended = ending_ == Ending::Won || ending_ == Ending::Lost;
    shown_ = choosing_ || ended ? GamePhase::END : GamePhase::PLAY;
  }

  Ending ending_ = Ending::None;
  bool choosing_ = false;  // the respawn choice is open
  bool shipDown_ = false;
  GamePhase shown_ = GamePhase::PLAY;
};
