#include "backend/ServeLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace backend {

ServeLock::ServeLock(const std::string& file) {
  // Made when missing, as SQLite would: an empty file is a new database.
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    throw std::runtime_error("cannot open " + file + ": " + std::strerror(errno));
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    int why = errno;
    ::close(fd_);
    fd_ = -1;
    if (why == EWOULDBLOCK) throw std::runtime_error(file + " is served by another process");
    throw std::runtime_error("cannot lock " + file + ": " + std::strerror(why));
  }
}

ServeLock::~ServeLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace backend
