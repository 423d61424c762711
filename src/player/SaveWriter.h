#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Writes save files behind the game on a thread of its own, so a frame never waits for the
// disk. Each text handed over goes through SaveFile::Write (the previous file kept as backup,
// the temporary file flushed, renamed into place), in the order handed over; a text for a file
// whose older text has not started yet takes its place, since it holds everything the older
// one did. Failures come back through TakeFailures on the caller's thread; WaitIdle returns
// once everything handed over is on disk (reads of the files and synchronous writes wait for
// it first).
class SaveWriter {
 public:
  struct Failure {
    std::filesystem::path file;
    std::string error;
    uint64_t ticket = 0;
  };

  SaveWriter();
  // Writes what still waits, then stops.
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  // Hands a text over; the ticket grows with each call.
  uint64_t Write(std::filesystem::path file, std::string text);
  void WaitIdle();
  bool hasFailures() const { return hasFailures_.load(); }
  std::vector<Failure> TakeFailures();

 private:
  struct Job {
    std::filesystem::path file;
    std::string text;
    uint64_t ticket = 0;
  };
  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  std::vector<Failure> failures_;
  std::atomic<bool> hasFailures_{false};
  bool busy_ = false;
  bool stopping_ = false;
  uint64_t lastTicket_ = 0;
  // Last, so it starts once everything above is set up.
  std::thread thread_;
};
