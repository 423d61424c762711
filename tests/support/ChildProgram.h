#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace test {

// A built program started as a child of the test, its output (stdout and
// stderr together) going to a file, so the test can signal it and time its
// exit. A child still running when this goes is killed.
class ChildProgram {
 public:
  // Starts program with the arguments (no shell); output to outputFile.
  ChildProgram(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& outputFile);
  ~ChildProgram();
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  bool started() const { return pid_ > 0; }
  // Waits until the output holds text; false if the child ended or the
  // limit passed first.
  bool WaitForOutput(const std::string& text, std::chrono::milliseconds limit);
  void Signal(int signal);
  // Waits for the exit; its status (-1 when it did not exit normally), or
  // none if the limit passed.
  std::optional<int> WaitExit(std::chrono::milliseconds limit);
  std::string output() const;

 private:
  bool Reap(bool block);

  int pid_ = -1;
  std::optional<int> status_;
  std::string outputFile_;
};

}  // namespace test
