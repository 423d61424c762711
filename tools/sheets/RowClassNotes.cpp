/*
 * Turns the notes text into two views of the same lines: a map from dotted key to comment text,
 * and a list of the class keys in the order they appear. The folder reader finds the text and
 * hands it to the parser. The lookups rebuild the dotted key from its parts, so a note is found
 * only on an exact match, case included.
 */
#include "RowClassNotes.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "engine/Files.h"

namespace sheets {

RowClassNotes RowClassNotes::Parse(const std::string& text, const std::string& origin) {
  RowClassNotes notes;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    size_t colon = line.find(": ");
    // Without a ": " colon is npos and key becomes the whole line; the check below throws before
    // colon + 2 is used.
    std::string key = line.substr(0, colon);
    // One dot makes a class key ("Set.Sheet"), two a field key ("Set.Sheet.field").
    size_t dots = std::count(key.begin(), key.end(), '.');
    if (colon == std::string::npos || key.empty() || dots < 1 || dots > 2) {
      throw std::runtime_error(origin + ":" + std::to_string(number) +
                               ": expected \"Set.Sheet: text\" or \"Set.Sheet.field: text\"");
    }
    // emplace keeps an existing entry and reports false, so a repeated key stops the parse.
    if (!notes.texts_.emplace(key, line.substr(colon + 2)).second) {
      throw std::runtime_error(origin + ":" + std::to_string(number) + ": " + key +
                               " has a note already");
    }
    if (dots == 1) notes.order_.push_back(key);
  }
  return notes;
}

RowClassNotes RowClassNotes::Read(const std::filesystem::path& codeFolder) {
  std::filesystem::path file = codeFolder / kFileName;
  std::optional<std::string> text = engine::Files::ReadText(file);
  return text ? Parse(*text, file.string()) : RowClassNotes();
}

std::optional<std::string> RowClassNotes::Class(const std::string& set,
                                                const std::string& sheet) const {
  auto it = texts_.find(set + "." + sheet);
  if (it == texts_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> RowClassNotes::Field(const std::string& set, const std::string& sheet,
                                                const std::string& field) const {
  auto it = texts_.find(set + "." + sheet + "." + field);
  if (it == texts_.end()) return std::nullopt;
  return it->second;
}

}  // namespace sheets
