/*
 * Cuts arriving bytes into lines and collects the lines into events. Feed keeps an unfinished line
 * in pending_ until its line break comes, so "da" followed by "ta: x" and a break reads as one
 * line; Line handles a finished one.
 */
#include "services/EventStreamParser.h"

#include <cstring>
#include <utility>

EventStreamParser::EventStreamParser(OnEvent onEvent) : onEvent_(std::move(onEvent)) {}

void EventStreamParser::Feed(const char* data, std::size_t size) {
  std::size_t start = 0;
  while (start < size) {
    const char* newline = static_cast<const char*>(std::memchr(data + start, '\n', size - start));
    std::size_t end = newline ? static_cast<std::size_t>(newline - data) : size;
    if (!skippingLine_) pending_.append(data + start, end - start);
    // The text gathered so far is freed at once, and the event the line belongs to is given up
    // with it.
    if (pending_.size() > kMaxLine) {
      pending_.clear();
      skippingLine_ = true;
      skippingEvent_ = true;
      ++dropped_;
    }
    if (!newline) break;
    start = end + 1;
    // The over-long line ends here, but skippingEvent_ stays set until the empty line.
    if (skippingLine_) {
      skippingLine_ = false;
      continue;
    }
    std::string line = std::move(pending_);
    pending_.clear();
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Line(std::move(line));
  }
}

void EventStreamParser::Line(std::string line) {
  if (line.empty()) {
    // An event without a data line is not reported, and its name does not carry over to the next.
    if (hasData_ && !skippingEvent_ && onEvent_) onEvent_(name_.empty() ? "message" : name_, data_);
    name_.clear();
    data_.clear();
    hasData_ = false;
    skippingEvent_ = false;
    return;
  }
  if (skippingEvent_ || line.front() == ':') return;
  std::size_t colon = line.find(':');
  std::string field = line.substr(0, colon);
  std::string value = colon == std::string::npos ? std::string() : line.substr(colon + 1);
  if (!value.empty() && value.front() == ' ') value.erase(0, 1);
  if (field == "event") {
    name_ = value;
  } else if (field == "data") {
    // The extra 1 counts the line break that joins two data lines.
    if (data_.size() + value.size() + 1 > kMaxEvent) {
      // Too big to be a real event: drop it whole, up to its empty line.
      data_.clear();
      hasData_ = false;
      skippingEvent_ = true;
      ++dropped_;
      return;
    }
    if (hasData_) data_ += '\n';
    data_ += value;
    hasData_ = true;
  }
}
