// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseStage/EnemyData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseStage {

// Defines the program-wide storage of the enemy table and the list that binds its columns to
// members, then routes loading, live reload and write-back to the shared row templates. The three
// operations share no local logic, so a change in how rows are read or written belongs in those
// templates.
bool EnemyData::isLoaded = false;
// Do not load this table from a static initializer in another source file: the order of such
// initializers across files is not fixed, so the map and list might not be constructed yet.
std::map<EnemyData::Key, std::shared_ptr<EnemyData>> EnemyData::EnemyDataMap;
std::vector<std::shared_ptr<EnemyData>> EnemyData::EnemyDataList;

const std::vector<Tabrel::QX::FieldBinding<EnemyData>>& EnemyData::Fields() {
  // A function-local static is initialized once even if several threads make the first call
  // together. Renaming a bound member without changing its entry here stops the build, but a new
  // member left out of the list gives no error.
  static const std::vector<Tabrel::QX::FieldBinding<EnemyData>> fields = {
      Tabrel::QX::Bind(&EnemyData::idx),
      Tabrel::QX::Bind(&EnemyData::chapter),
      Tabrel::QX::Bind(&EnemyData::stage),
      Tabrel::QX::Bind(&EnemyData::group_idx),
      Tabrel::QX::Bind(&EnemyData::rank),
      Tabrel::QX::Bind(&EnemyData::name_string_idx),
      Tabrel::QX::Bind(&EnemyData::attribute),
      Tabrel::QX::Bind(&EnemyData::grade),
      Tabrel::QX::Bind(&EnemyData::nationality),
      Tabrel::QX::Bind(&EnemyData::atk),
      Tabrel::QX::Bind(&EnemyData::hp),
      Tabrel::QX::Bind(&EnemyData::spd),
      Tabrel::QX::Bind(&EnemyData::character_img1_name),
      Tabrel::QX::Bind(&EnemyData::character_img2_name),
      Tabrel::QX::Bind(&EnemyData::character_img3_name),
  };
  return fields;
}

void EnemyData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<EnemyData>(EnemyDataMap, EnemyDataList, isLoaded, forceReload);
}

void EnemyData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<EnemyData>(EnemyDataMap, EnemyDataList, std::move(onLoaded),
                                        updateCurrentData);
}

void EnemyData::Write(const EnemyData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<EnemyData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseStage
