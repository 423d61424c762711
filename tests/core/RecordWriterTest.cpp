/*
 * Checks the JSON text that RecordWriter builds call by call. Floats are compared with what the
 * JSON library dumps for the same number, texts with their expected escapes and the library's
 * parser, and one nested object with its complete output. Each float and text gets a new writer,
 * so nothing written before can add a comma.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "core/RecordWriter.h"

namespace {

std::string FloatText(float value) {
  RecordWriter w;
  w.Float(value);
  return w.Take();
}

// What the JSON library writes for the double nearest to the float's
// shortest decimal form (the form of saves written so far).
std::string LibraryFloatText(float value) {
  // The way through decimal text matters: 0.1f widened straight to double would be dumped as
  // 0.10000000149011612, while "0.1" read by strtod is dumped as 0.1. to_chars writes no
  // terminator, so one is added for strtod.
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  *result.ptr = '\0';
  return nlohmann::json(std::strtod(buffer, nullptr)).dump();
}

TEST(RecordWriterTest, FloatsInTheSaveForm) {
  for (float value :
       {0.0f, 1.0f, -2.0f, 0.1f, 0.035f, 12.5f, 0.0125f, 3.14159f, 0.0001f, 0.00012f, 1e-5f,
        123456.0f, 1e15f, 1.5e15f, 1e16f, 3.4e38f, -7.25e-9f, 16777216.0f, 0.3f}) {
    EXPECT_EQ(FloatText(value), LibraryFloatText(value)) << value;
  }
  EXPECT_EQ(FloatText(0.0f), "0.0");
  EXPECT_EQ(FloatText(0.1f), "0.1");
}

TEST(RecordWriterTest, TextsAreEscapedAndKeptValidUtf8) {
  struct Case {
    std::string text;
    const char* written;
  };
  // The last row encodes a surrogate, which UTF-8 forbids: each of its three bytes becomes its own
  // U+FFFD.
  for (const Case& c : std::initializer_list<Case>{
           {"plain", "\"plain\""},
           {"관우 \"Guan\" \\ Yu", "\"관우 \\\"Guan\\\" \\\\ Yu\""},
           {"a\nb\tc\r\b\f", "\"a\\nb\\tc\\r\\b\\f\""},
           {std::string("x\x01y\x1f", 4), "\"x\\u0001y\\u001f\""},
           {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
           {"bad \xC3 byte", "\"bad \xEF\xBF\xBD byte\""},
           {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
       }) {
    RecordWriter w;
    w.Text(std::string_view(c.text));
    EXPECT_EQ(w.text(), c.written);
    EXPECT_FALSE(nlohmann::json::parse(w.text(), nullptr, false).is_discarded());
  }
}

TEST(RecordWriterTest, CommasAndNesting) {
  RecordWriter w;
  w.BeginObject();
  w.Member("a", 1);
  w.Ints("b", {1, 2});
  w.Key("c");
  w.BeginObject();
  w.EndObject();
  w.Key("d");
  w.BeginArray();
  w.BeginObject();
  w.Member("e", true);
  w.EndObject();
  w.BeginObject();
  w.EndObject();
  w.EndArray();
  w.Member("f", std::optional<std::string>());
  // The key gains the ending Bytes and the value is Base64: -1 is the single byte FF, written as
  // "/w==".
  w.BigMember("g", BigInteger(-1));
  w.EndObject();
  EXPECT_EQ(w.text(), R"({"a":1,"b":[1,2],"c":{},"d":[{"e":true},{}],"f":null,"gBytes":"/w=="})");
}

}  // namespace
