#pragma once

#include <string>

namespace backend {

// Keeps a database file to one serving process. The server holds the user
// of each token in memory and learns only of its own sign-outs, so a second
// server on the same file could go on accepting a token the first one ended.
// The lock is an flock on the file itself, which SQLite's own locks never
// meet; the admin commands do not take it and still run beside the server.
// It ends with the process, also when the process is killed.
class ServeLock {
 public:
  // Taken before SQLite opens the file (made when missing). Throws
  // std::runtime_error when another process serves the file or the file
  // cannot be opened.
  explicit ServeLock(const std::string& file);
  // Only once every SQLite connection to the file is closed: closing any
  // descriptor of a file drops the process's SQLite locks on it.
  ~ServeLock();
  ServeLock(const ServeLock&) = delete;
  ServeLock& operator=(const ServeLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace backend
