#include "platform/base/files.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/store/store.h"

std::string DataFiles::PathOf(std::string_view name) { return Store::Folder() + "/" + std::string(name); }

std::optional<std::string> DataFiles::Read(std::string_view name, size_t mostBytes) {
  std::error_code error;
  size_t size = std::filesystem::file_size(PathOf(name), error);
  if (error || size > mostBytes) return std::nullopt;
  std::string content(size, '\0');
  if (!std::ifstream(PathOf(name), std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
  return content;
}

bool DataFiles::Write(std::string_view name, std::string_view content) {
  if (Store::OpenTrouble().kind != Store::Trouble::Kind::None) return false;  // the folder is left as it was found
  return ReplaceFile(PathOf(name), content);
}

bool ReplaceFile(const std::string& path, std::string_view content) {
  std::string draft = path + ".new";
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  FILE* file = std::fopen(draft.c_str(), "wb");
  if (!file) return false;
  bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() && std::fflush(file) == 0 &&
                 fdatasync(fileno(file)) == 0;
  if (std::fclose(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
  std::remove(draft.c_str());
  return false;
}

bool DataFiles::Exists(std::string_view name) { return access(PathOf(name).c_str(), F_OK) == 0; }
bool DataFiles::Delete(std::string_view name) { return std::remove(PathOf(name).c_str()) == 0 || !Exists(name); }
