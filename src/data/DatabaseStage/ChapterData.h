#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FieldBinding.h"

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
  using Key = int;
  static bool isLoaded;
  static std::map<Key, std::shared_ptr<ChapterData>> ChapterDataMap;
  static std::vector<std::shared_ptr<ChapterData>> ChapterDataList;

  static const std::vector<Tabrel::QX::FieldBinding<ChapterData>>& Fields();
  static void Load(bool forceReload = false);
};

}  // namespace DatabaseStage
