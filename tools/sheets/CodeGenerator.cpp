/*
 * Describes the plain flavour of the row-class generator as a Variant of include, load, reload and
 * write names, and passes it to the base class constructor, adding no other behaviour.
 */
#include "CodeGenerator.h"

namespace Tabrel::QX {

namespace {

RowClassGenerator::Variant Plain() {
  RowClassGenerator::Variant variant;
  variant.madeBy = "tools/sheets/CodeGenerator.cpp";
  variant.sourceIncludes = {"PlainRowTable.h"};
  variant.load = "sheets::LoadPlainRowTable";
  variant.reload = "sheets::ReloadPlainRowTable";
  variant.write = "sheets::WritePlainRow";
  return variant;
}

}  // namespace

CodeGenerator::CodeGenerator(SheetInfo info, const sheets::RowClassNotes* notes)
    : RowClassGenerator(std::move(info), notes, Plain()) {}

}  // namespace Tabrel::QX
