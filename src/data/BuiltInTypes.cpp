#include "data/BuiltInTypes.h"

#include <limits>
#include <type_traits>

#include "base/Utf8.h"
#include "core/NumberText.h"
#include "data/CellError.h"
#include "data/ReadUtil.h"
#include "data/WriteUtil.h"
#include "engine/Log.h"

namespace Tabrel::QX {
namespace {

using Items = std::vector<std::optional<InventoryItemInfo>>;

std::string Quote(const std::string& text) {
  return "\"" + text + "\"";
}

// Wraps typed read and write functions into a codec of value type T.
template <class T>
IType Make(std::string name, std::string typeName, std::vector<std::string> labels,
           std::function<T()> defaultValue, std::function<T(const std::string&)> read,
           std::function<std::string(const T&)> write) {
  IType codec;
  codec.name = std::move(name);
  codec.typeName = typeName;
  codec.valueType = CellValue(std::in_place_type<T>).index();
  codec.sepractors = std::move(labels);
  codec.DefaultValue = [defaultValue] { return CellValue(defaultValue()); };
  codec.Read = [read](const std::string& text) { return CellValue(read(text)); };
  codec.Write = [write, typeName](const CellValue& value) {
    const T* typed = std::get_if<T>(&value);
    if (!typed) throw CellError("the value is not a " + typeName);
    return write(*typed);
  };
  return codec;
}

// --- strict pieces: a failure is an error ---

template <class T>
T StrictInteger(const std::string& piece, const char* rangeName) {
  if constexpr (std::is_signed_v<T>) {
    if (auto v = NumberText::ParseSigned(piece, std::numeric_limits<T>::min(),
                                         std::numeric_limits<T>::max()))
      return static_cast<T>(*v);
  } else {
    if (auto v = NumberText::ParseUnsigned(piece, std::numeric_limits<T>::max()))
      return static_cast<T>(*v);
  }
  throw CellError(NumberText::IntegerError(piece, rangeName));
}

int32_t StrictInt(const std::string& piece) {
  return StrictInteger<int32_t>(piece, "32-bit integer");
}

float StrictFloat(const std::string& piece) {
  if (auto v = NumberText::ParseFloat(piece)) return *v;
  throw CellError(Quote(piece) + " is not a number");
}

double StrictDouble(const std::string& piece) {
  if (auto v = NumberText::ParseDouble(piece)) return *v;
  throw CellError(Quote(piece) + " is not a number");
}

// The one UTF-16 unit of a text holding exactly one character of the basic plane.
std::optional<char16_t> OneChar(const std::string& text) {
  const base::Utf8::Character c = base::Utf8::Decode(text, 0);
  if (!c.valid || c.length != text.size() || c.codepoint > 0xFFFF) return std::nullopt;
  return static_cast<char16_t>(c.codepoint);
}

// A lone surrogate has no UTF-8 form and is written as U+FFFD.
std::string CharText(char16_t c) {
  std::string out;
  base::Utf8::Append(out, c);
  return out;
}

char16_t StrictChar(const std::string& piece) {
  if (auto c = OneChar(piece)) return *c;
  throw CellError(Quote(piece) + " is not one character");
}

std::optional<InventoryItemInfo> ReadItem(const std::string& text) {
  try {
    return InventoryItemInfo::Parse(text);
  } catch (const std::invalid_argument& e) {
    throw CellError(e.what());
  }
}

// --- codec families ---

template <class T>
IType IntegerType(std::string name, std::string typeName, std::vector<std::string> labels) {
  return Make<T>(
      std::move(name), std::move(typeName), std::move(labels), [] { return T(0); },
      [](const std::string& text) -> T {
        if constexpr (std::is_signed_v<T>) {
          auto v = NumberText::ParseSigned(text, std::numeric_limits<T>::min(),
                                           std::numeric_limits<T>::max());
          return v ? static_cast<T>(*v) : T(0);
        } else {
          auto v = NumberText::ParseUnsigned(text, std::numeric_limits<T>::max());
          return v ? static_cast<T>(*v) : T(0);
        }
      },
      [](const T& v) { return std::to_string(v); });
}

// Lists: "[]" and texts without brackets give an empty list; every piece is strict.
template <class T>
IType ListType(std::string name, std::string typeName, std::vector<std::string> labels,
               T (*piece)(const std::string&), std::string (*format)(const T&)) {
  return Make<std::vector<T>>(
      std::move(name), std::move(typeName), std::move(labels), [] { return std::vector<T>(); },
      [piece](const std::string& text) {
        std::vector<T> list;
        if (text == "[]") return list;
        auto pieces = ReadUtil::GetBracketValueToArray(text);
        if (!pieces) return list;
        for (const std::string& p : *pieces) list.push_back(piece(p));
        return list;
      },
      [format](const std::vector<T>& list) {
        return WriteUtil::SetValueToBracketArray(list, format);
      });
}

template <class T>
std::string IntegerText(const T& v) {
  return std::to_string(v);
}
std::string FloatText(const float& v) {
  return NumberText::Format(v);
}
std::string DoubleText(const double& v) {
  return NumberText::Format(v);
}
std::string CharPieceText(const char16_t& c) {
  return CharText(c);
}
int64_t StrictLong(const std::string& p) {
  return StrictInteger<int64_t>(p, "64-bit integer");
}

// Comma-separated float components: x,y or x,y,z or x,y,z,w.
std::vector<float> Components(const std::string& text, size_t count) {
  std::vector<std::string> pieces = ReadUtil::Split(text, ',');
  if (pieces.size() < count)
    throw CellError(Quote(text) + " has fewer than " + std::to_string(count) + " components");
  std::vector<float> values;
  for (size_t i = 0; i < count; ++i) values.push_back(StrictFloat(pieces[i]));
  return values;
}

std::string JoinComponents(std::initializer_list<float> values) {
  std::string text;
  for (float v : values) {
    if (!text.empty()) text += ',';
    text += NumberText::Format(v);
  }
  return text;
}

}  // namespace

std::vector<IType> BuiltInTypes::All() {
  std::vector<IType> all;
  all.push_back(IntegerType<int32_t>("IntType", "Int32", {"int", "Int", "Int32"}));
  all.push_back(IntegerType<int64_t>("LongType", "Int64", {"long", "Long"}));
  all.push_back(IntegerType<int16_t>("ShortType", "Int16", {"short", "Short"}));
  all.push_back(IntegerType<uint32_t>("UIntType", "UInt32", {"uint", "UInt"}));
  all.push_back(IntegerType<uint64_t>("ULongType", "UInt64", {"ulong", "ULong"}));
  all.push_back(IntegerType<uint16_t>("UShortType", "UInt16", {"ushort"}));
  all.push_back(IntegerType<uint8_t>("ByteType", "Byte", {"byte", "Byte"}));
  all.push_back(Make<float>(
      "FloatType", "Single", {"float", "Float"}, [] { return 0.0f; },
      [](const std::string& text) { return NumberText::ParseFloat(text, true).value_or(0.0f); },
      FloatText));
  all.push_back(Make<double>(
      "DoubleType", "Double", {"double", "Double"}, [] { return 0.0; },
      [](const std::string& text) { return NumberText::ParseDouble(text, true).value_or(0.0); },
      DoubleText));
  all.push_back(Make<Decimal>(
      "DecimalType", "Decimal", {"decimal", "Decimal"}, [] { return Decimal(); },
      [](const std::string& text) { return Decimal::Parse(text).value_or(Decimal()); },
      [](const Decimal& v) { return v.ToString(); }));
  all.push_back(Make<BigInteger>(
      "BigIntegerType", "BigInteger", {"bigInteger", "BigInteger"}, [] { return BigInteger(); },
      [](const std::string& text) {
        BigInteger value;
        if (!BigInteger::TryParse(text, value))
          engine::Log::Error("BigIntegerType: " + Quote(text) + " is not an integer");
        return value;
      },
      [](const BigInteger& v) { return v.ToString(); }));
  all.push_back(Make<char16_t>(
      "CharType", "Char", {"char", "Char"}, [] { return char16_t(0); },
      [](const std::string& text) { return OneChar(text).value_or(char16_t(0)); },
      [](const char16_t& c) { return CharText(c); }));
  all.push_back(Make<std::string>(
      "StringType", "String", {"string", "String"}, [] { return std::string(); },
      [](const std::string& text) { return text; }, [](const std::string& v) { return v; }));
  all.push_back(Make<ByteArray>(
      "ByteArrayType", "Byte[]", {"byte[]", "Byte[]"}, [] { return ByteArray(); },
      [](const std::string& text) { return ByteArray(text.begin(), text.end()); },
      [](const ByteArray& bytes) { return std::string(bytes.begin(), bytes.end()); }));
  all.push_back(ListType<int32_t>("IntListType", "List`1[Int32]", {"list<int>", "List<int>"},
                                  StrictInt, IntegerText<int32_t>));
  all.push_back(ListType<int64_t>("LongListType", "List`1[Int64]", {"list<long>", "List<Long>"},
                                  StrictLong, IntegerText<int64_t>));
  // "List<float>" is the label the skill and stamp tables use.
  all.push_back(ListType<float>("FloatListType", "List`1[Single]",
                                {"list<float>", "List<Float>", "List<float>"}, StrictFloat,
                                FloatText));
  all.push_back(ListType<double>("DoubleListType", "List`1[Double]",
                                 {"list<double>", "List<Double>"}, StrictDouble, DoubleText));
  all.push_back(ListType<char16_t>("CharListType", "List`1[Char]", {"list<char>", "List<Char>"},
                                   StrictChar, CharPieceText));
  all.push_back(Make<std::vector<std::string>>(
      "StringListType", "List`1[String]", {"list<string>", "List<string>"},
      [] { return std::vector<std::string>(); },
      [](const std::string& text) {
        auto pieces = ReadUtil::GetBracketValueToArray(text);
        if (!pieces) throw CellError(Quote(text) + " is not a bracketed list");
        return *pieces;
      },
      [](const std::vector<std::string>& list) {
        return WriteUtil::SetValueToBracketArray(list, [](const std::string& s) { return s; });
      }));
  all.push_back(Make<std::optional<InventoryItemInfo>>(
      "InventoryItemInfoType", "InventoryItemInfo", {"InventoryItemInfo"},
      [] { return std::optional<InventoryItemInfo>(); }, ReadItem,
      [](const std::optional<InventoryItemInfo>& item) {
        if (!item) throw CellError("an absent item cannot be written");
        return item->ToString();
      }));
  all.push_back(Make<Items>(
      "InventoryItemInfoListType", "List`1[InventoryItemInfo]", {"List<InventoryItemInfo>"},
      [] { return Items(); },
      [](const std::string& text) {
        Items items;
        if (text == "[]") return items;
        auto pieces = ReadUtil::GetBracketValueToArray(text);
        if (!pieces) return items;
        for (const std::string& piece : *pieces) items.push_back(ReadItem(piece));
        return items;
      },
      [](const Items& items) {
        // An absent element is written as an empty piece, which reads back absent.
        return WriteUtil::SetValueToBracketArray(items,
                                                 [](const std::optional<InventoryItemInfo>& i) {
                                                   return i ? i->ToString() : std::string();
                                                 });
      }));
  all.push_back(Make<IntPair>(
      "IntTupleX2Type", "ValueTuple`2[Int32,Int32]", {"(int,int)", "(Int32,Int32)"},
      [] { return IntPair(); },
      [](const std::string& text) -> IntPair {
        auto pieces = ReadUtil::GetBracketValueToArray(text);
        if (!pieces) throw CellError(Quote(text) + " is not a bracketed pair");
        if (pieces->size() != 2) return std::nullopt;
        return std::make_pair(StrictInt((*pieces)[0]), StrictInt((*pieces)[1]));
      },
      [](const IntPair& pair) {
        if (!pair) throw CellError("an absent pair cannot be written");
        return "[" + std::to_string(pair->first) + "," + std::to_string(pair->second) + "]";
      }));
  all.push_back(Make<engine::Vec2>(
      "Vector2Type", "Vector2", {"Vector2"}, [] { return engine::Vec2(); },
      [](const std::string& text) {
        std::vector<float> c = Components(text, 2);
        return engine::Vec2(c[0], c[1]);
      },
      [](const engine::Vec2& v) {
        return JoinComponents({v.x, v.y});
      }));
  all.push_back(Make<engine::Vec3>(
      "Vector3Type", "Vector3", {"Vector3"}, [] { return engine::Vec3(); },
      [](const std::string& text) {
        std::vector<float> c = Components(text, 3);
        return engine::Vec3(c[0], c[1], c[2]);
      },
      [](const engine::Vec3& v) {
        return JoinComponents({v.x, v.y, v.z});
      }));
  all.push_back(Make<Quaternion>(
      "QuaternionType", "Quaternion", {"Quaternion", "quaternion"}, [] { return Quaternion(); },
      [](const std::string& text) {
        std::vector<float> c = Components(text, 4);
        return Quaternion{c[0], c[1], c[2], c[3]};
      },
      [](const Quaternion& q) {
        return JoinComponents({q.x, q.y, q.z, q.w});
      }));
  return all;
}

}  // namespace Tabrel::QX
