// The row classes in src/data are what the generator makes from the demo
// data's headers; the generator's output for an enumeration column; and what
// it refuses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "CodeGenerator.h"
#include "CodeGeneratorHostEngine.h"
#include "FileWriter.h"
#include "QuadraSheetParser.h"
#include "RowClassNotes.h"
#include "SheetFixture.h"
#include "TableRegistryGenerator.h"
#include "WorkbookStore.h"
#include "data/TypeMap.h"

namespace {

namespace fs = std::filesystem;
using Tabrel::QX::CodeGeneratorHostEngine;
using Tabrel::QX::QuadraSheetParser;
using Tabrel::QX::SheetInfo;

// The source tree itself, so the tests compare the committed files and not copies of them.
fs::path CodeFolder() {
  return sheetstest::RepoRoot() / "src" / "data";
}

// Every file the generator makes from the demo data, by path below src/data.
std::map<std::string, std::string> Generated() {
  sheets::RowClassNotes notes = sheets::RowClassNotes::Read(CodeFolder());
  sheets::WorkbookStore store(sheetstest::DemoData());
  std::map<std::string, std::string> files;
  std::vector<SheetInfo> sheets;
  for (const auto& entry : store.List(store.RootFolder())) {
    Tabrel::QX::GetTableResult table = store.Read(entry).table;
    for (size_t n = 0; n < table.tableResult.size(); ++n) {
      // Each description is kept, because the registry generator after the loop needs the sheets
      // of all workbooks together.
      sheets.push_back(QuadraSheetParser::Describe(table, n));
      // back() is the sheet just described. The list does not grow until the generator is done, so
      // a reference to it stays valid.
      for (auto& file : CodeGeneratorHostEngine(sheets.back(), &notes).Generate())
        files[file.folder + "/" + file.name] = file.text;
    }
  }
  // These files belong to no table set, so their key is the bare name, at the top of src/data.
  for (auto& file : Tabrel::QX::TableRegistryGenerator(sheets, &notes).Generate())
    files[file.name] = file.text;
  return files;
}

TEST(GeneratedCodeTest, TheCommittedRowClassesAreWhatTheWorkbooksMake) {
  std::map<std::string, std::string> files = Generated();
  // 53 sheets with two files each and two registry files make 108. Two sheets generating the same
  // path would share one map entry and leave the count short.
  ASSERT_EQ(files.size(), 53u * 2 + 2);
  for (const auto& [path, text] : files) {
    // EXPECT, not ASSERT, so that one run names each file that differs.
    EXPECT_EQ(sheetstest::ReadFile(CodeFolder() / path), text)
        << "src/data/" << path << " differs from what the generator makes of the workbooks: "
        << "run kingdoms-sheets generate --out assets/QXS.Data --code src/data against the "
           "local sheet service of tools/demo-data, or change the generator";
  }
  // No row class is left that no sheet makes.
  for (const auto& folder : fs::directory_iterator(CodeFolder())) {
    // Only folders whose name begins with "Database" are searched; other entries of src/data are
    // left alone.
    if (!folder.is_directory() || folder.path().filename().string().rfind("Database", 0) != 0)
      continue;
    for (const auto& file : fs::directory_iterator(folder.path())) {
      std::string path = folder.path().filename().string() + "/" + file.path().filename().string();
      EXPECT_TRUE(files.count(path)) << "src/data/" << path << " is made by no sheet";
    }
  }
}

// The lists of names, types and enumeration flags run in parallel: index 1 in each of them
// describes the column "grade". Each call returns a new value, so a test may change its own copy
// freely.
SheetInfo EnumSheet() {
  SheetInfo info;
  info.spreadSheetID = sheets::WorkbookStore::WorkbookId("DatabaseExample");
  info.sheetID = sheets::WorkbookStore::SheetId("DatabaseExample", "GradeNameData");
  info.sheetFileName = "DatabaseExample";
  info.sheetName = "GradeNameData";
  info.sheetVariableNames = {"idx", "grade", "name", "rewards"};
  info.sheetTypes = {"int", "Enum<E_Grade>", "string", "List<InventoryItemInfo>"};
  info.isEnumChecks = {false, true, false, false};
  return info;
}

// The golden files are compiled into this test program (golden/data/...), so
// the generated code is also checked to build and to work (EnumColumnTest).
TEST(GeneratedCodeTest, AnEnumerationColumnMatchesTheGoldenFiles) {
  // Has to come before Generate(), which refuses an enumeration it does not know, as the case with
  // E_None below shows.
  sheetstest::RegisterGradeEnum();
  sheets::RowClassNotes notes = sheets::RowClassNotes::Parse(
      "DatabaseExample.GradeNameData: A grade's name, for the golden file.\n"
      "DatabaseExample.GradeNameData.grade: read by its member's name\n",
      "notes");
  std::vector<CodeGeneratorHostEngine::SourceFile> files =
      CodeGeneratorHostEngine(EnumSheet(), &notes).Generate();
  ASSERT_EQ(files.size(), 2u);
  fs::path golden = fs::path(KINGDOMS_TESTS_DIR) / "sheets" / "golden" / "data";
  // KINGDOMS_UPDATE_GOLDEN=1 rewrites them after a deliberate change of the generator.
  if (std::getenv("KINGDOMS_UPDATE_GOLDEN")) {
    for (const auto& file : files)
      sheetstest::WriteFile(golden / file.folder / file.name, file.text);
  }
  // In a run that rewrites the golden files this comparison reads back what was just written, so
  // only a run without the variable tests anything.
  for (const auto& file : files) {
    EXPECT_EQ(file.folder, "DatabaseExample");
    EXPECT_EQ(file.text, sheetstest::ReadFile(golden / file.folder / file.name)) << file.name;
  }
}

// The plain variant's output for a sheet of its own is compiled into this
// program too (golden/plain/...) and used by PlainRowTableTest.
TEST(GeneratedCodeTest, ThePlainVariantMatchesItsGoldenFilesAndRefusesEnumerations) {
  // Same shape as EnumSheet() but without an enumeration column, as the plain variant accepts
  // none.
  SheetInfo info;
  info.spreadSheetID = sheets::WorkbookStore::WorkbookId("DatabasePlain");
  info.sheetID = sheets::WorkbookStore::SheetId("DatabasePlain", "NameData");
  info.sheetFileName = "DatabasePlain";
  info.sheetName = "NameData";
  info.sheetVariableNames = {"idx", "name", "counts"};
  info.sheetTypes = {"int", "string", "List<int>"};
  info.isEnumChecks = {false, false, false};
  std::vector<Tabrel::QX::RowClassGenerator::SourceFile> files =
      Tabrel::QX::CodeGenerator(info).Generate();
  ASSERT_EQ(files.size(), 2u);
  fs::path golden = fs::path(KINGDOMS_TESTS_DIR) / "sheets" / "golden" / "plain";
  if (std::getenv("KINGDOMS_UPDATE_GOLDEN")) {
    for (const auto& file : files)
      sheetstest::WriteFile(golden / file.folder / file.name, file.text);
  }
  for (const auto& file : files)
    EXPECT_EQ(file.text, sheetstest::ReadFile(golden / file.folder / file.name)) << file.name;

  sheetstest::RegisterGradeEnum();
  // The other variant takes the same sheet, even without notes, so the refusal below is due to the
  // plain variant and not to a mistake in the sheet.
  EXPECT_NO_THROW(CodeGeneratorHostEngine(EnumSheet()).Generate());
  try {
    Tabrel::QX::CodeGenerator(EnumSheet()).Generate();
    ADD_FAILURE() << "the plain variant took an enumeration column";
  } catch (const std::runtime_error& e) {
    // The message counts columns from 1, so "grade" at index 1 is column 2.
    EXPECT_NE(std::string(e.what()).find("column 2 (grade)"), std::string::npos) << e.what();
  }
}

TEST(GeneratedCodeTest, RefusesNamesAndTypesThatWouldNotCompileBeforeWritingAnything) {
  sheetstest::RegisterGradeEnum();
  struct Case {
    const char* what;
    std::function<void(SheetInfo&)> change;
    const char* message;
  };
  // Each case spoils one value of an otherwise valid sheet. Index 2 is the field "name": as "idx"
  // it repeats the first column, and as "isLoaded" it clashes with a name that is already taken
  // without any column using it.
  const Case cases[] = {
      {"class name", [](SheetInfo& s) { s.sheetName = "Grade Data"; }, "sheet (class) name"},
      {"keyword class", [](SheetInfo& s) { s.sheetName = "class"; }, "\"class\" is not a valid"},
      {"namespace", [](SheetInfo& s) { s.sheetFileName = "Database-Example"; }, "namespace"},
      {"field", [](SheetInfo& s) { s.sheetVariableNames[2] = "2name"; }, "the field name"},
      {"keyword field", [](SheetInfo& s) { s.sheetVariableNames[2] = "for"; }, "\"for\""},
      {"reserved field", [](SheetInfo& s) { s.sheetVariableNames[2] = "__x"; }, "\"__x\""},
      {"repeated field", [](SheetInfo& s) { s.sheetVariableNames[2] = "idx"; }, "is taken"},
      {"member field", [](SheetInfo& s) { s.sheetVariableNames[2] = "isLoaded"; }, "is taken"},
      {"unknown type", [](SheetInfo& s) { s.sheetTypes[2] = "strin"; },
       "\"strin\" is outside the codec registry"},
      {"unknown enum", [](SheetInfo& s) { s.sheetTypes[1] = "Enum<E_None>"; },
       "names no enumeration"},
      {"float key", [](SheetInfo& s) { s.sheetTypes[0] = "float"; }, "cannot be the key"},
      {"id", [](SheetInfo& s) { s.sheetID = "4\"2"; }, "is not a plain id"},
  };
  for (const Case& c : cases) {
    // A fresh sheet for each case, so that no earlier change can cause the refusal.
    SheetInfo info = EnumSheet();
    c.change(info);
    try {
      CodeGeneratorHostEngine(info).Generate();
      ADD_FAILURE() << c.what << " was not refused";
    } catch (const std::runtime_error& e) {
      // The text is checked as well as the type, since a refusal for some other reason would also
      // be a std::runtime_error.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.what << ": " << e.what();
    }
  }
}

TEST(GeneratedCodeTest, ABadSheetWritesNeitherCodeNorData) {
  test::Harness harness;
  sheets::WorkbookStore store(sheetstest::DemoData());
  auto entry = *store.FindWorkbook(sheets::WorkbookStore::WorkbookId("DatabaseQuest"));
  Tabrel::QX::GetTableResult table = store.Read(entry).table;
  auto& quest = table.tableResult["QuestData"];
  // The header is the key of its column, so renaming one means building the object again.
  // ordered_json keeps the order of insertion and with it the order of the columns; a plain json
  // object would sort them.
  nlohmann::ordered_json renamed = nlohmann::ordered_json::object();
  for (auto& [header, cells] : quest.items())
    renamed[header == "daily:int" ? "da ily-x:int" : header] = cells;
  quest = renamed;
  fs::path out = harness.dataDir() / "out";
  fs::path code = harness.dataDir() / "code";
  Tabrel::QX::FileWriter writer(out, code);
  // The first flag asks for code and the second for data. With both set, the bad field name must
  // stop the data file as well.
  EXPECT_THROW(QuadraSheetParser().ParseSheet(table.ToJson().dump(), true, true, &writer),
               std::runtime_error);
  // Neither folder exists, so the names were checked before the first write, and building the
  // writer creates no folder either.
  EXPECT_FALSE(fs::exists(out));
  EXPECT_FALSE(fs::exists(code));
  // Without code the same reply still makes its data file.
  QuadraSheetParser().ParseSheet(table.ToJson().dump(), false, true, &writer);
  EXPECT_TRUE(fs::exists(out / "DatabaseQuest.json"));
}

TEST(GeneratedCodeTest, WriterRefusesPathsThatLeaveItsFolders) {
  test::Harness harness;
  Tabrel::QX::FileWriter writer(harness.dataDir() / "out", harness.dataDir() / "code");
  // The string with a NUL is built with its length, as the literal alone would end after "a". The
  // list covers an empty name, the two dot names, separators of both kinds and an absolute path.
  for (const std::string& name :
       std::vector<std::string>{"", ".", "..", "../x", "a/b", "a\\b", std::string("a\0b", 3),
                                std::string("/etc/x")}) {
    EXPECT_THROW(writer.WriteData(name, "{}"), std::runtime_error) << name;
    EXPECT_THROW(writer.WriteCS(name, ""), std::runtime_error) << name;
    // A code file's name has a folder part and a class part around a dot, so names with a
    // separator or a NUL are also tried in each of these places. The set of characters is given
    // with its length of 3 to include the NUL.
    if (name.find_first_of(std::string("/\\\0", 3)) != std::string::npos) {
      EXPECT_THROW(writer.WriteCS(name + ".A.h", ""), std::runtime_error) << name;
      EXPECT_THROW(writer.WriteCS("Folder." + name + ".h", ""), std::runtime_error) << name;
    }
  }
  EXPECT_FALSE(fs::exists(harness.dataDir() / "out"));
  // Where "../x" would have landed from either folder.
  EXPECT_FALSE(fs::exists(harness.dataDir() / "x"));
  // The writer adds the ".json" itself, whereas WriteCS below gets its name with the extension.
  writer.WriteData("DatabaseOk", "{}\n");
  EXPECT_EQ(sheetstest::ReadFile(harness.dataDir() / "out" / "DatabaseOk.json"), "{}\n");
  // A sheet's class goes to its table set's folder, a package source to the top.
  writer.WriteCS("DatabaseOk.OkData.h", "h\n");
  // With only the dot of its extension the name has no folder part; "DatabaseOk.OkData.h" above
  // has one before its first dot.
  writer.WriteCS("AllTables.cpp", "c\n");
  EXPECT_EQ(sheetstest::ReadFile(harness.dataDir() / "code" / "DatabaseOk" / "OkData.h"), "h\n");
  EXPECT_EQ(sheetstest::ReadFile(harness.dataDir() / "code" / "AllTables.cpp"), "c\n");
}

TEST(RowClassNotesTest, ReadsClassAndFieldNotesInOrder) {
  // Comment lines and blank lines are skipped. Two names before the colon make a class note, three
  // a field note.
  sheets::RowClassNotes notes = sheets::RowClassNotes::Parse(
      "# comment\n\nA.B: class text\nA.B.f: field text\nA.C: other\n", "n");
  EXPECT_EQ(notes.Class("A", "B"), "class text");
  EXPECT_EQ(notes.Field("A", "B", "f"), "field text");
  // A field without a note gives nullopt rather than an empty text or an error.
  EXPECT_EQ(notes.Field("A", "B", "g"), std::nullopt);
  // The order lists classes only, so the field note A.B.f adds no entry.
  EXPECT_EQ(notes.Order(), (std::vector<std::string>{"A.B", "A.C"}));
  EXPECT_THROW(sheets::RowClassNotes::Parse("nodots: x\n", "n"), std::runtime_error);
  // A second note for the same class is an error; neither text silently wins.
  EXPECT_THROW(sheets::RowClassNotes::Parse("A.B: x\nA.B: y\n", "n"), std::runtime_error);
}

}  // namespace
