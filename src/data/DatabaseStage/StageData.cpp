// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseStage/StageData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseStage {

// Ties the stage rows to the shared row-table templates: the static map and list are the storage,
// Fields() names the members that stand for columns, and the other methods forward to one template
// call each.
bool StageData::isLoaded = false;
std::map<StageData::Key, std::shared_ptr<StageData>> StageData::StageDataMap;
std::vector<std::shared_ptr<StageData>> StageData::StageDataList;

const std::vector<Tabrel::QX::FieldBinding<StageData>>& StageData::Fields() {
  // A new column needs a member in the header and an entry here at the same position; a member
  // without an entry is absent from the list that Fields() returns.
  static const std::vector<Tabrel::QX::FieldBinding<StageData>> fields = {
      Tabrel::QX::Bind(&StageData::idx),
      Tabrel::QX::Bind(&StageData::chapter),
      Tabrel::QX::Bind(&StageData::stage),
      Tabrel::QX::Bind(&StageData::group_idx),
      Tabrel::QX::Bind(&StageData::normal_enemy_count),
      Tabrel::QX::Bind(&StageData::enemy_wave_count),
      Tabrel::QX::Bind(&StageData::boss_enemy_count),
      Tabrel::QX::Bind(&StageData::gold_drop_min),
      Tabrel::QX::Bind(&StageData::gold_drop_max),
      Tabrel::QX::Bind(&StageData::exp_drop),
      Tabrel::QX::Bind(&StageData::item_drop_idx),
      Tabrel::QX::Bind(&StageData::first_clear_reward),
      Tabrel::QX::Bind(&StageData::sweep_count),
      Tabrel::QX::Bind(&StageData::afk_gold_amount),
      Tabrel::QX::Bind(&StageData::afk_exp_amount),
  };
  // The list is a function-local static, so the returned reference outlives the call and callers
  // share one list.
  return fields;
}

void StageData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<StageData>(StageDataMap, StageDataList, isLoaded, forceReload);
}

void StageData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<StageData>(StageDataMap, StageDataList, std::move(onLoaded),
                                        updateCurrentData);
}

void StageData::Write(const StageData& data, std::function<void()> onWriteCallback) {
  // An omitted callback arrives as an empty std::function and is passed on as such.
  Tabrel::QX::WriteRow<StageData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseStage
