#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Reads a server-sent event stream as it arrives in pieces: "event:",
// "data:" and "id:" lines, an empty line ending each event, comment lines
// (":" first) ignored.
class EventStreamParser {
 public:
  // The event's name and its data (the "data:" lines joined by line breaks).
  using OnEvent = std::function<void(const std::string& name, const std::string& data)>;

  explicit EventStreamParser(OnEvent onEvent);
  void Feed(const char* data, std::size_t size);

 private:
  void Line(std::string line);

  OnEvent onEvent_;
  std::string pending_;
  std::string name_;
  std::string data_;
  bool hasData_ = false;
};
