#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Replaces the file at a path whole, making its folders, or leaves it as it was and gives false.
bool ReplaceFile(const std::string& path, std::string_view content);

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
