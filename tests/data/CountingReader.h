#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/IFileReader.h"
#include "data/QuadraFileReader.h"

namespace test {

// Counts the reads of each table-set file on the way to the real reader.
class CountingReader : public Tabrel::QX::IFileReader {
 public:
  std::optional<std::string> ReadData(const std::string& name, std::string* origin) override {
    ++reads[name];
    return inner.ReadData(name, origin);
  }
  std::map<std::string, int> reads;
  Tabrel::QX::QuadraFileReader inner;
};

}  // namespace test
