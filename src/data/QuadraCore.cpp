/*
 * Holds the package's one file reader and one parser in function-local statics and hands them out
 * through static accessors. Init is meant to run before TestRead, which looks its label up without
 * calling TypeMap::Init itself.
 */
#include "data/QuadraCore.h"

#include "data/QuadraFileReader.h"
#include "data/TypeMap.h"
#include "engine/Log.h"

namespace Tabrel::QX {
namespace {

std::shared_ptr<IFileReader>& Reader() {
  static std::shared_ptr<IFileReader> reader;
  return reader;
}

std::shared_ptr<IParser>& Parser() {
  static std::shared_ptr<IParser> parser;
  return parser;
}

}  // namespace

void QuadraCore::Init(std::shared_ptr<IFileReader> reader) {
  TypeMap::Init();
  Reader() = std::move(reader);
}

IFileReader& QuadraCore::DataReader() {
  // Also replaces a null reader given to Init, so the dereference below has an object.
  if (!Reader()) Reader() = std::make_shared<QuadraFileReader>();
  return *Reader();
}

std::shared_ptr<IParser> QuadraCore::DataParser() {
  return Parser();
}

void QuadraCore::SetDataParser(std::shared_ptr<IParser> parser) {
  Parser() = std::move(parser);
}

std::optional<CellValue> QuadraCore::TestRead(const std::string& label, const std::string& text) {
  const IType* codec = TypeMap::Find(label);
  if (!codec) {
    engine::Log::Info("not exist type sepractor => " + label);
    return std::nullopt;
  }
  try {
    CellValue value = codec->Read(text);
    // Write is inside the try too: a value that reads but cannot be written also gives an empty
    // result.
    engine::Log::Info("value : " + codec->Write(value));
    return value;
  } catch (const std::exception& e) {
    engine::Log::Info(std::string("value : ") + e.what());
    return std::nullopt;
  }
}

}  // namespace Tabrel::QX
