/*
 * Serialises the text entries the engine recorded for drawing into JSON lines, and stores them
 * through an atomic file write. Write builds the whole string first, so nothing touches the disk
 * until every entry is converted.
 */
#include "app/DrawnTextsFile.h"

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/ui/DrawnTexts.h"

namespace {

// Boxes to a hundredth of a pixel: stable lines across runs.
double Rounded(float value) {
  // For example, 12.346 becomes 12.35.
  return std::round(static_cast<double>(value) * 100) / 100;
}

}  // namespace

std::string DrawnTextsFile::JsonLines() {
  std::string out;
  for (const engine::DrawnTexts::Entry& entry : engine::DrawnTexts::entries()) {
    // ordered_json keeps the keys in the order written here, where plain json would sort them by
    // name.
    nlohmann::ordered_json line = {{"text", entry.text},
                                   {"x", Rounded(entry.x)},
                                   {"y", Rounded(entry.y)},
                                   {"w", Rounded(entry.w)},
                                   {"h", Rounded(entry.h)},
                                   {"px", entry.px},
                                   {"fit", engine::DrawnTexts::FitName(entry.fit)},
                                   {"player", entry.player}};
    // A text cut inside a character must not stop the whole file.
    out += line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    out += '\n';
  }
  return out;
}

bool DrawnTextsFile::Write(const std::string& path, std::string& error) {
  std::string why;
  if (engine::Files::WriteTextAtomic(path, JsonLines(), &why)) return true;
  error = "could not write the texts to " + path + ": " + why;
  return false;
}

std::string DrawnTextsFile::BesidePicture(const std::string& picturePath) {
  std::filesystem::path path(picturePath);
  // Only the last extension is replaced: "shot.png" gives "shot.texts.jsonl".
  path.replace_extension(".texts.jsonl");
  return path.string();
}
