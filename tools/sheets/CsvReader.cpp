/*
 * Splits CSV text into records in one pass, with i as the position and line as the line number for
 * messages. Characters gather in cell, endCell adds the cell to row, and endRow adds the row to
 * rows. ReadFile loads a file and hands its text to Parse, with the path as the name used in
 * errors.
 */
#include "CsvReader.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace sheets {

namespace {

[[noreturn]] void Fail(const std::string& fileName, int line, const std::string& what) {
  throw std::runtime_error(fileName + ":" + std::to_string(line) + ": " + what);
}

}  // namespace

std::vector<CsvRow> CsvReader::Parse(const std::string& text, const std::string& fileName) {
  std::vector<CsvRow> rows;
  size_t i = 0;
  // A byte-order mark is what spreadsheet programs put first; it is not part of a cell.
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) i = 3;

  int line = 1;
  CsvRow row;
  std::string cell;
  bool rowStarted = false;  // anything seen on this record yet (text, comma or quote)
  bool cellQuoted = false;  // the current cell began with a quote and it has been closed

  auto endCell = [&]() {
    row.cells.push_back(cell);
    cell.clear();
    cellQuoted = false;
  };
  // A blank line leaves rowStarted false and adds no row, while a line holding just "" adds a row
  // of one empty cell. For "a," the comma ends a, and this ends the empty cell after it.
  auto endRow = [&]() {
    if (rowStarted) {
      endCell();
      rows.push_back(std::move(row));
    }
    row = CsvRow{};
    rowStarted = false;
  };

  while (i < text.size()) {
    char c = text[i];
    // Fixed once the record has begun, so a record with line breaks in quotes keeps its first
    // line.
    if (!rowStarted) row.line = line;
    if (c == '"') {
      if (!cell.empty() || cellQuoted) {
        Fail(fileName, line, "quote inside a cell that did not start with one");
      }
      // An unterminated quote is reported where it opened, not at the end of the text.
      int startLine = line;
      rowStarted = true;
      ++i;
      while (true) {
        if (i >= text.size()) Fail(fileName, startLine, "unterminated quote");
        char q = text[i];
        if (q == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            cell += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        // CRLF inside quotes is stored as a single LF.
        if (q == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
          cell += '\n';
          i += 2;
          ++line;
          continue;
        }
        if (q == '\n') ++line;
        cell += q;
        ++i;
      }
      cellQuoted = true;
      if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
        Fail(fileName, line, "text after the closing quote of a cell");
      }
      continue;
    }
    if (c == ',') {
      rowStarted = true;
      endCell();
      ++i;
      continue;
    }
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      endRow();
      i += 2;
      ++line;
      continue;
    }
    if (c == '\n') {
      endRow();
      ++i;
      ++line;
      continue;
    }
    // Reached by a lone carriage return after a closing quote, which the check above lets by.
    if (cellQuoted) Fail(fileName, line, "text after the closing quote of a cell");
    rowStarted = true;
    cell += c;
    ++i;
  }
  // Adds a last record that has no line break after it.
  endRow();
  return rows;
}

std::vector<CsvRow> CsvReader::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

}  // namespace sheets
