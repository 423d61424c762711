// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseGacha/HorseGachaLevelData.h"

#include "data/SheetRowTable.h"

namespace DatabaseGacha {

const std::vector<Tabrel::QX::FieldBinding<HorseGachaLevelData>>& HorseGachaLevelData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<HorseGachaLevelData>> fields = {
      Tabrel::QX::Bind(&HorseGachaLevelData::idx),
      Tabrel::QX::Bind(&HorseGachaLevelData::horse_gacha_levelup_count),
      Tabrel::QX::Bind(&HorseGachaLevelData::horse_gacha_levelup_reward_idx),
      Tabrel::QX::Bind(&HorseGachaLevelData::horse_gacha_levelup_reward_amount),
  };
  return fields;
}

void HorseGachaLevelData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded,
                                         bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<HorseGachaLevelData>(HorseGachaLevelDataMap, HorseGachaLevelDataList,
                                                  std::move(onLoaded), updateCurrentData);
}

void HorseGachaLevelData::Write(const HorseGachaLevelData& data,
                                std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<HorseGachaLevelData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseGacha
