// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGenerator.cpp; change it there.
// clang-format off
#include "DatabasePlain/NameData.h"

#include "PlainRowTable.h"

namespace DatabasePlain {

// Static members need one definition outside the class; these hold the table's only copy of its
// state.
bool NameData::isLoaded = false;
std::map<NameData::Key, std::shared_ptr<NameData>> NameData::NameDataMap;
std::vector<std::shared_ptr<NameData>> NameData::NameDataList;

// Bindings stand in column order, idx first as the key. Bind takes the type from the member
// pointer, so the list column counts is bound like the single values.
const std::vector<Tabrel::QX::FieldBinding<NameData>>& NameData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<NameData>> fields = {
      Tabrel::QX::Bind(&NameData::idx),
      Tabrel::QX::Bind(&NameData::name),
      Tabrel::QX::Bind(&NameData::counts),
  };
  return fields;
}

void NameData::Load(bool forceReload) {
  sheets::LoadPlainRowTable<NameData>(NameDataMap, NameDataList, isLoaded, forceReload);
}

// isLoaded is not passed here, unlike in Load, so this call itself cannot change the flag.
void NameData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  sheets::ReloadPlainRowTable<NameData>(NameDataMap, NameDataList, std::move(onLoaded),
                                        updateCurrentData);
}

void NameData::Write(const NameData& data, std::function<void()> onWriteCallback) {
  sheets::WritePlainRow<NameData>(data, std::move(onWriteCallback));
}

}  // namespace DatabasePlain
