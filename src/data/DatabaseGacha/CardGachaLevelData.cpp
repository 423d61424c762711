// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseGacha/CardGachaLevelData.h"

#include "data/SheetRowTable.h"

namespace DatabaseGacha {

const std::vector<Tabrel::QX::FieldBinding<CardGachaLevelData>>& CardGachaLevelData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<CardGachaLevelData>> fields = {
      Tabrel::QX::Bind(&CardGachaLevelData::idx),
      Tabrel::QX::Bind(&CardGachaLevelData::card_gacha_levelup_count),
      Tabrel::QX::Bind(&CardGachaLevelData::card_gacha_levelup_reward_idx),
      Tabrel::QX::Bind(&CardGachaLevelData::card_gacha_levelup_reward_amount),
  };
  return fields;
}

void CardGachaLevelData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<CardGachaLevelData>(CardGachaLevelDataMap, CardGachaLevelDataList,
                                                 std::move(onLoaded), updateCurrentData);
}

void CardGachaLevelData::Write(const CardGachaLevelData& data,
                               std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<CardGachaLevelData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseGacha
