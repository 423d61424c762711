/*
 * Forks a child whose output goes to a file, then follows it by polling: the file is reread for
 * expected text, and waitpid tells whether the child has ended. The exit status is kept once
 * collected, and no signal is sent after that, since the system may give the pid to another
 * process.
 */
#include "support/ChildProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <thread>

namespace test {

namespace {

constexpr std::chrono::milliseconds kPoll{10};

}  // namespace

ChildProgram::ChildProgram(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& outputFile)
    : outputFile_(outputFile) {
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  // The pointers lead into the strings of words, which must stay unchanged until execv; the null
  // marks the end of the list.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // The close-on-exec flag drops this descriptor in the new program, while the dup2 copies do not
  // inherit the flag and stay open.
  int out = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out < 0) return;
  // A failed execv ends the child with 127, which WaitExit then reports as its status.
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(out, STDOUT_FILENO);
    ::dup2(out, STDERR_FILENO);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(out);
}

ChildProgram::~ChildProgram() {
  if (pid_ > 0 && !status_) {
    ::kill(pid_, SIGKILL);
    // Waiting after the kill keeps the child from staying behind as a zombie.
    Reap(true);
  }
}

bool ChildProgram::Reap(bool block) {
  if (status_) return true;
  int status = 0;
  pid_t got = ::waitpid(pid_, &status, block ? 0 : WNOHANG);
  if (got != pid_) return false;
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return true;
}

bool ChildProgram::WaitForOutput(const std::string& text, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (output().find(text) != std::string::npos) return true;
    // The child may write its last output between the first look and its end, so the file is read
    // once more.
    if (pid_ <= 0 || Reap(false)) return output().find(text) != std::string::npos;
    std::this_thread::sleep_for(kPoll);
  }
  return false;
}

void ChildProgram::Signal(int signal) {
  if (pid_ > 0 && !status_) ::kill(pid_, signal);
}

std::optional<int> ChildProgram::WaitExit(std::chrono::milliseconds limit) {
  if (pid_ <= 0) return std::nullopt;
  auto end = std::chrono::steady_clock::now() + limit;
  while (!Reap(false)) {
    if (std::chrono::steady_clock::now() >= end) return std::nullopt;
    std::this_thread::sleep_for(kPoll);
  }
  return status_;
}

std::string ChildProgram::output() const {
  std::ifstream in(outputFile_);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace test
