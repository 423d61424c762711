#include "data/Quadrasheet.h"

#include <memory>

#include "data/QuadraCore.h"
#include "data/QuadraFileReader.h"

namespace Tabrel::QX {
namespace {

IQXRequester*& Installed() {
  static IQXRequester* requester = nullptr;
  return requester;
}

}  // namespace

void Quadrasheet::Initalize() {
  if (!Init) QuadraCore::Init(std::make_shared<QuadraFileReader>());
  Init = true;
}

IQXRequester* Quadrasheet::Requester() {
  return Installed();
}

void Quadrasheet::SetRequester(IQXRequester* requester) {
  Installed() = requester;
}

}  // namespace Tabrel::QX
