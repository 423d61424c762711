// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseExample/GradeNameData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseExample {

// One table for the whole program: Load hands all three to the row loader, while LoadFromGoogle
// passes the map and the list but not isLoaded.
bool GradeNameData::isLoaded = false;
std::map<GradeNameData::Key, std::shared_ptr<GradeNameData>> GradeNameData::GradeNameDataMap;
std::vector<std::shared_ptr<GradeNameData>> GradeNameData::GradeNameDataList;

// The order here is the column order and has to match the sheet. The list is built at the first
// call and then shared, so the returned reference stays valid. The enum needs its type name as
// text, because C++ cannot get it from the member pointer.
const std::vector<Tabrel::QX::FieldBinding<GradeNameData>>& GradeNameData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<GradeNameData>> fields = {
      Tabrel::QX::Bind(&GradeNameData::idx),
      Tabrel::QX::BindEnum(&GradeNameData::grade, "E_Grade"),
      Tabrel::QX::Bind(&GradeNameData::name),
      Tabrel::QX::Bind(&GradeNameData::rewards),
  };
  return fields;
}

void GradeNameData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<GradeNameData>(GradeNameDataMap, GradeNameDataList, isLoaded,
                                          forceReload);
}

// The callback is taken by value and moved on, which spares a copy.
void GradeNameData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<GradeNameData>(GradeNameDataMap, GradeNameDataList,
                                            std::move(onLoaded), updateCurrentData);
}

void GradeNameData::Write(const GradeNameData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<GradeNameData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseExample
