#include "data/TableSetCache.h"

#include <exception>
#include <map>

#include "data/QuadraCore.h"

namespace Tabrel::QX {
namespace {

std::map<std::string, TableSetCache::Entry>& Entries() {
  static std::map<std::string, TableSetCache::Entry> entries;
  return entries;
}

TableSetCache::Entry ReadEntry(const std::string& tableSet) {
  TableSetCache::Entry entry;
  std::optional<std::string> text;
  try {
    text = QuadraCore::DataReader().ReadData(tableSet, &entry.origin);
  } catch (const std::exception& e) {
    // A reader that treats a missing or unreadable file as an error.
    entry.found = true;
    if (entry.origin.empty()) entry.origin = tableSet + ".json";
    entry.error = std::string("the file cannot be read: ") + e.what();
    return entry;
  }
  if (!text) return entry;
  entry.found = true;
  std::string why;
  entry.table = TableSetColumns::Parse(*text, why);
  if (!entry.table) entry.error = "the file is not valid JSON: " + why;
  return entry;
}

}  // namespace

const TableSetCache::Entry& TableSetCache::Get(const std::string& tableSet) {
  auto it = Entries().find(tableSet);
  if (it != Entries().end()) return it->second;
  return Entries().emplace(tableSet, ReadEntry(tableSet)).first->second;
}

void TableSetCache::Clear() {
  Entries().clear();
}

}  // namespace Tabrel::QX
