/*
 * Builds the list of cell codecs, one for each alternative of CellValue. Every entry goes through
 * Make, directly or by way of IntegerType or ListType, which ties a value type to its names,
 * labels, default and two conversions. Reading picks the CellRead overload by type; writing
 * unwraps the CellValue and hands the typed value to the entry's own format function. The codecs
 * share no state: each closure holds its own copies of what it needs.
 */
#include "data/BuiltInTypes.h"

#include "base/Utf8.h"
#include "core/NumberText.h"
#include "data/CellError.h"
#include "data/CellRead.h"
#include "data/WriteUtil.h"

namespace Tabrel::QX {
namespace {

using Items = std::vector<std::optional<InventoryItemInfo>>;

// A codec of value type T: it reads through CellRead, which the loader also
// fills fields with, and writes with the given function.
template <class T>
IType Make(std::string name, std::string typeName, std::vector<std::string> labels,
           std::function<T()> defaultValue, std::function<std::string(const T&)> write) {
  IType codec;
  codec.name = std::move(name);
  // Copied, not moved, because the Write closure below still needs the name for its error message.
  codec.typeName = typeName;
  // The position of T among the alternatives of CellValue, worked out from a value of that type so
  // that it follows the variant if the order there changes: int32_t gives 0, float gives 7. T must
  // occur in the variant exactly once or this does not compile.
  codec.valueType = CellValue(std::in_place_type<T>).index();
  codec.sepractors = std::move(labels);
  codec.DefaultValue = [defaultValue] { return CellValue(defaultValue()); };
  codec.Read = [](const std::string& text) {
    T value{};
    // The static type of value selects the overload, so a new T needs its own CellRead::Into. A
    // CellError thrown there passes straight to the caller and no value is returned.
    CellRead::Into(text, value);
    return CellValue(std::move(value));
  };
  codec.Write = [write, typeName](const CellValue& value) {
    // The stored type must match exactly, as get_if converts nothing: an int64_t holding 5 is
    // refused by the Int32 codec although the number would fit.
    const T* typed = std::get_if<T>(&value);
    if (!typed) throw CellError("the value is not a " + typeName);
    return write(*typed);
  };
  return codec;
}

// A lone surrogate has no UTF-8 form and is written as U+FFFD.
std::string CharText(char16_t c) {
  std::string out;
  base::Utf8::Append(out, c);
  return out;
}

// Serves the one-byte type too: std::to_string promotes uint8_t to int, so the byte 65 is written
// as the digits "65" and not as the letter "A".
template <class T>
IType IntegerType(std::string name, std::string typeName, std::vector<std::string> labels) {
  return Make<T>(
      std::move(name), std::move(typeName), std::move(labels), [] { return T(0); },
      [](const T& v) { return std::to_string(v); });
}

// Lists: "[]" and texts without brackets give an empty list; every piece is strict.
template <class T>
IType ListType(std::string name, std::string typeName, std::vector<std::string> labels,
               std::string (*format)(const T&)) {
  return Make<std::vector<T>>(
      std::move(name), std::move(typeName), std::move(labels), [] { return std::vector<T>(); },
      [format](const std::vector<T>& list) {
        // The format function sees one element at a time; brackets and separators are added by
        // WriteUtil, so it must return the bare element.
        return WriteUtil::SetValueToBracketArray(list, format);
      });
}

template <class T>
std::string IntegerText(const T& v) {
  return std::to_string(v);
}
// Takes its number by const reference because ListType wants a function pointer of exactly that
// shape; the plain float codec uses the same function, so single cells and list elements are
// written alike.
std::string FloatText(const float& v) {
  return NumberText::Format(v);
}
std::string DoubleText(const double& v) {
  return NumberText::Format(v);
}
// Adapts CharText, which takes its argument by value, to the const reference signature that
// ListType's function pointer requires.
std::string CharPieceText(const char16_t& c) {
  return CharText(c);
}

// Gives the bare form x,y,z without brackets, which is what Components in CellRead.cpp splits on
// commas when the cell is read again.
std::string JoinComponents(std::initializer_list<float> values) {
  std::string text;
  for (float v : values) {
    if (!text.empty()) text += ',';
    text += NumberText::Format(v);
  }
  return text;
}

}  // namespace

// Builds a new vector on each call. The entries stand in the same order as the alternatives of
// CellValue, so an entry's position equals its valueType. A new cell type therefore needs an
// alternative in the variant, a CellRead overload and an entry here, the first and last at
// matching places.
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
      "FloatType", "Single", {"float", "Float"}, [] { return 0.0f; }, FloatText));
  all.push_back(Make<double>(
      "DoubleType", "Double", {"double", "Double"}, [] { return 0.0; }, DoubleText));
  all.push_back(Make<Decimal>(
      "DecimalType", "Decimal", {"decimal", "Decimal"}, [] { return Decimal(); },
      [](const Decimal& v) { return v.ToString(); }));
  all.push_back(Make<BigInteger>(
      "BigIntegerType", "BigInteger", {"bigInteger", "BigInteger"}, [] { return BigInteger(); },
      [](const BigInteger& v) { return v.ToString(); }));
  all.push_back(Make<char16_t>(
      "CharType", "Char", {"char", "Char"}, [] { return char16_t(0); },
      [](const char16_t& c) { return CharText(c); }));
  all.push_back(Make<std::string>(
      "StringType", "String", {"string", "String"}, [] { return std::string(); },
      [](const std::string& v) { return v; }));
  // Bytes are copied one to one in both directions with no text encoding applied. An empty array
  // gives an empty text.
  all.push_back(Make<ByteArray>(
      "ByteArrayType", "Byte[]", {"byte[]", "Byte[]"}, [] { return ByteArray(); },
      [](const ByteArray& bytes) { return std::string(bytes.begin(), bytes.end()); }));
  all.push_back(ListType<int32_t>("IntListType", "List`1[Int32]", {"list<int>", "List<int>"},
                                  IntegerText<int32_t>));
  all.push_back(ListType<int64_t>("LongListType", "List`1[Int64]", {"list<long>", "List<Long>"},
                                  IntegerText<int64_t>));
  // "List<float>" is the label the skill and stamp tables use.
  all.push_back(ListType<float>("FloatListType", "List`1[Single]",
                                {"list<float>", "List<Float>", "List<float>"}, FloatText));
  all.push_back(ListType<double>("DoubleListType", "List`1[Double]",
                                 {"list<double>", "List<Double>"}, DoubleText));
  all.push_back(ListType<char16_t>("CharListType", "List`1[Char]", {"list<char>", "List<Char>"},
                                   CharPieceText));
  // Reading is stricter about the brackets than for the number lists: a text without them throws
  // instead of giving an empty list.
  all.push_back(Make<std::vector<std::string>>(
      "StringListType", "List`1[String]", {"list<string>", "List<string>"},
      [] { return std::vector<std::string>(); },
      [](const std::vector<std::string>& list) {
        return WriteUtil::SetValueToBracketArray(list, [](const std::string& s) { return s; });
      }));
  // The default is an absent item, and Write refuses exactly that, so a caller has to put an item
  // in before writing the cell.
  all.push_back(Make<std::optional<InventoryItemInfo>>(
      "InventoryItemInfoType", "InventoryItemInfo", {"InventoryItemInfo"},
      [] { return std::optional<InventoryItemInfo>(); },
      [](const std::optional<InventoryItemInfo>& item) {
        if (!item) throw CellError("an absent item cannot be written");
        return item->ToString();
      }));
  all.push_back(Make<Items>(
      "InventoryItemInfoListType", "List`1[InventoryItemInfo]", {"List<InventoryItemInfo>"},
      [] { return Items(); },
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
      [](const IntPair& pair) {
        if (!pair) throw CellError("an absent pair cannot be written");
        // The pair 3 and 7 becomes "[3,7]", two bracket pieces, which is the only count the reader
        // turns back into a pair.
        return "[" + std::to_string(pair->first) + "," + std::to_string(pair->second) + "]";
      }));
  all.push_back(Make<engine::Vec2>(
      "Vector2Type", "Vector2", {"Vector2"}, [] { return engine::Vec2(); },
      [](const engine::Vec2& v) { return JoinComponents({v.x, v.y}); }));
  all.push_back(Make<engine::Vec3>(
      "Vector3Type", "Vector3", {"Vector3"}, [] { return engine::Vec3(); },
      [](const engine::Vec3& v) { return JoinComponents({v.x, v.y, v.z}); }));
  // The scalar w goes last, since the reader fills the four components purely by position.
  all.push_back(Make<Quaternion>(
      "QuaternionType", "Quaternion", {"Quaternion", "quaternion"}, [] { return Quaternion(); },
      [](const Quaternion& q) { return JoinComponents({q.x, q.y, q.z, q.w}); }));
  return all;
}

}  // namespace Tabrel::QX
