// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseStage/StageData.h"

#include "data/SheetRowTable.h"

namespace DatabaseStage {

const std::vector<Tabrel::QX::FieldBinding<StageData>>& StageData::Fields() {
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
  return fields;
}

void StageData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<StageData>(StageDataMap, StageDataList, std::move(onLoaded),
                                        updateCurrentData);
}

void StageData::Write(const StageData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<StageData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseStage
