/*
 * Builds the header and source text of a C++ row class from the headers of one sheet. Generate
 * first runs Columns, which checks names, types and ids and throws at a problem, so no files come
 * back for a sheet that fails. Header and Source then lay out the same column list, which carries
 * each field's type, initializer, include, binding and note. The variant supplies what differs
 * between kinds of row class: whether enumerations are allowed, the includes of the source, and
 * the load, reload and write functions it calls. Validate runs the checks alone.
 */
#include "RowClassGenerator.h"

#include <map>
#include <set>
#include <stdexcept>

#include "CodeLayout.h"
#include "CodeNames.h"
#include "data/TypeMap.h"
#include "engine/Log.h"

namespace Tabrel::QX {

namespace {

using sheets::CodeLayout;

// The C++ spelling of each codec's value type, and whether it can key a map.
struct Spelling {
  // Written as it stands into the field declaration, and for the first column into the Key alias
  // too.
  const char* type;
  // Pasted straight after the field name, so its leading blank matters: "id" and " = 0" give "id =
  // 0". Empty means that no initializer is written.
  const char* init;
  bool key;
};

// Looked up by the codec's name, not by the sheet's type text, so type texts that share a codec
// share a spelling. A codec without an entry here is refused by Columns like an unknown type text,
// so a new codec needs a line in this table.
const std::map<std::string, Spelling>& Spellings() {
  static const std::map<std::string, Spelling> spellings = {
      {"IntType", {"int", " = 0", true}},
      {"LongType", {"int64_t", " = 0", true}},
      {"ShortType", {"int16_t", " = 0", true}},
      {"UIntType", {"uint32_t", " = 0", true}},
      {"ULongType", {"uint64_t", " = 0", true}},
      {"UShortType", {"uint16_t", " = 0", true}},
      {"ByteType", {"uint8_t", " = 0", true}},
      {"FloatType", {"float", " = 0", false}},
      {"DoubleType", {"double", " = 0", false}},
      {"DecimalType", {"Tabrel::QX::Decimal", "", false}},
      {"BigIntegerType", {"BigInteger", "", false}},
      {"CharType", {"char16_t", " = 0", true}},
      {"StringType", {"std::string", "", true}},
      {"ByteArrayType", {"Tabrel::QX::ByteArray", "", false}},
      {"IntListType", {"std::vector<int>", "", false}},
      {"LongListType", {"std::vector<int64_t>", "", false}},
      {"FloatListType", {"std::vector<float>", "", false}},
      {"DoubleListType", {"std::vector<double>", "", false}},
      {"CharListType", {"std::vector<char16_t>", "", false}},
      {"StringListType", {"std::vector<std::string>", "", false}},
      {"InventoryItemInfoType", {"std::optional<InventoryItemInfo>", "", false}},
      {"InventoryItemInfoListType", {"std::vector<std::optional<InventoryItemInfo>>", "", false}},
      {"IntTupleX2Type", {"Tabrel::QX::IntPair", "", false}},
      {"Vector2Type", {"engine::Vec2", "", false}},
      {"Vector3Type", {"engine::Vec3", "", false}},
      {"QuaternionType", {"Tabrel::QX::Quaternion", "", false}},
  };
  return spellings;
}

// "Enum<E_Grade>" (blanks and all) gives E_Grade.
std::string EnumName(const std::string& type) {
  // Drops the brackets and blanks first, which leaves "EnumE_Grade", and then cuts the four
  // letters of "Enum". A text with four characters or fewer left gives an empty name.
  std::string name;
  for (char c : type)
    if (c != '<' && c != '>' && c != ' ') name += c;
  return name.size() > 4 ? name.substr(4) : "";
}

// Each line gets a line break, the last one too, so the text ends with one and an empty entry
// becomes a blank line.
std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

void Add(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

const char* kBanner = "// ===== Do not touch this. Auto Generated Code. =====";

}  // namespace

// notes may be null; Columns and Header test it before use, and the class is then written without
// comments from it.
RowClassGenerator::RowClassGenerator(SheetInfo info, const sheets::RowClassNotes* notes,
                                     Variant variant)
    : info(std::move(info)), notes(notes), variant(std::move(variant)) {}

std::string RowClassGenerator::MadeBy() const {
  return "// Made from the workbook's headers by " + variant.madeBy + "; change it there.";
}

// column counts from zero but is shown from one: column 0 of sheet Item in workbook Items, named
// id, gives "Items, sheet Item, column 1 (id)". An index beyond the field names leaves the column
// part out.
std::string RowClassGenerator::Where(size_t column) const {
  std::string where = info.sheetFileName + ", sheet " + info.sheetName;
  if (column < info.sheetVariableNames.size())
    where += ", column " + std::to_string(column + 1) + " (" + info.sheetVariableNames[column] + ")";
  return where;
}

// The column list is thrown away; an exception is the only sign of a bad sheet.
void RowClassGenerator::Validate() const {
  Columns();
}

// Makes the column list that Header and Source rely on without checking again. The checks on the
// whole sheet come first, then the columns from left to right, then the two ids.
std::vector<RowClassGenerator::Column> RowClassGenerator::Columns() const {
  std::string at = info.sheetFileName + ", sheet " + info.sheetName;
  sheets::CodeNames::Require(info.sheetFileName, at + ": the workbook (namespace) name");
  sheets::CodeNames::Require(info.sheetName, at + ": the sheet (class) name");
  if (info.sheetTypes.empty()) throw std::runtime_error(at + ": the sheet has no columns");
  // The loop below uses one index for all three lists, so they must be equally long: three type
  // texts with two field names stop here.
  if (info.sheetTypes.size() != info.sheetVariableNames.size() ||
      info.sheetTypes.size() != info.isEnumChecks.size()) {
    throw std::runtime_error(at + ": the sheet has " + std::to_string(info.sheetTypes.size()) +
                             " type texts for " + std::to_string(info.sheetVariableNames.size()) +
                             " field names");
  }
  const std::string& cls = info.sheetName;
  // Names the class declares itself.
  std::set<std::string> taken = {cls,      cls + "Map",      cls + "List",  "kTableSet",
                                 "kSheetName", "spreadSheetID", "sheetID", "Key",
                                 "OnLoadedFromGoogleSheets", "isLoaded", "Fields", "Load",
                                 "LoadFromGoogle", "Write"};
  // Runs before the loop makes its first lookup in EnumMap or Find.
  TypeMap::Init();
  std::vector<Column> columns;
  for (size_t j = 0; j < info.sheetTypes.size(); ++j) {
    Column column;
    column.name = info.sheetVariableNames[j];
    sheets::CodeNames::Require(column.name, Where(j) + ": the field name");
    // insert reports false for a name already in the set, so one test catches both a repeated
    // column and a clash with the class's own members. In sheet Item, a column named ItemMap or a
    // second id is refused.
    if (!taken.insert(column.name).second) {
      throw std::runtime_error(Where(j) + ": the field name \"" + column.name +
                               "\" is taken by another field or by the class itself");
    }
    const std::string& type = info.sheetTypes[j];
    // Left without its closing bracket, because an enumeration replaces it with a longer form; the
    // end of the loop closes either one.
    std::string binding = "Tabrel::QX::Bind(&" + cls + "::" + column.name;
    if (info.isEnumChecks[j] && !variant.enumerations) {
      throw std::runtime_error(Where(j) + ": the type text \"" + type +
                               "\" is an enumeration, which only the game's row classes read");
    }
    if (info.isEnumChecks[j]) {
      std::string name = EnumName(type);
      auto it = TypeMap::EnumMap().find(name);
      if (it == TypeMap::EnumMap().end()) {
        throw std::runtime_error(Where(j) + ": the type text \"" + type +
                                 "\" names no enumeration of the codec registry");
      }
      // With namespace "game", E_Grade is spelled "game::E_Grade"; with an empty namespace the
      // bare name is used.
      column.type = it->second.NameSpace.empty() ? name : it->second.NameSpace + "::" + name;
      // Empty braces start an enumeration at zero, without needing the name of one of its values.
      column.init = "{}";
      column.include = it->second.Header;
      // For field grade of class Item this ends up as Tabrel::QX::BindEnum(&Item::grade,
      // "E_Grade"), with the enumeration's name passed as text.
      binding = "Tabrel::QX::BindEnum(&" + cls + "::" + column.name + ", \"" + name + "\"";
      if (j == 0) throw std::runtime_error(Where(j) + ": an enumeration cannot be the key");
    } else {
      const IType* codec = TypeMap::Find(type);
      // A type text without a codec and a codec without a spelling both end as end(), so the one
      // test below covers them.
      auto spelling = codec ? Spellings().find(codec->name) : Spellings().end();
      if (spelling == Spellings().end()) {
        if (variant.logUnknownTypes) engine::Log::Error(type);
        throw std::runtime_error(Where(j) + ": the type text \"" + type +
                                 "\" is outside the codec registry");
      }
      // The first column keys the map. An IntType column passes, while a FloatType one is refused
      // here although it is fine in a later column.
      if (j == 0 && !spelling->second.key) {
        throw std::runtime_error(Where(j) + ": a " + type +
                                 " column cannot be the key; use a whole number or a text");
      }
      column.type = spelling->second.type;
      column.init = spelling->second.init;
    }
    // Adds the closing bracket and the comma of the list, so id of class Item becomes
    // "Tabrel::QX::Bind(&Item::id),".
    column.binding = binding + "),";
    if (notes) column.note = notes->Field(info.sheetFileName, cls, column.name);
    columns.push_back(std::move(column));
  }
  // Header puts both ids between quotes in the generated code. Allowing only letters, digits, "-"
  // and "_" keeps out quotes and backslashes, which would end or change the literal. An empty id
  // passes.
  for (const std::string& id : {info.spreadSheetID, info.sheetID}) {
    for (char c : id) {
      bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '-' || c == '_';
      if (!plain) throw std::runtime_error(at + ": the id \"" + id + "\" is not a plain id");
    }
  }
  return columns;
}

std::vector<RowClassGenerator::SourceFile> RowClassGenerator::Generate() const {
  // Both files are made from this one list, so declarations and bindings agree in names and order.
  std::vector<Column> columns = Columns();
  std::string folder = info.sheetFileName;
  // Workbook Items with sheet Item gives Item.h and Item.cpp, both in folder Items.
  return {{folder, info.sheetName + ".h", Header(columns)},
          {folder, info.sheetName + ".cpp", Source(columns)}};
}

std::string RowClassGenerator::Header(const std::vector<Column>& columns) const {
  const std::string& ns = info.sheetFileName;
  const std::string& cls = info.sheetName;
  std::vector<std::string> lines = {kBanner, MadeBy(), "// clang-format off", "#pragma once", ""};
  Add(lines, {"#include <functional>", "#include <map>", "#include <memory>", "#include <optional>",
              "#include <string>", "#include <vector>", "", "#include \"data/FieldBinding.h\"",
              "#include \"data/RowReload.h\""});
  // The set writes a header shared by several enumeration columns once, and its sorted order does
  // not depend on the order of the columns.
  std::set<std::string> includes;
  for (const Column& c : columns)
    if (!c.include.empty()) includes.insert(c.include);
  for (const std::string& include : includes) lines.push_back("#include \"" + include + "\"");
  Add(lines, {"", "namespace " + ns + " {", ""});
  if (notes) {
    // A class without a paragraph in the notes simply gets no comment above it.
    if (std::optional<std::string> paragraph = notes->Class(ns, cls))
      Add(lines, CodeLayout::Comment(*paragraph, 0));
  }
  Add(lines, {"class " + cls + " {", " public:", "  // Columns, in column order; the first is the key."});
  std::vector<CodeLayout::Commented> fields;
  // An int column named id gives "  int id = 0;", with its note passed along for the layout to
  // place.
  for (const Column& c : columns) fields.push_back({"  " + c.type + " " + c.name + c.init + ";", c.note});
  Add(lines, CodeLayout::Declarations(fields));
  lines.push_back("");
  lines.push_back("  static constexpr const char* kTableSet = \"" + ns + "\";");
  lines.push_back("  static constexpr const char* kSheetName = \"" + cls + "\";");
  lines.push_back("  static constexpr const char* spreadSheetID = \"" + info.spreadSheetID + "\";");
  lines.push_back("  static constexpr const char* sheetID = \"" + info.sheetID + "\";");
  // front() is valid because Columns refuses a sheet without columns, and its type can key a map
  // because Columns checked that as well.
  lines.push_back("  using Key = " + columns.front().type + ";");
  Add(lines, CodeLayout::Declaration(2, "using OnLoadedFromGoogleSheets =",
                                     "Tabrel::QX::OnLoadedFromGoogleSheets<Key, " + cls + ">;"));
  // Defined in the source, so including a row class instantiates neither its
  // containers nor its loader.
  lines.push_back("  static bool isLoaded;");
  Add(lines, CodeLayout::Declaration(2, "static std::map<Key, std::shared_ptr<" + cls + ">>",
                                     cls + "Map;"));
  Add(lines, CodeLayout::Declaration(2, "static std::vector<std::shared_ptr<" + cls + ">>",
                                     cls + "List;"));
  lines.push_back("");
  lines.push_back("  static const std::vector<Tabrel::QX::FieldBinding<" + cls + ">>& Fields();");
  // The default arguments of Load, LoadFromGoogle and Write stand in the header alone; C++ does
  // not allow them to be repeated in the definitions that Source writes.
  lines.push_back("  static void Load(bool forceReload = false);");
  lines.push_back("  // The sheet tooling's live reload and write-back (data/SheetRowTable.h).");
  lines.push_back(
      "  static void LoadFromGoogle(OnLoadedFromGoogleSheets onLoaded, bool updateCurrentData = "
      "false);");
  Add(lines, CodeLayout::Call(2, "static void Write(",
                              {"const " + cls + "& data",
                               "std::function<void()> onWriteCallback = nullptr"},
                              ");"));
  Add(lines, {"};", "", "}  // namespace " + ns});
  return Join(lines);
}

// Writes the definitions for what Header declares. Names, parameter types and their order must
// match there, or the generated pair does not compile.
std::string RowClassGenerator::Source(const std::vector<Column>& columns) const {
  const std::string& ns = info.sheetFileName;
  const std::string& cls = info.sheetName;
  // ownHeader goes directly in front of the workbook's name, so a folder prefix has to bring its
  // own slash: "rows/" gives "rows/Items/Item.h".
  std::vector<std::string> lines = {kBanner, MadeBy(), "// clang-format off",
                                    "#include \"" + variant.ownHeader + ns + "/" + cls + ".h\"",
                                    ""};
  for (const std::string& include : variant.sourceIncludes)
    lines.push_back("#include \"" + include + "\"");
  Add(lines, {"", "namespace " + ns + " {", ""});
  lines.push_back("bool " + cls + "::isLoaded = false;");
  // Key needs the class name in front here, because the type of an out-of-class definition is read
  // before the scope of the class is entered.
  Add(lines, CodeLayout::Declaration(0, "std::map<" + cls + "::Key, std::shared_ptr<" + cls + ">>",
                                     cls + "::" + cls + "Map;"));
  // rfind at position 0 tests for a prefix. A declaration broken in two loses the four blanks
  // before "Item::ItemMap;", while one that fits on a line does not start with blanks and stays as
  // it is.
  if (lines.back().rfind("    ", 0) == 0) lines.back() = lines.back().substr(4);
  Add(lines, CodeLayout::Declaration(0, "std::vector<std::shared_ptr<" + cls + ">>",
                                     cls + "::" + cls + "List;"));
  if (lines.back().rfind("    ", 0) == 0) lines.back() = lines.back().substr(4);
  lines.push_back("");
  Add(lines, CodeLayout::Declaration(0, "const std::vector<Tabrel::QX::FieldBinding<" + cls + ">>&",
                                     cls + "::Fields() {"));
  // Declaration() indents a broken second line; here it starts at the margin.
  if (lines.back().rfind("    ", 0) == 0) lines.back() = lines.back().substr(4);
  // The generated list is a static inside the function, so it is built at the first call of Fields
  // and does not depend on the order in which source files set up their globals.
  lines.push_back("  static const std::vector<Tabrel::QX::FieldBinding<" + cls +
                  ">> fields = {");
  std::vector<std::string> items;
  // The bindings keep the column order, key first, and already end in commas.
  for (const Column& c : columns) items.push_back(c.binding);
  Add(lines, CodeLayout::ListItems(items, 6));
  Add(lines, {"  };", "  return fields;", "}", ""});
  Add(lines, CodeLayout::Call(0, "void " + cls + "::Load(", {"bool forceReload"}, ") {"));
  // With sheets::LoadPlainRowTable as load, this writes LoadPlainRowTable<Item>(ItemMap, ItemList,
  // isLoaded, forceReload) behind that namespace. A variant's function must take its arguments in
  // this order.
  Add(lines, CodeLayout::Call(2, variant.load + "<" + cls + ">(",
                              {cls + "Map", cls + "List", "isLoaded", "forceReload"}, ");"));
  Add(lines, {"}", ""});
  Add(lines, CodeLayout::Call(0, "void " + cls + "::LoadFromGoogle(",
                              {"OnLoadedFromGoogleSheets onLoaded", "bool updateCurrentData"},
                              ") {"));
  // Passes the class's own containers along with the callback. isLoaded is not among the
  // arguments, so the reload function is not handed that flag.
  Add(lines, CodeLayout::Call(2, variant.reload + "<" + cls + ">(",
                              {cls + "Map", cls + "List", "std::move(onLoaded)",
                               "updateCurrentData"},
                              ");"));
  Add(lines, {"}", ""});
  Add(lines, CodeLayout::Call(0, "void " + cls + "::Write(",
                              {"const " + cls + "& data", "std::function<void()> onWriteCallback"},
                              ") {"));
  // The callback is a by-value parameter and can be moved on; data is a const reference and is
  // passed as it is.
  Add(lines, CodeLayout::Call(2, variant.write + "<" + cls + ">(",
                              {"data", "std::move(onWriteCallback)"}, ");"));
  Add(lines, {"}", "", "}  // namespace " + ns});
  return Join(lines);
}

}  // namespace Tabrel::QX
