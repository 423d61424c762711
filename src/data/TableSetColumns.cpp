#include "data/TableSetColumns.h"

#include <simdjson.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/JsonDepth.h"

namespace Tabrel::QX {
namespace {

// One parser per thread, kept between files: its buffers grow to the
// largest file once (the read-ahead helpers live for the whole run). Its
// depth limit is the one for all outside JSON.
simdjson::dom::parser MakeParser() {
  simdjson::dom::parser made;
  // Failing here only means the first parse allocates, with the same depth.
  simdjson::error_code allocated = made.allocate(1 << 16, base::JsonDepth::kLimit);
  static_cast<void>(allocated);
  return made;
}

simdjson::dom::parser& JsonParser() {
  thread_local simdjson::dom::parser parser = MakeParser();
  return parser;
}

// Copies texts into the index's buffer, one after another.
class TextBuffer {
 public:
  explicit TextBuffer(char* start) : start_(start), next_(start) {}
  TableSetColumns::Cell Keep(std::string_view text) {
    TableSetColumns::Cell cell;
    cell.offset = static_cast<uint32_t>(next_ - start_);
    cell.size = static_cast<uint32_t>(text.size());
    if (!text.empty()) std::memcpy(next_, text.data(), text.size());
    next_ += text.size();
    return cell;
  }
  std::string_view View(TableSetColumns::Cell cell) const {
    return std::string_view(start_ + cell.offset, cell.size);
  }

