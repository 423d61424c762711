/*
 * Finds the game's data and resources folders and reads and writes whole text files through POSIX
 * calls. The folder paths are worked out again on each request, with an override taking
 * precedence, so a new override counts from the next call on. ReadResourceText turns a name into a
 * path under the resources folder and leaves the reading to ReadText.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace fs = std::filesystem;
namespace {

// Returned by reference so the setter and the getter share one value, which is built on first use.
std::optional<fs::path>& DataOverride() {
  static std::optional<fs::path> path;
  return path;
}

std::optional<fs::path>& ResourcesOverride() {
  static std::optional<fs::path> path;
  return path;
}

fs::path DefaultDataPath() {
  // An empty variable counts as unset here and for HOME below.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "kingdoms";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / "kingdoms";
  return fs::current_path() / "kingdoms-data";
}

fs::path DefaultResourcesPath() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // A program in /opt/game/bin looks in /opt/game/bin/assets, then in
    // /opt/game/share/kingdoms/assets.
    for (fs::path p : {exe.parent_path() / "assets", exe.parent_path() / "../share/kingdoms/assets"})
      if (fs::is_directory(p, ec)) return p;
  }
  return fs::path(KINGDOMS_SOURCE_ASSETS);
}

bool WriteAll(int fd, const std::string& text) {
  const char* data = text.data();
  size_t left = text.size();
  while (left > 0) {
    // One write may take fewer bytes than asked, so the loop goes on from where it stopped.
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

void Files::SetPersistentDataPath(const fs::path& path) { DataOverride() = path; }
void Files::SetResourcesPath(const fs::path& path) { ResourcesOverride() = path; }

fs::path Files::PersistentDataPath() {
  return DataOverride() ? *DataOverride() : DefaultDataPath();
}

fs::path Files::ResourcesPath() {
  return ResourcesOverride() ? *ResourcesOverride() : DefaultResourcesPath();
}

std::optional<std::string> Files::ReadResourceText(const std::string& name) {
  // A resource name is a relative path inside the resources folder; refuse
  // names that would climb out of it.
  fs::path rel(name);
  if (rel.is_absolute()) return std::nullopt;
  for (const auto& piece : rel)
    if (piece == "..") return std::nullopt;
  fs::path base = ResourcesPath() / rel;
  // The exact name wins. Endings are appended, not swapped, so "map.1" also tries "map.1.json".
  for (const char* ext : {"", ".json", ".txt"}) {
    fs::path candidate = base;
    candidate += ext;
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec)) return ReadText(candidate);
  }
  return std::nullopt;
}

std::optional<std::string> Files::ReadText(const fs::path& path) {
  // Straight into the string, sized by the file: a stream copy through a
  // string stream costs more than the data tables' parse.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  // Only a first guess: when the size is unknown or 0, the buffer starts at one byte and grows.
  size_t expected = ::fstat(fd, &info) == 0 && info.st_size > 0 ? info.st_size : 0;
  std::string text(expected + 1, '\0');  // one byte more sees the end in the same read
  size_t used = 0;
  while (true) {
    // A full buffer must grow before reading, since a read of zero bytes returns 0 and would look
    // like the end of the file.
    if (used == text.size()) text.resize(text.size() * 2);
    ssize_t got = ::read(fd, text.data() + used, text.size() - used);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    used += static_cast<size_t>(got);
  }
  ::close(fd);
  text.resize(used);
  return text;
}

bool Files::WriteTextAtomic(const fs::path& path, const std::string& text, std::string* error) {
  auto fail = [&](const std::string& what) {
    // Reads errno, so it has to run before another call can change it.
    if (error) *error = what + " " + path.string() + ": " + std::strerror(errno);
    return false;
  };
  std::error_code ec;
  // The error is not checked here; a folder that could not be made shows up when open fails.
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  fs::path temp = path;
  temp += ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot create");
  // The data must reach the disk before the rename, or a power cut could leave the new name on an
  // incomplete file.
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  int savedErrno = errno;
  if (::close(fd) != 0) ok = false;
  if (!ok) {
    errno = savedErrno;
    fail("cannot write");
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    fail("cannot replace");
    ::unlink(temp.c_str());
    return false;
  }
  // Flush the folder too, so the rename itself survives a power cut.
  fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace engine
