/*
 * Keeps failures in one process-wide list in the order added; All returns a reference to it, so
 * Add or Clear changes what its holder sees.
 */
#include "data/TableLoadErrors.h"

namespace Tabrel::QX {
namespace {

std::vector<TableLoadError>& Errors() {
  static std::vector<TableLoadError> errors;
  return errors;
}

}  // namespace

void TableLoadErrors::Add(TableLoadError error) {
  Errors().push_back(std::move(error));
}
const std::vector<TableLoadError>& TableLoadErrors::All() {
  return Errors();
}
bool TableLoadErrors::Any() {
  return !Errors().empty();
}
void TableLoadErrors::Clear() {
  Errors().clear();
}

}  // namespace Tabrel::QX
