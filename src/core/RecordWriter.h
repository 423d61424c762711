#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BigInteger.h"
#include "core/DateTime.h"

// Writes the player record's compact JSON text straight into one string
// (no document tree: saving a grown record must stay well under a
// millisecond). Members come out in the order they are written; the value
// forms are those of the save file: floats in their shortest decimal form
// with ".0" on whole numbers, dates in ISO form, absent texts as null, big
// integers as the Base64 text of their two's-complement bytes.
class RecordWriter {
 public:
  RecordWriter() { out_.reserve(1 << 16); }

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // The member name; the next value written is its value.
  void Key(std::string_view key);

  void Int(int value);
  void Bool(bool value);
  void Float(float value);
  void Text(std::string_view text);
  void Text(const std::optional<std::string>& text);
  void Null();
  void Date(const DateTime& date);
  void Big(const BigInteger& value);

  void Member(std::string_view key, int value) { Key(key), Int(value); }
  void Member(std::string_view key, bool value) { Key(key), Bool(value); }
  void Member(std::string_view key, float value) { Key(key), Float(value); }
  void Member(std::string_view key, const std::optional<std::string>& value) {
    Key(key), Text(value);
  }
  void Member(std::string_view key, const DateTime& value) { Key(key), Date(value); }
  // A big integer goes under its companion name, key + "Bytes".
  void BigMember(std::string_view key, const BigInteger& value);

  void Ints(std::string_view key, const std::vector<int>& values);
  void Bools(std::string_view key, const std::vector<bool>& values);
  void Dates(std::string_view key, const std::vector<DateTime>& values);
  template <class T>
  void Records(std::string_view key, const std::vector<T>& records) {
    Key(key);
    BeginArray();
    for (const T& record : records) record.Write(*this);
    EndArray();
  }

  const std::string& text() const { return out_; }
  std::string Take() { return std::move(out_); }

 private:
  // The comma before a value or member, unless it is the first one.
  void Separate();
  void Quoted(std::string_view text);

  std::string out_;
  std::vector<bool> hasEntries_;
  bool afterKey_ = false;
};
