// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseUser/UserTierData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseUser {

// Defines the static table of the tier ladder and hands it to the shared row-table templates for
// loading and live reload; Write passes on a single row instead. The key is the tier step counted
// from 0, so step 0 is a real row and not a sign of a missing tier.
bool UserTierData::isLoaded = false;
std::map<UserTierData::Key, std::shared_ptr<UserTierData>> UserTierData::UserTierDataMap;
std::vector<std::shared_ptr<UserTierData>> UserTierData::UserTierDataList;

const std::vector<Tabrel::QX::FieldBinding<UserTierData>>& UserTierData::Fields() {
  // The bindings stand two to a line and are read left to right, then down: idx is first,
  // starlevel second, leader1_idx third. Status1_idx and Status2_idx keep their places although
  // the game does not read them; dropping one would shift the bindings after it.
  static const std::vector<Tabrel::QX::FieldBinding<UserTierData>> fields = {
      Tabrel::QX::Bind(&UserTierData::idx),         Tabrel::QX::Bind(&UserTierData::starlevel),
      Tabrel::QX::Bind(&UserTierData::leader1_idx), Tabrel::QX::Bind(&UserTierData::leader2_idx),
      Tabrel::QX::Bind(&UserTierData::leader3_idx), Tabrel::QX::Bind(&UserTierData::Status1_idx),
      Tabrel::QX::Bind(&UserTierData::value1),      Tabrel::QX::Bind(&UserTierData::Status2_idx),
      Tabrel::QX::Bind(&UserTierData::value2),      Tabrel::QX::Bind(&UserTierData::name_idx),
      Tabrel::QX::Bind(&UserTierData::explain_idx), Tabrel::QX::Bind(&UserTierData::tier_reward),
  };
  return fields;
}

void UserTierData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<UserTierData>(UserTierDataMap, UserTierDataList, isLoaded, forceReload);
}

void UserTierData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<UserTierData>(UserTierDataMap, UserTierDataList, std::move(onLoaded),
                                           updateCurrentData);
}

void UserTierData::Write(const UserTierData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<UserTierData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseUser
