/*
 * Passes save texts to one worker thread through a queue guarded by mutex_. Write queues a job and
 * wakes the worker, Run takes one job at a time and writes it with the lock released, and failures
 * wait in a list until TakeFailures collects them.
 */
#include "player/SaveWriter.h"

#include <utility>

#include "player/SaveFile.h"

SaveWriter::SaveWriter() : thread_([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

uint64_t SaveWriter::Write(std::filesystem::path file, std::string text) {
  uint64_t ticket = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ticket = ++lastTicket_;
    bool replaced = false;
    for (Job& job : jobs_)
      if (job.file == file) {
        job.text = std::move(text);
        job.ticket = ticket;
        replaced = true;
      }
    if (!replaced) jobs_.push_back({std::move(file), std::move(text), ticket});
  }
  changed_.notify_all();
  return ticket;
}

void SaveWriter::WaitIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

std::vector<SaveWriter::Failure> SaveWriter::TakeFailures() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<Failure> taken;
  taken.swap(failures_);
  hasFailures_ = false;
  return taken;
}

void SaveWriter::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
    // Stopping takes effect only once the queue is empty, so the destructor's join returns after
    // the last waiting job was written.
    if (jobs_.empty()) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Covers the job already taken off the queue; without it WaitIdle would return while that file
    // is still being written.
    busy_ = true;
    lock.unlock();
    std::string error;
    const bool ok = SaveFile::Write(job.file, job.text, &error);
    lock.lock();
    busy_ = false;
    if (!ok) {
      failures_.push_back({job.file, error, job.ticket});
      hasFailures_ = true;
    }
    changed_.notify_all();
  }
}
