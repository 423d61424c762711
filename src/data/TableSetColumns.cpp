#include "data/TableSetColumns.h"

#include <simdjson.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "base/JsonDepth.h"

namespace Tabrel::QX {
namespace {

// One parser per thread, kept between files: its buffers grow to the
// largest file once. Its depth limit is the one for all outside JSON.
simdjson::dom::parser& Parser() {
  thread_local simdjson::dom::parser parser = [] {
    simdjson::dom::parser made;
    // Failing here only means the first parse allocates, with the same depth.
    simdjson::error_code allocated = made.allocate(1 << 16, base::JsonDepth::kLimit);
    static_cast<void>(allocated);
    return made;
  }();
  return parser;
}

// Copies parsed strings into the index's buffer, one after another.
class TextBuffer {
 public:
  explicit TextBuffer(char* start) : next_(start) {}
  std::string_view Keep(std::string_view text) {
    char* at = next_;
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
    next_ += text.size();
    return {at, text.size()};
  }

 private:
  char* next_;
};

template <class Item, class Name>
Item& KeyedSlot(std::vector<Item>& items, const Name& name, Name Item::*key) {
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

void ReadColumn(simdjson::dom::element value, TableSetColumns::Column& column, TextBuffer& texts) {
  simdjson::dom::array cells;
  if (value.get_array().get(cells) != simdjson::SUCCESS) return;
  column.isArray = true;
  column.cells.reserve(cells.size());
  for (simdjson::dom::element cell : cells) {
    std::string_view text;
    if (cell.get_string().get(text) == simdjson::SUCCESS)
      column.cells.emplace_back(texts.Keep(text));
    else
      column.cells.emplace_back();
  }
}

void ReadSheet(simdjson::dom::element value, TableSetColumns::Sheet& sheet, TextBuffer& texts) {
  simdjson::dom::object columns;
  if (value.get_object().get(columns) != simdjson::SUCCESS) return;
  sheet.isObject = true;
  for (simdjson::dom::key_value_pair field : columns) {
    std::string_view header = texts.Keep(field.key);
    TableSetColumns::Column& column =
        KeyedSlot(sheet.columns, header, &TableSetColumns::Column::header);
    ReadColumn(field.value, column, texts);
  }
}

}  // namespace

std::optional<TableSetColumns> TableSetColumns::Parse(std::string_view text, std::string& error) {
  // Editors may start a file with the byte order mark, which JSON readers skip.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  simdjson::dom::element root;
  simdjson::error_code parsed = Parser().parse(text.data(), text.size(), true).get(root);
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
  index.texts_ = std::make_unique<char[]>(text.size() + 1);
  TextBuffer texts(index.texts_.get());
  for (simdjson::dom::key_value_pair field : tables) {
    Sheet& sheet = KeyedSlot(index.sheets_, std::string(field.key), &Sheet::name);
    ReadSheet(field.value, sheet, texts);
  }
  return index;
}

TableSetColumns TableSetColumns::FromJson(const nlohmann::ordered_json& tableResult) {
  TableSetColumns index;
  if (!tableResult.is_object()) return index;
  index.hasTables_ = true;
  for (auto sheetIt = tableResult.begin(); sheetIt != tableResult.end(); ++sheetIt) {
    Sheet& sheet = index.sheets_.emplace_back();
    sheet.name = sheetIt.key();
    if (!sheetIt->is_object()) continue;
    sheet.isObject = true;
    for (auto columnIt = sheetIt->begin(); columnIt != sheetIt->end(); ++columnIt) {
      Column& column = sheet.columns.emplace_back();
      column.header = columnIt.key();
      if (!columnIt->is_array()) continue;
      column.isArray = true;
      column.cells.reserve(columnIt->size());
      for (const nlohmann::ordered_json& cell : *columnIt) {
        if (cell.is_string())
          column.cells.emplace_back(cell.get_ref<const std::string&>());
        else
          column.cells.emplace_back();
      }
    }
  }
  return index;
}

const TableSetColumns::Sheet* TableSetColumns::Find(std::string_view name) const {
  const Sheet* found = nullptr;
  for (const Sheet& sheet : sheets_)
    if (sheet.name == name) found = &sheet;
  return found;
}

}  // namespace Tabrel::QX
