#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Replaces the file at a path whole, making its folders, or leaves it as it was and gives false.
bool ReplaceFile(const std::string& path, std::string_view content);

/// The game's own files are plain ones: a pipe or a device in their place would block the game, or never end.
/// Opens one with `open`'s flags, or gives -1 for one of another kind (errno `EINVAL`) as for one that cannot be
/// opened. It never waits for the other end of a pipe.
int OpenPlainFile(const std::string& path, int flags, unsigned mode = 0600);
/// Whether the path is missing, or is a plain file (or a link to one).
bool IsPlainOrMissing(const std::string& path);
/// The whole of a plain file; nothing for one that is missing, of another kind, unreadable or larger than the limit.
std::optional<std::string> ReadPlainFile(const std::string& path, size_t mostBytes);

/// Files in the player's data folder, by their name in it.
namespace DataFiles {

std::string PathOf(std::string_view name);
/// Nothing for a file that is missing, not a plain file, or larger than the limit.
std::optional<std::string> Read(std::string_view name, size_t mostBytes = 1 << 20);
/// Replaces the file whole, or leaves it as it was and gives false, as it does where the progress cannot be opened.
bool Write(std::string_view name, std::string_view content);
bool Exists(std::string_view name);
bool Delete(std::string_view name);

}  // namespace DataFiles
