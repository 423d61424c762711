// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseUser/LeaderData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseUser {

// Defines the static table of leader figures and the calls that load, refresh and write it through
// the shared row-table templates. The map gives access to a leader by idx, the id that tier rows
// use to name their three leaders, and the list holds rows in sequence.
bool LeaderData::isLoaded = false;
std::map<LeaderData::Key, std::shared_ptr<LeaderData>> LeaderData::LeaderDataMap;
std::vector<std::shared_ptr<LeaderData>> LeaderData::LeaderDataList;

const std::vector<Tabrel::QX::FieldBinding<LeaderData>>& LeaderData::Fields() {
  // The five skill slots are separate int columns, bound sixth to tenth. Swapping two of them
  // would compile and silently exchange those skill slots, so they must stay in slot order.
  static const std::vector<Tabrel::QX::FieldBinding<LeaderData>> fields = {
      Tabrel::QX::Bind(&LeaderData::idx),
      Tabrel::QX::Bind(&LeaderData::type),
      Tabrel::QX::Bind(&LeaderData::grade),
      Tabrel::QX::Bind(&LeaderData::name),
      Tabrel::QX::Bind(&LeaderData::attribute),
      Tabrel::QX::Bind(&LeaderData::skill1_idx),
      Tabrel::QX::Bind(&LeaderData::skill2_idx),
      Tabrel::QX::Bind(&LeaderData::skill3_idx),
      Tabrel::QX::Bind(&LeaderData::skill4_idx),
      Tabrel::QX::Bind(&LeaderData::skill5_idx),
      Tabrel::QX::Bind(&LeaderData::character_img_name),
      Tabrel::QX::Bind(&LeaderData::character_small_img_name),
  };
  return fields;
}

void LeaderData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<LeaderData>(LeaderDataMap, LeaderDataList, isLoaded, forceReload);
}

void LeaderData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  // onLoaded arrives by value, so this function owns its copy and can move it on.
  Tabrel::QX::ReloadRowTable<LeaderData>(LeaderDataMap, LeaderDataList, std::move(onLoaded),
                                         updateCurrentData);
}

void LeaderData::Write(const LeaderData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<LeaderData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseUser
