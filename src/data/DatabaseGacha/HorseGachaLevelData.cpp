// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseGacha/HorseGachaLevelData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseGacha {

// Holds the horse gacha level rows and connects them to the generic sheet code. Load passes the
// map, the list and the loaded flag, while LoadFromGoogle passes the two containers with a
// callback. Both therefore address the same rows that the rest of the program reaches through the
// static members.
bool HorseGachaLevelData::isLoaded = false;
std::map<HorseGachaLevelData::Key, std::shared_ptr<HorseGachaLevelData>>
HorseGachaLevelData::HorseGachaLevelDataMap;
std::vector<std::shared_ptr<HorseGachaLevelData>> HorseGachaLevelData::HorseGachaLevelDataList;

// Being a function-local static, the list is initialised once, at the first call, even if several
// threads arrive together. It is const, so callers share it without changing it.
const std::vector<Tabrel::QX::FieldBinding<HorseGachaLevelData>>& HorseGachaLevelData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<HorseGachaLevelData>> fields = {
      Tabrel::QX::Bind(&HorseGachaLevelData::idx),
      Tabrel::QX::Bind(&HorseGachaLevelData::horse_gacha_levelup_count),
      Tabrel::QX::Bind(&HorseGachaLevelData::horse_gacha_levelup_reward_idx),
      Tabrel::QX::Bind(&HorseGachaLevelData::horse_gacha_levelup_reward_amount),
  };
  return fields;
}

// No check of isLoaded happens here; the flag and forceReload go together to LoadRowTable, which
// has both to decide by.
void HorseGachaLevelData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<HorseGachaLevelData>(HorseGachaLevelDataMap, HorseGachaLevelDataList,
                                                isLoaded, forceReload);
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