 private:
  char* start_;
  char* next_;
};

// Where a repeated key's later value goes: the place of the first, emptied.
template <class Item, class Name>
Item& Named(std::vector<Item>& items, Name name, Name Item::*key) {
  for (Item& item : items)
    if (item.*key == name) {
      item = Item();
      item.*key = name;
      return item;
    }
  Item& added = items.emplace_back();
  added.*key = name;
  return added;
}

// A column of the parsed file before it is laid out.
struct JsonColumn {
  std::string_view header;
  simdjson::dom::element value;
};

size_t CellsOf(simdjson::dom::element value) {
  simdjson::dom::array cells;
  if (value.get_array().get(cells) != simdjson::SUCCESS) return 0;
  size_t count = cells.size();
  // The stored count stops at 0xFFFFFF.
  if (count == 0xFFFFFF) {
    count = 0;
    for ([[maybe_unused]] simdjson::dom::element cell : cells) ++count;
  }
  return count;
}

// Lays the sheet out as the loader reads it: one cell per column in every
// row, the texts of each column copied in turn.
void ReadSheet(simdjson::dom::element value, TableSetColumns::Sheet& sheet, TextBuffer& texts) {
  simdjson::dom::object object;
  if (value.get_object().get(object) != simdjson::SUCCESS) return;
  sheet.isObject = true;
  std::vector<JsonColumn> columns;
  for (simdjson::dom::key_value_pair field : object)
    Named(columns, field.key, &JsonColumn::header).value = field.value;
  sheet.rowCount = columns.empty() ? 0 : CellsOf(columns.front().value);
  sheet.cells.assign(sheet.rowCount * columns.size(), TableSetColumns::Cell());
  for (size_t j = 0; j < columns.size(); ++j) {
    TableSetColumns::Column& column = sheet.columns.emplace_back();
    column.header = texts.View(texts.Keep(columns[j].header));
    simdjson::dom::array cells;
    column.isArray = columns[j].value.get_array().get(cells) == simdjson::SUCCESS;
    if (!column.isArray) continue;
    TableSetColumns::Cell* place = sheet.cells.data() + j;
    for (simdjson::dom::element cell : cells) {
      if (column.cellCount == sheet.rowCount) break;
      std::string_view text;
      if (cell.get_string().get(text) == simdjson::SUCCESS) *place = texts.Keep(text);
      place += columns.size();
      ++column.cellCount;
    }
  }
}

}  // namespace

std::optional<TableSetColumns> TableSetColumns::Parse(std::string_view text, std::string& error) {
  return ParseWith(JsonParser(), text, error);
}

std::optional<TableSetColumns> TableSetColumns::ParseWith(simdjson::dom::parser& parser,
                                                          std::string_view text,
                                                          std::string& error) {
  // Editors may start a file with the byte order mark, which JSON readers skip.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  // Cells are placed by 32-bit offsets.
  if (text.size() >= std::numeric_limits<uint32_t>::max()) {
    error = "the file is larger than 4 GB";
    return std::nullopt;
  }
  simdjson::dom::element root;
  simdjson::error_code parsed = parser.parse(text.data(), text.size(), true).get(root);
  if (parsed != simdjson::SUCCESS) {
    error = parsed == simdjson::DEPTH_ERROR ? base::JsonDepth::Refusal()
                                            : simdjson::error_message(parsed);
    return std::nullopt;
  }
  TableSetColumns index;
  simdjson::dom::object file;
  if (root.get_object().get(file) != simdjson::SUCCESS) return index;
  simdjson::dom::object tables;
  bool found = false;
  for (simdjson::dom::key_value_pair field : file) {
    if (field.key != "tableResult") continue;
    // A later "tableResult" replaces an earlier one, even one of another kind.
    found = field.value.get_object().get(tables) == simdjson::SUCCESS;
  }
  if (!found) return index;
  index.hasTables_ = true;
  // Unescaped texts are never longer than the file.
  index.texts_ = std::make_unique_for_overwrite<char[]>(text.size() + 1);
  TextBuffer texts(index.texts_.get());
  for (simdjson::dom::key_value_pair field : tables) {
    Sheet& sheet = Named(index.sheets_, std::string(field.key), &Sheet::name);
    ReadSheet(field.value, sheet, texts);
  }
  for (Sheet& sheet : index.sheets_) sheet.texts = index.texts_.get();
  return index;
}

TableSetColumns TableSetColumns::FromJson(const nlohmann::ordered_json& tableResult) {
  TableSetColumns index;
  if (!tableResult.is_object()) return index;
  index.hasTables_ = true;
  size_t bytes = 1;
  for (const auto& [name, columns] : tableResult.items()) {
    if (!columns.is_object()) continue;
    for (const auto& [header, cells] : columns.items()) {
      bytes += header.size();
      if (cells.is_array())
        for (const nlohmann::ordered_json& cell : cells)
          if (cell.is_string()) bytes += cell.get_ref<const std::string&>().size();
    }
  }
  index.texts_ = std::make_unique<char[]>(bytes);
  TextBuffer texts(index.texts_.get());
  for (auto sheetIt = tableResult.begin(); sheetIt != tableResult.end(); ++sheetIt) {
    Sheet& sheet = index.sheets_.emplace_back();
    sheet.name = sheetIt.key();
    sheet.texts = index.texts_.get();
    if (!sheetIt->is_object()) continue;
    sheet.isObject = true;
    if (!sheetIt->empty() && sheetIt->begin()->is_array())
      sheet.rowCount = sheetIt->begin()->size();
    sheet.cells.assign(sheet.rowCount * sheetIt->size(), Cell());
    size_t j = 0;
    for (auto columnIt = sheetIt->begin(); columnIt != sheetIt->end(); ++columnIt, ++j) {
      Column& column = sheet.columns.emplace_back();
      column.header = texts.View(texts.Keep(columnIt.key()));
      column.isArray = columnIt->is_array();
      if (!column.isArray) continue;
      column.cellCount = std::min(columnIt->size(), sheet.rowCount);
      for (size_t i = 0; i < column.cellCount; ++i) {
        const nlohmann::ordered_json& cell = (*columnIt)[i];
        if (cell.is_string())
          sheet.cells[i * sheetIt->size() + j] = texts.Keep(cell.get_ref<const std::string&>());
      }
    }
  }
  return index;
}

const TableSetColumns::Sheet* TableSetColumns::Find(std::string_view name) const {
  for (const Sheet& sheet : sheets_)
    if (sheet.name == name) return &sheet;
  return nullptr;
}

}  // namespace Tabrel::QX
