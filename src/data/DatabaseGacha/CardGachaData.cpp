// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseGacha/CardGachaData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseGacha {

// Storage for the card gacha rows, plus the forwarding calls that load, reload and write them
// through the shared table helpers. Each row joins a box_idx and an item_idx with an item_rate.
bool CardGachaData::isLoaded = false;
std::map<CardGachaData::Key, std::shared_ptr<CardGachaData>> CardGachaData::CardGachaDataMap;
std::vector<std::shared_ptr<CardGachaData>> CardGachaData::CardGachaDataList;

// Callers get a const reference to one static vector, which lives until the program ends, so they
// can keep the reference without copying.
const std::vector<Tabrel::QX::FieldBinding<CardGachaData>>& CardGachaData::Fields() {
  static const std::vector<Tabrel::QX::FieldBinding<CardGachaData>> fields = {
      Tabrel::QX::Bind(&CardGachaData::idx),
      Tabrel::QX::Bind(&CardGachaData::box_idx),
      Tabrel::QX::Bind(&CardGachaData::item_idx),
      Tabrel::QX::Bind(&CardGachaData::item_rate),
  };
  return fields;
}

void CardGachaData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<CardGachaData>(CardGachaDataMap, CardGachaDataList, isLoaded,
                                          forceReload);
}

// Receives the same two containers as Load, so code holding iterators into them should not assume
// they survive a reload.
void CardGachaData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<CardGachaData>(CardGachaDataMap, CardGachaDataList,
                                            std::move(onLoaded), updateCurrentData);
}

void CardGachaData::Write(const CardGachaData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<CardGachaData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseGacha
