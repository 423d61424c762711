// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseCard/CardData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseCard {

// Holds the hero card rows in one static map and list, which Load and LoadFromGoogle hand to the
// row templates together with their options. The rows carry ids that lead into other tables, such
// as skill_idx and status_idx, and nothing here checks that those ids exist. Write passes on one
// card row without involving the containers.
bool CardData::isLoaded = false;
std::map<CardData::Key, std::shared_ptr<CardData>> CardData::CardDataMap;
std::vector<std::shared_ptr<CardData>> CardData::CardDataList;

const std::vector<Tabrel::QX::FieldBinding<CardData>>& CardData::Fields() {
  // This order must match the sheet's columns. Many neighbours are plain ints, so a swap such as
  // attribute with grade would compile and go unnoticed. The hold bonus uses two of these columns:
  // a start of 5 and a step of 0.5 give 5 + 9 x 0.5 = 9.5 at card level 10.
  static const std::vector<Tabrel::QX::FieldBinding<CardData>> fields = {
      Tabrel::QX::Bind(&CardData::idx),
      Tabrel::QX::Bind(&CardData::name_string_idx),
      Tabrel::QX::Bind(&CardData::skill_idx),
      Tabrel::QX::Bind(&CardData::nationality),
      Tabrel::QX::Bind(&CardData::attribute),
      Tabrel::QX::Bind(&CardData::grade),
      Tabrel::QX::Bind(&CardData::status_idx),
      Tabrel::QX::Bind(&CardData::own_value_start),
      Tabrel::QX::Bind(&CardData::own_value_levelup),
      Tabrel::QX::Bind(&CardData::character_img_name),
      Tabrel::QX::Bind(&CardData::character_small_img_name),
      Tabrel::QX::Bind(&CardData::stamp_group_idx),
  };
  return fields;
}

void CardData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<CardData>(CardDataMap, CardDataList, isLoaded, forceReload);
}

void CardData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<CardData>(CardDataMap, CardDataList, std::move(onLoaded),
                                       updateCurrentData);
}

void CardData::Write(const CardData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<CardData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseCard
