#include "TableGeneration.h"

#include "CodeGeneratorHostEngine.h"
#include "DataGenerator.h"
#include "QuadraSheetParser.h"
#include "TableRegistryGenerator.h"

namespace sheets {

TableGeneration::Result TableGeneration::Run(Tabrel::QX::GoogleDriveWebRequester& client,
                                             const Options& options,
                                             const Tabrel::QX::FileWriter& writer) {
  Result result;
  std::vector<Tabrel::QX::QuadraSheetParser::Parsed> books;
  size_t total = options.workbookIds.size();
  for (size_t i = 0; i < total; ++i) {
    const std::string& id = options.workbookIds[i];
    std::optional<std::string> text;
    client.ReadGoogleSpreadSheet(id, [&text](const Tabrel::QX::GetTableResult*,
                                             const std::string* reply) {
      if (reply) text = *reply;
    });
    if (!client.last.ok()) {
      result.fetch = client.last;
      return result;
    }
    try {
      books.push_back(Tabrel::QX::QuadraSheetParser::Parse(*text, options.code));
    } catch (const std::exception& e) {
      result.error = "workbook " + id + ": " + e.what();
      return result;
    }
    if (options.progress) {
      *options.progress << "generate: " << books.back().table.spreadSheetName << " (" << i + 1
                        << " of " << total << ")\n";
    }
  }
  try {
    std::vector<Tabrel::QX::CodeGeneratorHostEngine::SourceFile> code;
    std::vector<Tabrel::QX::SheetInfo> sheets;
    for (const auto& book : books) {
      for (const Tabrel::QX::SheetInfo& info : book.sheets) {
        for (auto& file : Tabrel::QX::CodeGeneratorHostEngine(info, options.notes).Generate())
          code.push_back(std::move(file));
        sheets.push_back(info);
      }
    }
    if (options.code && options.registries) {
      for (auto& file : Tabrel::QX::TableRegistryGenerator(sheets, options.notes).Generate())
        code.push_back(std::move(file));
    }
    for (const auto& book : books) {
      writer.WriteData(book.table.spreadSheetName,
                       Tabrel::QX::DataGenerator(book.table).Generate());
      ++result.files;
    }
    for (const auto& file : code) {
      writer.WriteCS(file.folder, file.name, file.text);
      ++result.files;
    }
  } catch (const std::exception& e) {
    result.error = e.what();
    return result;
  }
  result.workbooks = books.size();
  return result;
}

}  // namespace sheets
