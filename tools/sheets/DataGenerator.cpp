#include "DataGenerator.h"

#include <stdexcept>

namespace Tabrel::QX {

std::string DataGenerator::Generate() const {
  try {
    return info.ToJson().dump(1) + "\n";
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(info.spreadSheetName + ": " + e.what());
  }
}

}  // namespace Tabrel::QX
