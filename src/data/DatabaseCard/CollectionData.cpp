// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseCard/CollectionData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseCard {

// Keeps the card relationships in one static map and list, which Load and LoadFromGoogle pass to
// the row templates. Each row carries its own list of member cards, so a relationship needs no
// separate membership table. Write sends out one row, members included.
bool CollectionData::isLoaded = false;
std::map<CollectionData::Key, std::shared_ptr<CollectionData>> CollectionData::CollectionDataMap;
std::vector<std::shared_ptr<CollectionData>> CollectionData::CollectionDataList;

const std::vector<Tabrel::QX::FieldBinding<CollectionData>>& CollectionData::Fields() {
  // card_idx is a std::vector<int> bound as a single column beside plain int, float and text
  // members, so one row can name several cards. The two buff values work together: a start of 2
  // and an increase of 0.5 give 2 + 4 x 0.5 = 4 at level 4.
  static const std::vector<Tabrel::QX::FieldBinding<CollectionData>> fields = {
      Tabrel::QX::Bind(&CollectionData::idx),
      Tabrel::QX::Bind(&CollectionData::name_string_idx),
      Tabrel::QX::Bind(&CollectionData::card_idx),
      Tabrel::QX::Bind(&CollectionData::buff_idx),
      Tabrel::QX::Bind(&CollectionData::buff_start_value),
      Tabrel::QX::Bind(&CollectionData::buff_increase_value),
  };
  return fields;
}

void CollectionData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<CollectionData>(CollectionDataMap, CollectionDataList, isLoaded,
                                           forceReload);
}

void CollectionData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<CollectionData>(CollectionDataMap, CollectionDataList,
                                             std::move(onLoaded), updateCurrentData);
}

void CollectionData::Write(const CollectionData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<CollectionData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseCard
