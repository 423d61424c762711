// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseStage/RaidData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseStage {

// Stores the raid boss rows and connects them to the shared row-table templates. Load passes both
// containers together with isLoaded and the force flag, while LoadFromGoogle passes the containers
// and a callback but not isLoaded. Write hands over a single row and names neither container.
bool RaidData::isLoaded = false;
std::map<RaidData::Key, std::shared_ptr<RaidData>> RaidData::RaidDataMap;
std::vector<std::shared_ptr<RaidData>> RaidData::RaidDataList;

const std::vector<Tabrel::QX::FieldBinding<RaidData>>& RaidData::Fields() {
  // Members of type int, float and std::string share this one vector, so the result of each Bind
  // must convert to FieldBinding<RaidData>, whatever the member's type.
  static const std::vector<Tabrel::QX::FieldBinding<RaidData>> fields = {
      Tabrel::QX::Bind(&RaidData::idx),
      Tabrel::QX::Bind(&RaidData::name_string_idx),
      Tabrel::QX::Bind(&RaidData::name_sub_string_idx),
      Tabrel::QX::Bind(&RaidData::appear_day),
      Tabrel::QX::Bind(&RaidData::attribute),
      Tabrel::QX::Bind(&RaidData::base_atk),
      Tabrel::QX::Bind(&RaidData::atk_increase),
      Tabrel::QX::Bind(&RaidData::atk_spd),
      Tabrel::QX::Bind(&RaidData::skill_idx),
      Tabrel::QX::Bind(&RaidData::skill_increase),
      Tabrel::QX::Bind(&RaidData::character_img_name),
  };
  return fields;
}

void RaidData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<RaidData>(RaidDataMap, RaidDataList, isLoaded, forceReload);
}

void RaidData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  // onLoaded is a by-value parameter that is moved on, so it must not be used after this call.
  Tabrel::QX::ReloadRowTable<RaidData>(RaidDataMap, RaidDataList, std::move(onLoaded),
                                       updateCurrentData);
}

void RaidData::Write(const RaidData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<RaidData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseStage
