/*
 * Turns a list of sheets into the text of two C++ sources whose List functions name the sheets'
 * row classes. Generate settles one order through Ordered and hands it to both builders, so a
 * sheet's entry sits at the same index in both lists. Each builder collects lines: the banner, the
 * sorted includes, then the entries that AllTablesEntry or SheetTablesEntry lays out; Join makes
 * one text of them. Nothing is written to disk here: the caller receives file names and texts.
 */
#include "TableRegistryGenerator.h"

#include <algorithm>
#include <map>
#include <set>

#include "CodeLayout.h"
#include "data/AllTables.h"

namespace Tabrel::QX {

namespace {

using sheets::CodeLayout;

const char* kBanner = "// ===== Do not touch this. Auto Generated Code. =====";
const char* kMadeBy =
    "// Made from the workbooks' headers by tools/sheets/TableRegistryGenerator.cpp; change it "
    "there.";

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::string Spaces(size_t n) {
  return std::string(n, ' ');
}

// One braced entry of AllTables, its elements packed as clang-format packs
// them; a lambda that fits no line is opened over three.
std::vector<std::string> AllTablesEntry(const SheetInfo& sheet) {
  std::string x = sheet.sheetFileName + "::" + sheet.sheetName;
  std::vector<std::string> elements = {x + "::kTableSet", x + "::kSheetName", "&" + x + "::Load",
                                       "[] { return " + x + "::isLoaded; }",
                                       "[] { return " + x + "::" + sheet.sheetName +
                                           "List.size(); }"};
  std::vector<std::string> lines;
  // The brace follows 6 spaces, so an element that opens a later line is indented by 7 to stand
  // under the first one; the 7 in the width test below is that indent.
  std::string line = Spaces(6) + "{";
  for (size_t i = 0; i < elements.size(); ++i) {
    const std::string& e = elements[i];
    std::string tail = i + 1 == elements.size() ? "}," : ",";
    if (i == 0) {
      line += e + tail;
    } else if (line.size() + 1 + e.size() + tail.size() <= CodeLayout::kColumnLimit) {
      line += " " + e + tail;
    } else if (7 + e.size() + tail.size() <= CodeLayout::kColumnLimit) {
      lines.push_back(line);
      line = Spaces(7) + e + tail;
    } else {
      lines.push_back(line);
      lines.push_back(Spaces(7) + "[] {");
      std::string body = e.substr(5, e.size() - 7);  // without "[] { " and " }"
      if (9 + body.size() <= CodeLayout::kColumnLimit) {
        lines.push_back(Spaces(9) + body);
      } else {
        // The cut falls just after the last "::" that starts no later than this position, so the
        // qualifier stays above and the member follows four columns deeper.
        size_t cut = body.rfind("::", CodeLayout::kColumnLimit - 9) + 2;
        lines.push_back(Spaces(9) + body.substr(0, cut));
        lines.push_back(Spaces(13) + body.substr(cut));
      }
      // The closing brace becomes the current line, so the next element may still join it if it
      // fits.
      line = Spaces(7) + "}" + tail;
    }
  }
  lines.push_back(line);
  return lines;
}

std::vector<std::string> SheetTablesEntry(const SheetInfo& sheet) {
  std::string x = sheet.sheetFileName + "::" + sheet.sheetName;
  std::string list = "&" + x + "::" + sheet.sheetName + "List";
  std::vector<std::string> lines =
      CodeLayout::Call(6, "Tabrel::QX::SheetEntry<", {x, list}, ">(),");
  // A single line over the limit shows that Call found no break to make. The prefix with its
  // indent is 29 characters long, so the list's qualifier is indented by 29, under the class name,
  // and the list's own name by 33.
  if (lines.size() == 1 && lines[0].size() > CodeLayout::kColumnLimit) {
    // Too long for any packing: break the list's name after its class.
    std::string head = Spaces(6) + "Tabrel::QX::SheetEntry<";
    lines = {head + x + ",", Spaces(head.size()) + "&" + x + "::",
             Spaces(head.size() + 4) + sheet.sheetName + "List>(),"};
  }
  return lines;
}

}  // namespace

// notes may be null, which leaves the first source of the order out; it is kept as a bare pointer
// and must live until Generate has run.
TableRegistryGenerator::TableRegistryGenerator(std::vector<SheetInfo> sheets,
                                               const sheets::RowClassNotes* notes)
    : sheets(std::move(sheets)), notes(notes) {}

std::vector<const SheetInfo*> TableRegistryGenerator::Ordered() const {
  // Names from the notes and the built-in list must have this same "file.sheet" form to match. Two
  // sheets with equal keys leave one entry, the later one. The pointers lead into the member
  // vector, so the result must not outlive this object.
  std::map<std::string, const SheetInfo*> byName;
  for (const SheetInfo& s : sheets) byName[s.sheetFileName + "." + s.sheetName] = &s;
  // The notes' order first; then the order the game was built with, so a code
  // folder without notes keeps the load order; then new sheets by name.
  std::vector<std::string> names;
  if (notes) names = notes->Order();
  // Before "::" the compiler looks only for types and namespaces, so AllTables here is the
  // registry compiled into the tool, not this class's method of that name.
  for (const AllTables::Entry& table : AllTables::List())
    names.push_back(std::string(table.tableSet) + "." + table.sheetName);
  for (const auto& [name, sheet] : byName) names.push_back(name);
  std::vector<const SheetInfo*> order;
  std::set<std::string> placed;
  // The first mention of a name fixes its place, and a name without a sheet is dropped. With notes
  // B.x, built-in A.y, B.x, C.z and sheets A.y, B.x, D.w the result is B.x, A.y, D.w.
  for (const std::string& name : names) {
    auto it = byName.find(name);
    if (it != byName.end() && placed.insert(name).second) order.push_back(it->second);
  }
  return order;
}

std::vector<std::string> TableRegistryGenerator::Includes() const {
  std::vector<std::string> includes;
  for (const SheetInfo& s : sheets)
    includes.push_back("#include \"data/" + s.sheetFileName + "/" + s.sheetName + ".h\"");
  // Sorting makes the include block independent of the load order, so a changed order moves only
  // the entries.
  std::sort(includes.begin(), includes.end());
  return includes;
}

std::string TableRegistryGenerator::AllTables(const std::vector<const SheetInfo*>& order) const {
  std::vector<std::string> lines = {kBanner, kMadeBy, "// clang-format off",
                                    "#include \"data/AllTables.h\"", ""};
  for (const std::string& include : Includes()) lines.push_back(include);
  lines.push_back("");
  lines.push_back("const std::vector<AllTables::Entry>& AllTables::List() {");
  lines.push_back("  static const std::vector<Entry> entries = {");
  for (const SheetInfo* sheet : order)
    for (const std::string& line : AllTablesEntry(*sheet)) lines.push_back(line);
  lines.push_back("  };");
  lines.push_back("  return entries;");
  lines.push_back("}");
  return Join(lines);
}

std::string TableRegistryGenerator::SheetTables(
    const std::vector<const SheetInfo*>& order) const {
  std::vector<std::string> lines = {kBanner, kMadeBy, "// clang-format off",
                                    "#include \"data/SheetTables.h\"", ""};
  for (const std::string& include : Includes()) lines.push_back(include);
  lines.push_back("#include \"data/SheetRowTable.h\"");
  lines.push_back("");
  lines.push_back("const std::vector<SheetTables::Entry>& SheetTables::List() {");
  lines.push_back("  static const std::vector<Entry> entries = {");
  for (const SheetInfo* sheet : order)
    for (const std::string& line : SheetTablesEntry(*sheet)) lines.push_back(line);
  lines.push_back("  };");
  lines.push_back("  return entries;");
  lines.push_back("}");
  lines.push_back("");
  lines.push_back("const SheetTables::Entry* SheetTables::Find(const std::string& sheetName) {");
  lines.push_back("  for (const Entry& entry : List())");
  lines.push_back("    if (sheetName == entry.sheetName) return &entry;");
  lines.push_back("  return nullptr;");
  lines.push_back("}");
  return Join(lines);
}

std::vector<RowClassGenerator::SourceFile> TableRegistryGenerator::Generate() const {
  std::vector<const SheetInfo*> order = Ordered();
  return {{"", "AllTables.cpp", AllTables(order)}, {"", "SheetTables.cpp", SheetTables(order)}};
}

}  // namespace Tabrel::QX
