/*
 * Reads and replaces whole files, refusing whatever is not a regular file. The functions that take
 * a name turn it into a path under the store's folder, and reading and writing go on to the
 * functions that take a path. Those open through one shared function, which checks the file's kind
 * before a byte is read or written.
 */
#include "platform/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/store/store.h"

std::string DataFiles::PathOf(std::string_view name) { return Store::Folder() + "/" + std::string(name); }

std::optional<std::string> DataFiles::Read(std::string_view name, size_t mostBytes) {
  return ReadPlainFile(PathOf(name), mostBytes);
}

bool DataFiles::Write(std::string_view name, std::string_view content) {
  if (Store::OpenTrouble().kind != Store::Trouble::Kind::None) return false;  // the folder is left as it was found
  return ReplaceFile(PathOf(name), content);
}

// The content goes into a draft beside the target, and only a complete draft is renamed over it,
// so a failure on the way leaves the old file untouched.
bool ReplaceFile(const std::string& path, std::string_view content) {
  std::string draft = path + ".new";
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  int descriptor = OpenPlainFile(draft, O_WRONLY | O_CREAT | O_TRUNC);
  FILE* file = descriptor >= 0 ? fdopen(descriptor, "wb") : nullptr;
  if (!file) {
    if (descriptor >= 0) close(descriptor);
    return false;
  }
  // `fflush` hands the bytes to the kernel and `fdatasync` sends them to the disk; without both,
  // the rename could survive a power cut that the content did not.
  bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() && std::fflush(file) == 0 &&
                 fdatasync(fileno(file)) == 0;
  // `fclose` comes first in the condition so that the file is closed even after a failed write.
  if (std::fclose(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
  std::remove(draft.c_str());
  return false;
}

bool DataFiles::Exists(std::string_view name) { return access(PathOf(name).c_str(), F_OK) == 0; }
// A file that was never there counts as deleted.
bool DataFiles::Delete(std::string_view name) { return std::remove(PathOf(name).c_str()) == 0 || !Exists(name); }

int OpenPlainFile(const std::string& path, int flags, unsigned mode) {
  // Not blocking, so that a pipe with nobody at its other end is not waited for; then checked, and made blocking.
  int file = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
  if (file < 0) return -1;
  struct stat status;
  // Asking the open descriptor, not the path, means the file checked is the file used.
  if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(file);
    errno = EINVAL;
    return -1;
  }
  fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK);
  return file;
}

bool IsPlainOrMissing(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 ? S_ISREG(status.st_mode) : errno == ENOENT;
}

std::optional<std::string> ReadPlainFile(const std::string& path, size_t mostBytes) {
  int file = OpenPlainFile(path, O_RDONLY);
  if (file < 0) return std::nullopt;
  std::string content;
  char buffer[1 << 14];
  ssize_t got;
  // With a limit of 10, 8 bytes held and 4 more read, the loop ends with `got` at 4, so the caller
  // gets nothing instead of a cut file.
  while ((got = read(file, buffer, sizeof buffer)) > 0 && content.size() + got <= mostBytes)
    content.append(buffer, got);
  close(file);
  if (got != 0) return std::nullopt;  // a failed read, or more than the limit
  return content;
}
