// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseGacha/HorseGachaData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseGacha {

// Keeps one process-wide set of horse draw rows, held by shared pointers in a map by key and in a
// list, and describes their columns for the shared table templates. The actual loading, reloading
// and writing are done by those templates. The functions here only supply the row type, the
// containers and the caller's arguments.
bool HorseGachaData::isLoaded = false;
std::map<HorseGachaData::Key, std::shared_ptr<HorseGachaData>> HorseGachaData::HorseGachaDataMap;
std::vector<std::shared_ptr<HorseGachaData>> HorseGachaData::HorseGachaDataList;

// A member takes part in the column list only through a Bind entry, so a new column needs one here
// as well as its member.
const std::vector<Tabrel::QX::FieldBinding<HorseGachaData>>& HorseGachaData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<HorseGachaData>> fields = {
      Tabrel::QX::Bind(&HorseGachaData::idx),
      Tabrel::QX::Bind(&HorseGachaData::box_idx),
      Tabrel::QX::Bind(&HorseGachaData::item_idx),
      Tabrel::QX::Bind(&HorseGachaData::item_rate),
  };
  return fields;
}

void HorseGachaData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<HorseGachaData>(HorseGachaDataMap, HorseGachaDataList, isLoaded,
                                           forceReload);
}

void HorseGachaData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<HorseGachaData>(HorseGachaDataMap, HorseGachaDataList,
                                             std::move(onLoaded), updateCurrentData);
}

// The callback is moved on, so its captured state is not copied a second time.
void HorseGachaData::Write(const HorseGachaData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<HorseGachaData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseGacha
