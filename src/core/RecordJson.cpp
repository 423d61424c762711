/*
 * Reads typed members out of a parsed save record and reports a wrong shape by throwing through
 * Fail, with the member's path in the message. Parse comes first; the Read overloads then look a
 * key up with Find, check its JSON type and assign the output. An absent key leaves the output as
 * it was, so callers set defaults beforehand. Paths are built up by MemberPath and ItemPath as
 * callers descend into the record.
 */
#include "core/RecordJson.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "base/JsonDepth.h"

namespace {

// Static, so that ArrayMember can hand out a pointer to it that outlives the call.
const RecordJson::Json& EmptyArray() {
  static const RecordJson::Json empty = RecordJson::Json::array();
  return empty;
}

// Takes whole numbers in either notation: 5 and 5.0 both give 5, while 5.5 fails. The last branch
// needs no return because Fail throws.
int ReadWhole(const RecordJson::Json& value, const std::string& where) {
  if (value.is_number_integer()) {
    // Unsigned values are capped before the cast. Otherwise 18446744073709551615 would turn into
    // -1 and pass the range check below.
    int64_t v = value.is_number_unsigned()
                    ? static_cast<int64_t>(std::min<uint64_t>(value.get<uint64_t>(), INT64_MAX))
                    : value.get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) RecordJson::Fail(where, "integer out of the 32-bit range");
    return static_cast<int>(v);
  }
  if (value.is_number_float()) {
    double d = value.get<double>();
    // The range must be checked before the cast, since converting a double that does not fit an
    // int is undefined behaviour.
    if (std::trunc(d) != d || d < INT32_MIN || d > INT32_MAX)
      RecordJson::Fail(where, "not a whole 32-bit number");
    return static_cast<int>(d);
  }
  RecordJson::Fail(where, std::string("expected an integer, found ") + value.type_name());
}

DateTime ToDate(const RecordJson::Json& value, const std::string& where) {
  if (!value.is_string())
    RecordJson::Fail(where, std::string("expected a date text, found ") + value.type_name());
  std::string error;
  // The parser's own error text becomes the message, after the member's path.
  std::optional<DateTime> date = DateTime::ParseIso(value.get_ref<const std::string&>(), &error);
  if (!date) RecordJson::Fail(where, error);
  return *date;
}

}  // namespace

RecordJson::Json RecordJson::Parse(const std::string& text) {
  // The depth is checked first, so a deeply nested text is refused before the parser builds a
  // value from it.
  if (!base::JsonDepth::Within(text)) Fail("", "the text is " + base::JsonDepth::Refusal());
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) Fail("", "the text is not JSON");
  return json;
}

int RecordJson::ToInt(const Json& value, const std::string& path) {
  return ReadWhole(value, path);
}

// The pointer refers into object and lasts only as long as that value is left in place. A value
// that is not an object gives null too, just like a missing key, so call RequireObject first where
// the difference matters.
const RecordJson::Json* RecordJson::Find(const Json& object, const char* key) {
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

void RecordJson::RequireObject(const Json& value, const std::string& path) {
  if (!value.is_object()) Fail(path, std::string("expected an object, found ") + value.type_name());
}

// Does not return. An empty path stands for the whole text and is shown as "record".
void RecordJson::Fail(const std::string& path, const std::string& what) {
  throw RecordFormatError((path.empty() ? std::string("record") : path) + ": " + what);
}

std::string RecordJson::MemberPath(const std::string& path, const std::string& key) {
  return path.empty() ? key : path + "." + key;
}

// Path "user", key "items" and index 2 give "user.items[2]".
std::string RecordJson::ItemPath(const std::string& path, const char* key, size_t index) {
  return MemberPath(path, key) + "[" + std::to_string(index) + "]";
}

size_t RecordJson::Size(const Json& array) {
  return array.size();
}

// The index is not checked here; it must be below Size(array).
const RecordJson::Json& RecordJson::At(const Json& array, size_t index) {
  return array[index];
}

bool RecordJson::IsNull(const Json& value) {
  return value.is_null();
}

// A null is not treated as absent: it reaches ReadWhole and fails as a non-integer.
void RecordJson::Read(const Json& object, const char* key, int& out, const std::string& path) {
  if (const Json* v = Find(object, key)) out = ReadWhole(*v, MemberPath(path, key));
}

void RecordJson::Read(const Json& object, const char* key, bool& out, const std::string& path) {
  const Json* v = Find(object, key);
  if (!v) return;
  if (!v->is_boolean())
    Fail(MemberPath(path, key), std::string("expected true or false, found ") + v->type_name());
  out = v->get<bool>();
}

void RecordJson::Read(const Json& object, const char* key, float& out, const std::string& path) {
  const Json* v = Find(object, key);
  if (!v) return;
  if (!v->is_number())
    Fail(MemberPath(path, key), std::string("expected a number, found ") + v->type_name());
  out = v->get<float>();
}

// Has three outcomes: an absent key keeps the old text, null clears it, and a string replaces it.
void RecordJson::Read(const Json& object, const char* key, std::optional<std::string>& out,
                      const std::string& path) {
  const Json* v = Find(object, key);
  if (!v) return;
  if (v->is_null()) {
    out.reset();
    return;
  }
  if (!v->is_string())
    Fail(MemberPath(path, key), std::string("expected a text, found ") + v->type_name());
  out = v->get<std::string>();
}

void RecordJson::Read(const Json& object, const char* key, DateTime& out, const std::string& path) {
  if (const Json* v = Find(object, key)) out = ToDate(*v, MemberPath(path, key));
}

// Looks up the companion key, not the member itself: "goldCount" is read from "goldCountBytes".
// Errors name the companion key as well.
void RecordJson::ReadBig(const Json& object, const char* member, BigInteger& out,
                         const std::string& path) {
  std::string key = std::string(member) + "Bytes";
  const Json* v = Find(object, key.c_str());
  if (!v) return;
  std::string where = MemberPath(path, key);
  if (v->is_string()) {
    std::string error;
    std::optional<BigInteger> value =
        BigInteger::FromBase64(v->get_ref<const std::string&>(), &error);
    if (!value) Fail(where, "bad Base64 big integer: " + error);
    out = std::move(*value);
    return;
  }
  if (v->is_array()) {  // byte arrays may also come as lists of numbers
    std::vector<uint8_t> bytes;
    for (const Json& b : *v) {
      int n = ReadWhole(b, where);
      // Checked before narrowing, as 256 would otherwise be stored as 0. The error names the list,
      // not the position in it.
      if (n < 0 || n > 255) Fail(where, "byte out of range");
      bytes.push_back(static_cast<uint8_t>(n));
    }
    out = BigInteger::FromByteArray(bytes);
    return;
  }
  Fail(where, std::string("expected the Base64 bytes of a big integer, found ") + v->type_name());
}

// Keeps absent and null apart for the list readers: a null pointer means no such key, so the old
// list stays, while a JSON null gives the shared empty array, so the list is emptied.
const RecordJson::Json* RecordJson::ArrayMember(const Json& object, const char* key,
                                                const std::string& path) {
  const Json* v = Find(object, key);
  if (!v) return nullptr;
  if (v->is_null()) return &EmptyArray();
  if (!v->is_array())
    Fail(MemberPath(path, key), std::string("expected an array, found ") + v->type_name());
  return v;
}

void RecordJson::Read(const Json& object, const char* key, std::vector<int>& out,
                      const std::string& path) {
  const Json* array = ArrayMember(object, key, path);
  if (!array) return;
  // Items are gathered in a local list and moved over at the end, so a bad item throws with out
  // still unchanged. The bool and date lists below do the same.
  std::vector<int> read;
  read.reserve(array->size());
  for (size_t i = 0; i < array->size(); ++i)
    read.push_back(ReadWhole((*array)[i], ItemPath(path, key, i)));
  out = std::move(read);
}

void RecordJson::Read(const Json& object, const char* key, std::vector<bool>& out,
                      const std::string& path) {
  const Json* array = ArrayMember(object, key, path);
  if (!array) return;
  std::vector<bool> read;
  for (size_t i = 0; i < array->size(); ++i) {
    const Json& v = (*array)[i];
    if (!v.is_boolean()) Fail(ItemPath(path, key, i), "expected true or false");
    read.push_back(v.get<bool>());
  }
  out = std::move(read);
}

void RecordJson::Read(const Json& object, const char* key, std::vector<DateTime>& out,
                      const std::string& path) {
  const Json* array = ArrayMember(object, key, path);
  if (!array) return;
  std::vector<DateTime> read;
  read.reserve(array->size());
  for (size_t i = 0; i < array->size(); ++i)
    read.push_back(ToDate((*array)[i], ItemPath(path, key, i)));
  out = std::move(read);
}

// Stricter than the cell parsers: from_chars skips no blanks and takes no '+', so " 5" and "+5"
// fail. "12a" stops before the 'a', short of end, and fails too; "-5" is accepted.
int RecordJson::ParseIntKey(const std::string& key, const std::string& path) {
  int value = 0;
  const char* begin = key.data();
  const char* end = begin + key.size();
  auto result = std::from_chars(begin, end, value);
  if (key.empty() || result.ec != std::errc() || result.ptr != end)
    Fail(path, "dictionary key \"" + key + "\" is not a 32-bit integer");
  return value;
}
