/*
 * Checks what CsvReader::Parse makes of text held in the tests themselves: the cells of each row,
 * the line a row starts on, and the error for malformed input. Two parameterised suites run tables
 * of cases, one comparing cells and the other matching the start of a caught std::runtime_error,
 * while a plain test covers line numbers. The second argument of Parse is the name that the error
 * texts put before the line. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CsvReader.h"

namespace {

using sheets::CsvReader;
using sheets::CsvRow;
using Cells = std::vector<std::vector<std::string>>;

// Drops the line numbers, so the table of cases can state plain cells.
Cells CellsOf(const std::vector<CsvRow>& rows) {
  Cells cells;
  for (const CsvRow& row : rows) cells.push_back(row.cells);
  return cells;
}

struct ParseCase {
  const char* name;
  std::string text;
  Cells expected;
};

class CsvReaderParse : public testing::TestWithParam<ParseCase> {};

TEST_P(CsvReaderParse, GivesTheCells) {
  EXPECT_EQ(CellsOf(CsvReader::Parse(GetParam().text, "t.csv")), GetParam().expected);
}

// Two commas alone make three empty cells, while a blank line makes no row at all. In OnlyQuotes
// the outer two of the four quotes delimit the cell and the inner two stand for one. A CRLF inside
// quotes comes out as a bare line feed. The lambda at the end names each test after its case, so
// the names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvReaderParse,
    testing::Values(ParseCase{"Plain", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
                    ParseCase{"NoFinalNewline", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
                    ParseCase{
                        "EmbeddedCommas", "x,\"[101:500,201:1]\"\n", {{"x", "[101:500,201:1]"}}},
                    ParseCase{"DoubledQuotes", "\"say \"\"hi\"\"\",2\n", {{"say \"hi\"", "2"}}},
                    ParseCase{"OnlyQuotes", "\"\"\"\"\n", {{"\""}}},
                    ParseCase{"EmptyCells", ",,\n\"\",x\n", {{"", "", ""}, {"", "x"}}},
                    ParseCase{"Crlf", "a,b\r\n1,\"2\"\r\n", {{"a", "b"}, {"1", "2"}}},
                    ParseCase{"BlankTrailingLines", "a\n1\n\n\r\n", {{"a"}, {"1"}}},
                    ParseCase{"BlankLineBetweenRows", "a\n\n1\n", {{"a"}, {"1"}}},
                    ParseCase{"LineBreakInQuotes", "\"one\r\ntwo\",3\n", {{"one\ntwo", "3"}}},
                    ParseCase{"ByteOrderMark", "\xEF\xBB\xBFidx:int\n7\n", {{"idx:int"}, {"7"}}},
                    ParseCase{"BlanksKept", " a , b \n", {{" a ", " b "}}},
                    ParseCase{"Utf8", "유비,劉備\n", {{"유비", "劉備"}}},
                    ParseCase{"Empty", "", {}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

TEST(CsvReader, RowsKnowTheLineTheyStartOn) {
  auto rows = CsvReader::Parse("h\n\n\"a\nb\"\nc\n", "t.csv");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].line, 1);
  EXPECT_EQ(rows[1].line, 3);
  EXPECT_EQ(rows[2].line, 5);
}

struct ErrorCase {
  const char* name;
  std::string text;
  std::string message;  // expected start of the error text
};

class CsvReaderError : public testing::TestWithParam<ErrorCase> {};

TEST_P(CsvReaderError, NamesFileAndLine) {
  try {
    CsvReader::Parse(GetParam().text, "Sheet.csv");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(std::string(e.what()).rfind(GetParam().message, 0), 0u) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvReaderError,
    testing::Values(ErrorCase{"UnterminatedQuote", "a\nb\n\"open,\nstill open\n",
                              "Sheet.csv:3: unterminated quote"},
                    ErrorCase{"TextAfterClosingQuote", "a\n\"x\"y,1\n",
                              "Sheet.csv:2: text after the closing quote"},
                    ErrorCase{"QuoteInsideUnquotedCell", "a\nsay \"hi\"\n",
                              "Sheet.csv:2: quote inside a cell"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

}  // namespace
