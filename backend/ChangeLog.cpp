#include "backend/ChangeLog.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "backend/FixedWidth.h"

namespace backend {

namespace {

// A record: "KCL1", then the body's length, the token, the sequence number
// and the statement count, a checksum of those and the body, then the body.
constexpr char kMagic[4] = {'K', 'C', 'L', '1'};
constexpr std::size_t kRecordHeader = 4 + 4 + 8 + 8 + 4 + 8;
// Bodies past this are refused as damage rather than read.
constexpr std::uint64_t kMaxBody = 256u << 20;

// FNV-1a over the header's fields and the body of the record at `at`: it
// tells a record cut short or scribbled over from a whole one, which is all
// it is for.
std::uint64_t Checksum(const std::string& data, std::size_t at, std::size_t bodySize) {
  std::uint64_t hash = 1469598103934665603ull;
  auto add = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      hash ^= static_cast<unsigned char>(data[i]);
      hash *= 1099511628211ull;
    }
  };
  add(at + 4, at + 28);
  add(at + kRecordHeader, at + kRecordHeader + bodySize);
  return hash;
}

std::runtime_error LogFailure(const std::string& path, const std::string& what) {
  return std::runtime_error("storage: the change log " + path + ": " + what);
}

std::string ErrnoText() {
  return std::strerror(errno);
}

// True when nothing but zero bytes follows `at`: the end of a write that
// never finished (a power cut can leave the file longer, filled with zeros).
bool OnlyZeros(const std::string& data, std::size_t at) {
  return std::all_of(data.begin() + static_cast<long>(at), data.end(),
                     [](char c) { return c == 0; });
}

// True when a whole record, its checksum right, starts anywhere past `from`:
// a record whose length runs past the file's end is then damaged, not the
// last write cut short, and the records after it must not be dropped.
bool WholeRecordAfter(const std::string& data, std::size_t from) {
  for (std::size_t at = data.find(kMagic, from, 4); at != std::string::npos;
       at = data.find(kMagic, at + 1, 4)) {
    if (data.size() - at < kRecordHeader) return false;
    std::uint64_t bodySize = FixedWidth::Get(data, at + 4, 4);
    if (bodySize > data.size() - at - kRecordHeader) continue;
    if (Checksum(data, at, bodySize) == FixedWidth::Get(data, at + 28, 8)) return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<ChangeLog> ChangeLog::Open(const std::string& databasePath) {
  std::string path = databasePath + "-changes";
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) throw LogFailure(path, "cannot be opened: " + ErrnoText());
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return nullptr;
    errno = error;
    throw LogFailure(path, "cannot be locked: " + ErrnoText());
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    ::close(fd);
    throw LogFailure(path, "cannot be read: " + ErrnoText());
  }
  return std::unique_ptr<ChangeLog>(
      new ChangeLog(path, fd, static_cast<std::uint64_t>(info.st_size)));
}

ChangeLog::ChangeLog(std::string path, int fd, std::uint64_t size)
    : path_(std::move(path)), fd_(fd), size_(size) {}

ChangeLog::~ChangeLog() {
  ::close(fd_);
}

std::vector<ChangeLog::Record> ChangeLog::ReadAll(std::uint64_t token) const {
  std::string data(size_, '\0');
  std::size_t got = 0;
  while (got < data.size()) {
    ssize_t n = ::pread(fd_, data.data() + got, data.size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw LogFailure(path_, "cannot be read: " + ErrnoText());
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  data.resize(got);

  std::vector<Record> records;
  std::size_t at = 0;
  while (at < data.size()) {
    std::string where = "the record at byte " + std::to_string(at);
    bool headerWhole = data.size() - at >= kRecordHeader;
    bool magic = std::memcmp(data.data() + at, kMagic, std::min<std::size_t>(4, data.size() - at)) == 0;
    if (!magic) {
      if (OnlyZeros(data, at)) break;
      throw LogFailure(path_, where + " is damaged (no record starts there)");
    }
    if (!headerWhole) break;  // a write cut short
    std::uint64_t bodySize = FixedWidth::Get(data, at + 4, 4);
    if (bodySize > kMaxBody) throw LogFailure(path_, where + " is damaged (its length)");
    if (data.size() - at - kRecordHeader < bodySize) {
      if (WholeRecordAfter(data, at + 4)) throw LogFailure(path_, where + " is damaged (its length)");
      break;  // a write cut short
    }
    std::size_t end = at + kRecordHeader + static_cast<std::size_t>(bodySize);
    if (Checksum(data, at, bodySize) != FixedWidth::Get(data, at + 28, 8)) {
      if (OnlyZeros(data, end)) break;  // the last write, never finished
      throw LogFailure(path_, where + " is damaged (its checksum)");
    }
    if (FixedWidth::Get(data, at + 8, 8) != token) {
      throw LogFailure(path_, where + " belongs to another database; move the file away to start");
    }
    Record record;
    record.sequence = FixedWidth::Get(data, at + 16, 8);
    if (!records.empty() && record.sequence != records.back().sequence + 1) {
      throw LogFailure(path_, where + " breaks the sequence (" + std::to_string(record.sequence) +
                               " after " + std::to_string(records.back().sequence) + ")");
    }
    try {
      record.statements = ChangeRecord::Decode(data.substr(at + kRecordHeader, bodySize),
                                               static_cast<std::uint32_t>(FixedWidth::Get(data, at + 24, 4)));
    } catch (const std::exception& error) {
      throw LogFailure(path_, where + " is damaged (" + error.what() + ")");
    }
    records.push_back(std::move(record));
    at = end;
  }
  return records;
}

void ChangeLog::Append(std::uint64_t token, std::uint64_t sequence, const ChangeRecord& record) {
  std::string out;
  out.reserve(kRecordHeader + record.bytes().size());
  out.append(kMagic, 4);
  FixedWidth::Put(out, record.bytes().size(), 4);
  FixedWidth::Put(out, token, 8);
  FixedWidth::Put(out, sequence, 8);
  FixedWidth::Put(out, record.count(), 4);
  out.append(8, '\0');
  out += record.bytes();
  std::uint64_t sum = Checksum(out, 0, record.bytes().size());
  for (int i = 0; i < 8; ++i) out[28 + i] = static_cast<char>((sum >> (8 * i)) & 0xFF);

  std::size_t written = 0;
  while (written < out.size()) {
    ssize_t n = ::write(fd_, out.data() + written, out.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      std::string why = n < 0 ? ErrnoText() : "nothing written";
      // A part left behind would end the file for the records after it.
      if (written > 0 && ::ftruncate(fd_, static_cast<off_t>(size_)) != 0) {
        why += "; the part written could not be taken back";
      }
      throw LogFailure(path_, "a change could not be written: " + why);
    }
    written += static_cast<std::size_t>(n);
  }
  size_ += out.size();
}

bool ChangeLog::Clear() {
  if (size_ == 0) return true;
  if (::ftruncate(fd_, 0) != 0) return false;
  size_ = 0;
  return true;
}

}  // namespace backend
