// ===== Do not touch this. Auto Generated Code. =====
// Made from the workbook's headers by tools/sheets/CodeGeneratorHostEngine.cpp; change it there.
// clang-format off
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"
#include "data/RowReload.h"

namespace DatabaseStage {

// One chapter of the stage road: its names, its battle background and its comic pages.
class ChapterData {
 public:
  // Columns, in column order; the first is the key.
  int idx = 0;  // chapter number
  int name_string_idx = 0;
  int name_sub_string_idx = 0;             // text id of the subtitle; 0 = none
  int map_number = 0;                      // battle background number of the chapter's stages
  std::string character_img_name;          // face sprite on the chapter button
  std::vector<std::string> start_webtoon;  // comic pages shown in order when the chapter begins
  std::vector<std::string> end_webtoon;    // comic pages shown when the chapter ends
  int bgcolor = 0;                         // background of the comic pages: 0 black, else white

  static constexpr const char* kTableSet = "DatabaseStage";
  static constexpr const char* kSheetName = "ChapterData";
  static constexpr const char* spreadSheetID = "1PD2phaa70dnwWfzc5D2HBHHkmIX9jisI-2ozDGQueQw";
  static constexpr const char* sheetID = "727580450";
  using Key = int;
  using OnLoadedFromGoogleSheets = Tabrel::QX::OnLoadedFromGoogleSheets<Key, ChapterData>;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<ChapterData>> ChapterDataMap;
  static std::vector<std::shared_ptr<ChapterData>> ChapterDataList;

  static const std::vector<Tabrel::QX::FieldBinding<ChapterData>>& Fields();
  static void Load(bool forceReload = false);
  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).
  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = false);
  static void Write(const ChapterData& data, std::function<void()> onWriteCallback = nullptr);
};

}  // namespace DatabaseStage
