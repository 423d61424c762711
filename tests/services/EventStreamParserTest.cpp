// The event-stream reader over pieces as they arrive, and its bounds: a stream from outside can
// send a line or an event without end, which is dropped whole while what follows still reads.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "services/EventStreamParser.h"

namespace {

using Events = std::vector<std::pair<std::string, std::string>>;

struct Reader {
  Events events;
  EventStreamParser parser{[this](const std::string& name, const std::string& data) {
    events.emplace_back(name, data);
  }};
  void Feed(const std::string& text) { parser.Feed(text.data(), text.size()); }
};

TEST(EventStreamParserTest, EventsReadAcrossPiecesAndLineEnds) {
  Reader reader;
  const std::string stream = ": hello\r\nevent: put\r\ndata: {\"a\":1}\r\ndata: two\n\ndata: x\n\n";
  for (char c : stream) reader.Feed(std::string(1, c));
  EXPECT_EQ(reader.events, (Events{{"put", "{\"a\":1}\ntwo"}, {"message", "x"}}));
  EXPECT_EQ(reader.parser.dropped(), 0);
}

TEST(EventStreamParserTest, OverLongLinesAndEventsAreDroppedWhole) {
  Reader reader;
  // A line past the bound, sent in pieces: its event goes, the next one reads.
  reader.Feed("event: put\ndata: ");
  std::string piece(4096, 'x');
  for (size_t sent = 0; sent <= EventStreamParser::kMaxLine; sent += piece.size()) reader.Feed(piece);
  reader.Feed("\ndata: after\n\n");
  reader.Feed("data: next\n\n");
  EXPECT_EQ(reader.events, (Events{{"message", "next"}}));
  EXPECT_EQ(reader.parser.dropped(), 1);

  // Many short data lines past the event bound.
  Reader many;
  std::string line = "data: " + std::string(1000, 'y') + "\n";
  for (size_t sent = 0; sent <= EventStreamParser::kMaxEvent; sent += 1000) many.Feed(line);
  many.Feed("\ndata: ok\n\n");
  EXPECT_EQ(many.events, (Events{{"message", "ok"}}));
  EXPECT_EQ(many.parser.dropped(), 1);
}

}  // namespace
