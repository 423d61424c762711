#include "data/QuadraFileReader.h"

#include <filesystem>

#include "data/QXSettingObject.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace Tabrel::QX {

std::optional<std::string> QuadraFileReader::ReadData(const std::string& name,
                                                      std::string* origin) {
  return RuntimeAssetLoad(name, origin);
}

std::optional<std::string> QuadraFileReader::RuntimeAssetLoad(const std::string& name,
                                                              std::string* origin) {
  namespace fs = std::filesystem;
  fs::path folder =
      engine::Files::PersistentDataPath() / QXSettingObject::LoadAsset().RuntimeDataPath;
  std::error_code ec;
  fs::create_directories(folder, ec);  // a folder we cannot create just has no overrides
  fs::path file = folder / (name + ".json");
  if (fs::is_regular_file(file, ec)) {
    if (std::optional<std::string> text = engine::Files::ReadText(file)) {
      engine::Log::Info("load from " + file.string());
      if (origin) *origin = file.string();
      return text;
    }
  }
  if (origin) *origin = name + ".json";
  return EditorAssetLoad(name);
}

std::optional<std::string> QuadraFileReader::EditorAssetLoad(const std::string& name) {
  return engine::Files::ReadResourceText("QXS.Data/" + name);
}

}  // namespace Tabrel::QX
