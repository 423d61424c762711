// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseTraining/StampData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseTraining {

// Defines the static table of stamp boxes, which Load and LoadFromGoogle hand to the shared
// templates, and the ordered column bindings of one box.
bool StampData::isLoaded = false;
// The key is managed_idx, which combines slot and position: box 3 of slot 2 is 2 x 6 + 3 = 15. A
// std::map holds one row per key and iterates in ascending key order, so boxes of one slot come
// out together.
std::map<StampData::Key, std::shared_ptr<StampData>> StampData::StampDataMap;
std::vector<std::shared_ptr<StampData>> StampData::StampDataList;

const std::vector<Tabrel::QX::FieldBinding<StampData>>& StampData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<StampData>> fields = {
      Tabrel::QX::Bind(&StampData::managed_idx),
      Tabrel::QX::Bind(&StampData::stamp_idx),
      Tabrel::QX::Bind(&StampData::status_slot),
      Tabrel::QX::Bind(&StampData::usertier_condition),
      Tabrel::QX::Bind(&StampData::stamp_group_idx),
  };
  return fields;
}

void StampData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<StampData>(StampDataMap, StampDataList, isLoaded, forceReload);
}

void StampData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<StampData>(StampDataMap, StampDataList, std::move(onLoaded),
                                        updateCurrentData);
}

void StampData::Write(const StampData& data, std::function<void()> onWriteCallback) {
  // The callback defaults to nullptr, so an empty std::function may be passed on here.
  Tabrel::QX::WriteRow<StampData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseTraining
