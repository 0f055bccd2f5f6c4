#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The player's progress: typed keys held in memory and kept in `<folder>/store.db`.
/// What a frame changes is stored together or not at all. A key that is absent or of another type reads as the
/// fallback.
namespace Store {

/// Why the progress could not be opened for saving: what is wrong, and where.
struct Trouble {
  enum class Kind { None, NotAFolder, NotAFile, CannotRead, CannotWrite, Other };
  Kind kind = Kind::None;
  std::string where;  // the folder or the file
  std::string why;    // the system's words
  bool read = false;  // whether the progress, or its spare copy, could still be read
};

/// What became of progress that was found damaged at this start, or at an earlier one whose game ended before the
/// player read of it. The damaged files are kept in the folder, as `store.db.damaged-N`.
struct Repair {
  enum class Kind { None, FromSpare, Fresh, NoSpare };
  // `FromSpare`: the copy kept at an earlier start took its place; `Fresh`: that copy was damaged too, and the player
  // starts anew; `NoSpare`: there was no such copy, and the player starts anew
  Kind kind = Kind::None;
  std::string where;  // the folder that keeps the damaged files
};

/// Throws when another game has the folder. Where the progress cannot be opened for saving, it reads what it can,
/// changes nothing on disk and says so in `OpenTrouble`.
void Open(const std::string& folder);
const Trouble& OpenTrouble();
const Repair& OpenRepair();
/// The player has read of the repair: later starts do not tell it again.
void RepairTold();
void Close();
/// The frame loop calls it.
void Commit();
const std::string& Folder();

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetText(std::string_view key, std::string_view fallback = "");
/// False when the store refuses to keep the change: while the progress cannot be saved (`OpenTrouble`), a change
/// holds for this run only.
bool SetInt(std::string_view key, int value);
bool SetFloat(std::string_view key, float value);
bool SetText(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();
/// Every key with its value as text, sorted.
std::vector<std::pair<std::string, std::string>> Entries();

}  // namespace Store
