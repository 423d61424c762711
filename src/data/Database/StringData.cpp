// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/Database/StringData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace Database {

// Stores the localised texts as one static table, reachable by text id through the map or in
// sequence through the list. Load and LoadFromGoogle both target these containers, and Write sends
// out one row given by the caller. Fields ties the id and the language texts to their columns.
bool StringData::isLoaded = false;
std::map<StringData::Key, std::shared_ptr<StringData>> StringData::StringDataMap;
std::vector<std::shared_ptr<StringData>> StringData::StringDataList;

const std::vector<Tabrel::QX::FieldBinding<StringData>>& StringData::Fields() {
  // Read across, then down: idx, ko, en, zhcn, zhtw, ja. Apart from the key these are all strings,
  // so two swapped entries would still compile and would show one language's text under another.
  static const std::vector<Tabrel::QX::FieldBinding<StringData>> fields = {
      Tabrel::QX::Bind(&StringData::idx),  Tabrel::QX::Bind(&StringData::ko),
      Tabrel::QX::Bind(&StringData::en),   Tabrel::QX::Bind(&StringData::zhcn),
      Tabrel::QX::Bind(&StringData::zhtw), Tabrel::QX::Bind(&StringData::ja),
  };
  return fields;
}

void StringData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<StringData>(StringDataMap, StringDataList, isLoaded, forceReload);
}

void StringData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<StringData>(StringDataMap, StringDataList, std::move(onLoaded),
                                         updateCurrentData);
}

void StringData::Write(const StringData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<StringData>(data, std::move(onWriteCallback));
}

}  // namespace Database
