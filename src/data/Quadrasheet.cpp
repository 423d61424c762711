#include "data/Quadrasheet.h"

#include <memory>

#include "data/QuadraCore.h"
#include "data/QuadraFileReader.h"

namespace Tabrel::QX {

void Quadrasheet::Initalize() {
  if (!Init) QuadraCore::Init(std::make_shared<QuadraFileReader>());
  Init = true;
}

}  // namespace Tabrel::QX
