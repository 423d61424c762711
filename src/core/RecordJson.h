#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "core/DateTime.h"
#include "core/RecordFormatError.h"

// Reading the player record's JSON form (RecordWriter writes it): a missing
// key leaves the member as it is; a key that matches no member is ignored; a
// member of the wrong shape throws RecordFormatError naming it. `path` names
// the object being read. Only the JSON declarations are included here, so the
// many record headers stay light; the sources that read JSON include it.
class RecordJson {
 public:
  using Json = nlohmann::ordered_json;

  // The record text as JSON; RecordFormatError when it is not JSON or nests
  // deeper than any record does (a reader would overflow the stack on it).
  static Json Parse(const std::string& text);

  // The member under key, or null when the object has none.
  static const Json* Find(const Json& object, const char* key);
  static void RequireObject(const Json& value, const std::string& path);
  [[noreturn]] static void Fail(const std::string& path, const std::string& what);

  // A whole number in the int range (an integral float is accepted).
  static int ToInt(const Json& value, const std::string& path);

  static void Read(const Json& object, const char* key, int& out, const std::string& path);
  static void Read(const Json& object, const char* key, bool& out, const std::string& path);
  static void Read(const Json& object, const char* key, float& out, const std::string& path);
  static void Read(const Json& object, const char* key, std::optional<std::string>& out,
                   const std::string& path);
  static void Read(const Json& object, const char* key, DateTime& out, const std::string& path);
  // Reads the companion key + "Bytes" into the big integer.
  static void ReadBig(const Json& object, const char* member, BigInteger& out,
                      const std::string& path);

  // Arrays are replaced by the text's array with its length; null reads as
  // an empty array (the record's repair brings fixed arrays to length).
  static void Read(const Json& object, const char* key, std::vector<int>& out,
                   const std::string& path);
  static void Read(const Json& object, const char* key, std::vector<bool>& out,
                   const std::string& path);
  static void Read(const Json& object, const char* key, std::vector<DateTime>& out,
                   const std::string& path);

  // Arrays of records. Fixed arrays keep a null entry as an empty record, so
  // every index holds one; lists leave null entries out.
  template <class T>
  static void ReadFixedArray(const Json& object, const char* key, std::vector<T>& out,
                             const std::string& path) {
    ReadRecords(object, key, out, path, true);
  }
  template <class T>
  static void ReadList(const Json& object, const char* key, std::vector<T>& out,
                       const std::string& path) {
    ReadRecords(object, key, out, path, false);
  }
  template <class T>
  static void ReadRecords(const Json& object, const char* key, std::vector<T>& out,
                          const std::string& path, bool keepNulls) {
    const Json* array = ArrayMember(object, key, path);
    if (!array) return;
    std::vector<T> read;
    read.reserve(Size(*array));
    for (size_t i = 0; i < Size(*array); ++i) {
      const Json& entry = At(*array, i);
      if (!IsNull(entry))
        read.push_back(T::FromJson(entry, ItemPath(path, key, i)));
      else if (keepNulls)
        read.push_back(T());
    }
    out = std::move(read);
  }
  // Integer dictionary keys are their decimal text.
  static int ParseIntKey(const std::string& key, const std::string& path);
  static std::string MemberPath(const std::string& path, const std::string& key);

 private:
  // The array under key: an empty array for a null member, nullptr when the
  // key is missing (the member keeps its value).
  static const Json* ArrayMember(const Json& object, const char* key, const std::string& path);
  static std::string ItemPath(const std::string& path, const char* key, size_t index);
  // What the array templates above need of a JSON value.
  static size_t Size(const Json& array);
  static const Json& At(const Json& array, size_t index);
  static bool IsNull(const Json& value);
};
