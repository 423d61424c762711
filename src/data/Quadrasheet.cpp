#include "data/Quadrasheet.h"

#include <memory>

#include "data/AllTables.h"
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

void Quadrasheet::LoadAllData() {
  LoadByNamespaceContains("");
}

void Quadrasheet::LoadByNamespaceContains(const std::string& text) {
  Initalize();
  for (const AllTables::Entry& table : AllTables::List())
    if (std::string(table.tableSet).find(text) != std::string::npos) table.load(false);
}

IQXRequester* Quadrasheet::Requester() {
  return Installed();
}

void Quadrasheet::SetRequester(IQXRequester* requester) {
  Installed() = requester;
}

}  // namespace Tabrel::QX
