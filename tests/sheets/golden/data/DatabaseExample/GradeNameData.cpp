// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseExample/GradeNameData.h"

#include "data/SheetRowTable.h"

namespace DatabaseExample {

const std::vector<Tabrel::QX::FieldBinding<GradeNameData>>& GradeNameData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<GradeNameData>> fields = {
      Tabrel::QX::Bind(&GradeNameData::idx),
      Tabrel::QX::BindEnum(&GradeNameData::grade, "E_Grade"),
      Tabrel::QX::Bind(&GradeNameData::name),
      Tabrel::QX::Bind(&GradeNameData::rewards),
  };
  return fields;
}

void GradeNameData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<GradeNameData>(GradeNameDataMap, GradeNameDataList,
                                            std::move(onLoaded), updateCurrentData);
}

void GradeNameData::Write(const GradeNameData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<GradeNameData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseExample
