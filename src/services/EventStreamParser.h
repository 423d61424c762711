#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Reads a server-sent event stream as it arrives in pieces: "event:",
// "data:" and "id:" lines, an empty line ending each event, comment lines
// (":" first) ignored. The stream comes from outside: a line or an event
// longer than its bound is dropped whole (and counted) instead of growing
// without end.
class EventStreamParser {
 public:
  static constexpr std::size_t kMaxLine = 64 * 1024;
  static constexpr std::size_t kMaxEvent = 1024 * 1024;

  // The event's name and its data (the "data:" lines joined by line breaks).
  using OnEvent = std::function<void(const std::string& name, const std::string& data)>;

  explicit EventStreamParser(OnEvent onEvent);
  void Feed(const char* data, std::size_t size);
  // Lines and events dropped for their length so far.
  int dropped() const { return dropped_; }

 private:
  void Line(std::string line);

  OnEvent onEvent_;
  std::string pending_;
  std::string name_;
  std::string data_;
  bool hasData_ = false;
  bool skippingLine_ = false;   // the rest of an over-long line
  bool skippingEvent_ = false;  // the rest of an over-long event
  int dropped_ = 0;
};
