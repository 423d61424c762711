#include "services/EventStreamParser.h"

#include <utility>

EventStreamParser::EventStreamParser(OnEvent onEvent) : onEvent_(std::move(onEvent)) {}

void EventStreamParser::Feed(const char* data, std::size_t size) {
  pending_.append(data, size);
  std::size_t end;
  while ((end = pending_.find('\n')) != std::string::npos) {
    std::string line = pending_.substr(0, end);
    pending_.erase(0, end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Line(std::move(line));
  }
}

void EventStreamParser::Line(std::string line) {
  if (line.empty()) {
    if (hasData_ && onEvent_) onEvent_(name_.empty() ? "message" : name_, data_);
    name_.clear();
    data_.clear();
    hasData_ = false;
    return;
  }
  if (line.front() == ':') return;
  std::size_t colon = line.find(':');
  std::string field = line.substr(0, colon);
  std::string value = colon == std::string::npos ? std::string() : line.substr(colon + 1);
  if (!value.empty() && value.front() == ' ') value.erase(0, 1);
  if (field == "event") {
    name_ = value;
  } else if (field == "data") {
    if (hasData_) data_ += '\n';
    data_ += value;
    hasData_ = true;
  }
}
