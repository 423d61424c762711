/*
 * Describes the game's flavour of the row-class generator as a Variant and passes it to the base
 * class constructor, which receives all that sets this class apart.
 */
#include "CodeGeneratorHostEngine.h"

namespace Tabrel::QX {

namespace {

RowClassGenerator::Variant HostEngine() {
  RowClassGenerator::Variant variant;
  variant.madeBy = "tools/sheets/CodeGeneratorHostEngine.cpp";
  // The plain variant leaves this field, logUnknownTypes and ownHeader at their defaults.
  variant.enumerations = true;
  variant.logUnknownTypes = true;
  variant.ownHeader = "data/";
  variant.sourceIncludes = {"data/RowTable.h", "data/SheetRowTable.h"};
  variant.load = "Tabrel::QX::LoadRowTable";
  variant.reload = "Tabrel::QX::ReloadRowTable";
  variant.write = "Tabrel::QX::WriteRow";
  return variant;
}

}  // namespace

CodeGeneratorHostEngine::CodeGeneratorHostEngine(SheetInfo info, const sheets::RowClassNotes* notes)
    : RowClassGenerator(std::move(info), notes, HostEngine()) {}

}  // namespace Tabrel::QX
