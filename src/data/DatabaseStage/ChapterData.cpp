// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#include "data/DatabaseStage/ChapterData.h"

#include "data/RowTable.h"
#include "data/SheetRowTable.h"

namespace DatabaseStage {

// Holds the chapter rows of the stage road in shared static containers and connects them to the
// row templates for loading, live reload and write-back.
bool ChapterData::isLoaded = false;
// A std::map walks its keys in ascending order, so going through it visits chapters by number
// whatever order the rows were inserted in.
std::map<ChapterData::Key, std::shared_ptr<ChapterData>> ChapterData::ChapterDataMap;
std::vector<std::shared_ptr<ChapterData>> ChapterData::ChapterDataList;

const std::vector<Tabrel::QX::FieldBinding<ChapterData>>& ChapterData::Fields() {
  // The two webtoon columns are lists of page names whose order is the order of display, so keep
  // it when editing a row. A name_sub_string_idx of 0 means no subtitle and must not be looked up
  // as a text id.
  static const std::vector<Tabrel::QX::FieldBinding<ChapterData>> fields = {
      Tabrel::QX::Bind(&ChapterData::idx),
      Tabrel::QX::Bind(&ChapterData::name_string_idx),
      Tabrel::QX::Bind(&ChapterData::name_sub_string_idx),
      Tabrel::QX::Bind(&ChapterData::map_number),
      Tabrel::QX::Bind(&ChapterData::character_img_name),
      Tabrel::QX::Bind(&ChapterData::start_webtoon),
      Tabrel::QX::Bind(&ChapterData::end_webtoon),
      Tabrel::QX::Bind(&ChapterData::bgcolor),
  };
  return fields;
}

void ChapterData::Load(bool forceReload) {
  Tabrel::QX::LoadRowTable<ChapterData>(ChapterDataMap, ChapterDataList, isLoaded, forceReload);
}

void ChapterData::LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData) {
  Tabrel::QX::ReloadRowTable<ChapterData>(ChapterDataMap, ChapterDataList, std::move(onLoaded),
                                          updateCurrentData);
}

void ChapterData::Write(const ChapterData& data, std::function<void()> onWriteCallback) {
  Tabrel::QX::WriteRow<ChapterData>(data, std::move(onWriteCallback));
}

}  // namespace DatabaseStage
