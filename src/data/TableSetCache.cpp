#include "data/TableSetCache.h"

#include <map>

#include "base/JsonDepth.h"
#include "data/QuadraCore.h"

namespace Tabrel::QX {
namespace {

std::map<std::string, TableSetCache::Entry>& Entries() {
  static std::map<std::string, TableSetCache::Entry> entries;
  return entries;
}

}  // namespace

const TableSetCache::Entry& TableSetCache::Get(const std::string& tableSet) {
  auto it = Entries().find(tableSet);
  if (it != Entries().end()) return it->second;
  Entry entry;
  std::optional<std::string> text = QuadraCore::DataReader().ReadData(tableSet, &entry.origin);
  if (text) {
    entry.found = true;
    // A text nested deeper than any table would overflow the parser's stack.
    if (!base::JsonDepth::Within(*text)) {
      entry.parseError = base::JsonDepth::Refusal();
      return Entries().emplace(tableSet, std::move(entry)).first->second;
    }
    try {
      entry.table = GetTableResult::FromJson(nlohmann::ordered_json::parse(*text));
    } catch (const nlohmann::json::exception& e) {
      entry.parseError = e.what();
    }
  }
  return Entries().emplace(tableSet, std::move(entry)).first->second;
}

void TableSetCache::Clear() {
  Entries().clear();
}

}  // namespace Tabrel::QX
