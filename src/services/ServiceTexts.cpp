/*
 * Looks up a text row by id, picks the column for the player's language and turns written line
 * breaks into real ones.
 */
#include "services/ServiceTexts.h"

#include "data/Database/StringData.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Preferences.h"

namespace {

std::string Column(const Database::StringData& row, int language) {
  switch (language) {
    case 22:
      return row.ja;
    case 23:
      return row.ko;
    case 40:
      return row.zhcn;
    case 41:
      return row.zhtw;
    // A language without a case of its own is shown the en column.
    default:
      return row.en;
  }
}

std::string WithLineBreaks(std::string text) {
  // The table writes a break as two characters, a backslash and an n; both are replaced by one
  // newline, and the search goes on after it.
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
    text.replace(at, 2, "\n");
  return text;
}

}  // namespace

std::string ServiceTexts::Get(int textIdx) {
  if (!Database::StringData::isLoaded) Database::StringData::Load();
  auto found = Database::StringData::StringDataMap.find(textIdx);
  if (found == Database::StringData::StringDataMap.end() || !found->second) {
    engine::Log::Error("No text " + std::to_string(textIdx));
    return "";
  }
  int language = engine::Preferences::GetInt("UserLanguage", 0);
  // A preference of 0, also the value when none is stored, means the device decides.
  if (language == 0) language = static_cast<int>(engine::Device::systemLanguage());
  return WithLineBreaks(Column(*found->second, language));
}
