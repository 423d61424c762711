/*
 * Checks the codecs that turn the text of a table cell into a typed value and back. A label such
 * as "int" or "List<Float>" is looked up in TypeMap, the codec found there reads the text into a
 * CellValue, and the result is compared with an expected value or with the message of a CellError.
 * Other tests write values and read them back, hold the quick number reader against the general
 * parser, and try the bracket helpers and enumerations directly. Tests that look at the log create
 * a Harness before the calls that write to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "core/NumberText.h"
#include "data/CellError.h"
#include "data/CellRead.h"
#include "data/QuadraCore.h"
#include "data/ReadUtil.h"
#include "data/TypeMap.h"
#include "data/WriteUtil.h"
#include "support/Harness.h"

namespace {

using Tabrel::QX::CellError;
using Tabrel::QX::CellValue;
using Tabrel::QX::IType;
using Tabrel::QX::TypeMap;
using Items = std::vector<std::optional<InventoryItemInfo>>;

// Find returns null for an unknown label. Throwing here fails the test with the label in the
// message instead of dereferencing null. The result is a reference to the registered codec, not a
// copy, so tests can compare addresses.
const IType& Codec(const std::string& label) {
  const IType* codec = TypeMap::Find(label);
  if (!codec) throw std::runtime_error("no codec for " + label);
  return *codec;
}

// A readable form of a value for failure messages.
std::string Show(const CellValue& value) {
  // The value's index selects the codec, so no label is needed. Write throws for some values, such
  // as an absent item, and at() throws for an index with no codec; both end up as text in angle
  // brackets, so that building a failure message does not itself end the test.
  try {
    return TypeMap::Map().at(value.index()).Write(value);
  } catch (const std::exception& e) {
    return std::string("<") + e.what() + ">";
  }
}

// An expected std::nullopt is not the same as a CellValue that holds an absent item. The first
// means that Read must throw; the second is a successful read, as for an empty InventoryItemInfo
// cell.
struct ReadCase {
  const char* label;
  std::string text;
  std::optional<CellValue> expected;  // empty: the read is an error
  std::string error = "";             // expected message when it is
};

InventoryItemInfo Item(int idx, int count) {
  return InventoryItemInfo(idx, count);
}

TEST(CellTypesTest, EveryCodecReadsItsCells) {
  using V = CellValue;
  using Vi = std::vector<int32_t>;
  using Vs = std::vector<std::string>;
  // The C++ type of each expected value selects the alternative held by CellValue, so int16_t(0)
  // and 0 are different values and the casts are needed. The same bad number can have two
  // outcomes: 2147483648, one past the 32-bit maximum, reads as 0 in an "int" cell but is an error
  // inside a "list<int>".
  const ReadCase cases[] = {
      // Plain integers are lenient: a bad cell is 0.
      {"int", "42", V(42)},
      {"int", " -7 ", V(-7)},
      {"int", "+3", V(3)},
      {"int", "12abc", V(0)},
      {"int", "", V(0)},
      {"int", "1.5", V(0)},
      {"int", "2147483647", V(2147483647)},
      {"int", "2147483648", V(0)},
      {"Int32", "-2147483648", V(std::numeric_limits<int32_t>::min())},
      {"long", "9223372036854775807", V(std::numeric_limits<int64_t>::max())},
      {"Long", "9223372036854775808", V(int64_t(0))},
      {"short", "-32768", V(int16_t(-32768))},
      {"Short", "32768", V(int16_t(0))},
      {"uint", "4294967295", V(uint32_t(4294967295u))},
      {"UInt", "-1", V(uint32_t(0))},
      {"uint", "-0", V(uint32_t(0))},
      {"ulong", "18446744073709551615", V(std::numeric_limits<uint64_t>::max())},
      {"ushort", "65536", V(uint16_t(0))},
      {"byte", "255", V(uint8_t(255))},
      {"Byte", "256", V(uint8_t(0))},
      // Plain floats are lenient too, and accept group separators.
      {"float", "0.25", V(0.25f)},
      {"Float", "1e3", V(1000.0f)},
      {"float", " -.5 ", V(-0.5f)},
      {"float", "1,000.5", V(1000.5f)},
      {"float", "abc", V(0.0f)},
      {"float", "", V(0.0f)},
      {"float", "1e40", V(0.0f)},
      {"float", "NaN", V(0.0f)},
      {"double", "0.1", V(0.1)},
      {"Double", "1e308", V(1e308)},
      {"double", "1e-400", V(0.0)},
      {"decimal", "1.50", V(Tabrel::QX::Decimal{150, 2})},
      {"Decimal", "-0.001", V(Tabrel::QX::Decimal{-1, 3})},
      {"decimal", "1e3", V(Tabrel::QX::Decimal())},
      {"bigInteger", "123456789012345678901234567890",
       V(BigInteger::Parse("123456789012345678901234567890"))},
      {"BigInteger", "12x", V(BigInteger())},
      {"char", "a", V(u'a')},
      {"Char", "\xea\xb0\x80", V(u'\uac00')},  // one Hangul syllable
      {"char", "ab", V(char16_t(0))},
      {"char", "", V(char16_t(0))},
      {"string", " a b ", V(std::string(" a b "))},
      {"String", "", V(std::string())},
      {"byte[]", "", V(Tabrel::QX::ByteArray())},
      {"Byte[]", "hi", V(Tabrel::QX::ByteArray{'h', 'i'})},
      // Integer lists: brackets, strict pieces.
      {"list<int>", "[]", V(Vi{})},
      {"list<int>", "", V(Vi{})},
      {"list<int>", "1,2", V(Vi{})},
      {"List<int>", "[1,2,3]", V(Vi{1, 2, 3})},
      {"list<int>", "[1, 2]", V(Vi{1, 2})},
      {"list<int>", "[ ]", std::nullopt, "\" \" is not an integer"},
      {"list<int>", "[1,,2]", std::nullopt, "\"\" is not an integer"},
      {"list<int>", "[1,2,]", std::nullopt, "\"\" is not an integer"},
      {"list<int>", "[1,12abc]", std::nullopt, "\"12abc\" is not an integer"},
      {"list<int>", "[2147483648]", std::nullopt,
       "\"2147483648\" is out of the 32-bit integer range"},
      {"list<long>", "[9223372036854775807,-1]",
       V(std::vector<int64_t>{std::numeric_limits<int64_t>::max(), -1})},
      {"List<Long>", "[x]", std::nullopt, "\"x\" is not an integer"},
      {"list<float>", "[0.5,1e3]", V(std::vector<float>{0.5f, 1000.0f})},
      {"List<Float>", "[1, 2.5]", V(std::vector<float>{1.0f, 2.5f})},
      {"List<float>", "[0.1]", V(std::vector<float>{0.1f})},
      {"list<float>", "[1,x]", std::nullopt, "\"x\" is not a number"},
      {"list<double>", "[0.1]", V(std::vector<double>{0.1})},
      {"List<Double>", "[]", V(std::vector<double>{})},
      {"list<char>", "[a,b]", V(std::vector<char16_t>{u'a', u'b'})},
      {"List<Char>", "[ab]", std::nullopt, "\"ab\" is not one character"},
      // Text lists keep their pieces and need brackets.
      {"list<string>", "[a,b]", V(Vs{"a", "b"})},
      {"List<string>", "[]", V(Vs{""})},
      {"list<string>", "[a, b]", V(Vs{"a", " b"})},
      {"list<string>", "", std::nullopt, "\"\" is not a bracketed list"},
      {"list<string>", "a,b", std::nullopt, "\"a,b\" is not a bracketed list"},
      // Items.
      {"InventoryItemInfo", "101:500", V(std::optional(Item(101, 500)))},
      {"InventoryItemInfo", "", V(std::optional<InventoryItemInfo>())},
      {"InventoryItemInfo", "101", V(std::optional<InventoryItemInfo>())},
      {"InventoryItemInfo", "101:5:9", V(std::optional(Item(101, 5)))},
      {"InventoryItemInfo", " 101 : 5 ", V(std::optional(Item(101, 5)))},
      {"InventoryItemInfo", "101:abc", std::nullopt, "\"abc\" is not an integer"},
      {"InventoryItemInfo", "101:2147483648", std::nullopt,
       "\"2147483648\" is out of the 32-bit integer range"},
      {"List<InventoryItemInfo>", "[101:5,,201:1]",
       V(Items{Item(101, 5), std::nullopt, Item(201, 1)})},
      {"List<InventoryItemInfo>", "[]", V(Items{})},
      {"List<InventoryItemInfo>", "", V(Items{})},
      {"List<InventoryItemInfo>", "101:5", V(Items{})},
      {"List<InventoryItemInfo>", "[101]", V(Items{std::nullopt})},
      {"List<InventoryItemInfo>", "[101:x]", std::nullopt, "\"x\" is not an integer"},
      // Pairs use square brackets.
      {"(int,int)", "[3,4]", V(Tabrel::QX::IntPair(std::pair(3, 4)))},
      {"(Int32,Int32)", "[3]", V(Tabrel::QX::IntPair())},
      {"(int,int)", "[1,2,3]", V(Tabrel::QX::IntPair())},
      {"(int,int)", "[]", V(Tabrel::QX::IntPair())},
      {"(int,int)", "(3,4)", std::nullopt, "\"(3,4)\" is not a bracketed pair"},
      {"(int,int)", "[a,4]", std::nullopt, "\"a\" is not an integer"},
      // Vectors and rotations.
      {"Vector2", "1,2", V(engine::Vec2(1, 2))},
      {"Vector2", "1,2,3", V(engine::Vec2(1, 2))},
      {"Vector2", "1", std::nullopt, "\"1\" has fewer than 2 components"},
      {"Vector2", "1,x", std::nullopt, "\"x\" is not a number"},
      {"Vector3", "1, 2, 3", V(engine::Vec3(1, 2, 3))},
      {"Vector3", "1,2", std::nullopt, "\"1,2\" has fewer than 3 components"},
      {"Quaternion", "0,0,0.5,1", V(Tabrel::QX::Quaternion{0, 0, 0.5f, 1})},
      {"quaternion", "0,0,0", std::nullopt, "\"0,0,0\" has fewer than 4 components"},
  };
  // The harness lives through the whole loop, so the line logged for one of its cases can still be
  // found afterwards.
  test::Harness harness;
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " <- \"" + c.text + "\"");
    const IType& codec = Codec(c.label);
    if (c.expected) {
      CellValue value = codec.Read(c.text);
      // Values of different alternatives already compare unequal. Checking the index as well lets
      // the report tell a wrong type from a wrong value.
      EXPECT_EQ(value.index(), codec.valueType);
      EXPECT_TRUE(value == *c.expected) << Show(value) << " != " << Show(*c.expected);
    } else {
      // Only a CellError counts as the expected error. A read that returns reaches ADD_FAILURE,
      // and an exception of another type leaves the loop and fails the test.
      try {
        CellValue value = codec.Read(c.text);
        ADD_FAILURE() << "read " << Show(value);
      } catch (const CellError& e) {
        EXPECT_EQ(std::string(e.what()), c.error);
      }
    }
  }
  EXPECT_TRUE(harness.LogContains("\"12x\""));  // a bad big integer is logged
}

// The loader reads the usual number cells by a quick way; it must give what the general rules
// give, to the bit (a negative zero included), and leave every other text to them.
TEST(CellTypesTest, QuickNumberReadsAgreeWithTheGeneralRules) {
  using Tabrel::QX::CellRead;
  using Tabrel::QX::NumberText;
  // These texts sit at the edges: the 32-bit limits and one past them, seven against eight digits,
  // spaces and signs, a point with no digit on one side, and texts that are not numbers.
  std::vector<std::string> texts = {
      "0",          "-0",         "7",          "-7",         "007",
      "123456789",  "-123456789", "1234567890", "2147483647", "-2147483648",
      "2147483648", "+3",         " 5",         "5 ",         "-",
      "",           "1.5",        "0.1",        "0.002",      "-0.0",
      "2.36",       "0.00005",    "1234567",    "12345678",   "9999999",
      "-9.999999",  "1.",         ".5",         "-.5",        "1.2.3",
      "1e3",        "1,000",      "3.4028235",  "0.0000001",  "abc",
      "12a",
  };
  // The seed is fixed and the standard defines the sequence of mt19937, so each run tests the same
  // 20000 texts and a failure can be repeated.
  std::mt19937 random(7);
  for (int i = 0; i < 20000; ++i) {
    std::string text = random() % 4 == 0 ? "-" : "";
    int digits = 1 + static_cast<int>(random() % 8);
    // The point can fall on 0 to digits, but only 1 to digits - 1 put a '.' in the text, so it has
    // a digit on both sides. With three digits, point 1 gives a text like "4.07", while 0 and 3
    // give a whole number like "407". Leading zeros can occur.
    int point = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
    for (int d = 0; d < digits; ++d) {
      if (d == point && d > 0) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    SCOPED_TRACE("\"" + text + "\"");
    // The start value differs from 0, so an Into that leaves its target untouched on bad text is
    // noticed: -1 against the expected 0.
    int32_t integer = -1;
    CellRead::Into(text, integer);
    EXPECT_EQ(integer, NumberText::ParseInt(text).value_or(0));
    float quick = -1;
    CellRead::Into(text, quick);
    float general = NumberText::ParseFloat(text, true).value_or(0.0f);
    // The bytes are compared because == treats 0.0f and -0.0f as equal and would miss a lost sign.
    EXPECT_EQ(std::memcmp(&quick, &general, sizeof quick), 0) << quick << " != " << general;
  }
}

TEST(CellTypesTest, LabelsAreExactAndAliasesShareOneCodec) {
  // Equal addresses prove that the aliases lead to the same codec object, not to two that behave
  // alike.
  EXPECT_EQ(&Codec("Int32"), &Codec("int"));
  EXPECT_EQ(&Codec("Int"), &Codec("int"));
  EXPECT_EQ(TypeMap::Find("INT"), nullptr);
  EXPECT_EQ(TypeMap::Find("List<INT>"), nullptr);
  // Each spelling is registered on its own, and the case of the outer and inner part cannot be
  // combined freely: "List<float>", "List<Float>" and "list<float>" are known, "list<Float>" is
  // not.
  EXPECT_EQ(TypeMap::Find("list<Float>"), nullptr);
  EXPECT_EQ(&Codec("List<float>"), &Codec("list<float>"));
  EXPECT_EQ(&Codec("List<Float>"), &Codec("list<float>"));
  EXPECT_EQ(Codec("List<float>").name, "FloatListType");
  // Each row gives a codec's name and its complete set of labels. A new codec or alias needs an
  // entry here too, because the totals are compared below.
  const std::vector<std::pair<std::string, std::vector<std::string>>> registry = {
      {"IntType", {"int", "Int", "Int32"}},
      {"LongType", {"long", "Long"}},
      {"ShortType", {"short", "Short"}},
      {"UIntType", {"uint", "UInt"}},
      {"ULongType", {"ulong", "ULong"}},
      {"UShortType", {"ushort"}},
      {"ByteType", {"byte", "Byte"}},
      {"FloatType", {"float", "Float"}},
      {"DoubleType", {"double", "Double"}},
      {"DecimalType", {"decimal", "Decimal"}},
      {"BigIntegerType", {"bigInteger", "BigInteger"}},
      {"CharType", {"char", "Char"}},
      {"StringType", {"string", "String"}},
      {"ByteArrayType", {"byte[]", "Byte[]"}},
      {"IntListType", {"list<int>", "List<int>"}},
      {"LongListType", {"list<long>", "List<Long>"}},
      {"FloatListType", {"list<float>", "List<Float>", "List<float>"}},
      {"DoubleListType", {"list<double>", "List<Double>"}},
      {"CharListType", {"list<char>", "List<Char>"}},
      {"StringListType", {"list<string>", "List<string>"}},
      {"InventoryItemInfoType", {"InventoryItemInfo"}},
      {"InventoryItemInfoListType", {"List<InventoryItemInfo>"}},
      {"IntTupleX2Type", {"(int,int)", "(Int32,Int32)"}},
      {"Vector2Type", {"Vector2"}},
      {"Vector3Type", {"Vector3"}},
      {"QuaternionType", {"Quaternion", "quaternion"}},
  };
  size_t labels = 0;
  for (const auto& [name, aliases] : registry) {
    for (const std::string& label : aliases) EXPECT_EQ(Codec(label).name, name) << label;
    labels += aliases.size();
  }
  // The lookups above prove that the listed labels exist; the sizes prove that there are no
  // others. Map has one entry per codec and StrMap one per label.
  EXPECT_EQ(TypeMap::Map().size(), registry.size());
  EXPECT_EQ(TypeMap::StrMap().size(), labels);
}

struct WriteCase {
  const char* label;
  CellValue value;
  std::string text;
};

TEST(CellTypesTest, WrittenFormsReadBackTheSameValue) {
  // A Decimal holds its digits as an integer and then the number of decimal places: {150, 2} is
  // 1.50 with its trailing zero kept, and {-5, 3} is -0.005. Floats are written in a short form,
  // so 1.0f becomes "1".
  const WriteCase cases[] = {
      {"int", CellValue(-42), "-42"},
      {"long", CellValue(int64_t(1) << 40), "1099511627776"},
      {"byte", CellValue(uint8_t(200)), "200"},
      {"float", CellValue(0.25f), "0.25"},
      {"float", CellValue(1.0f), "1"},
      {"double", CellValue(0.1), "0.1"},
      {"decimal", CellValue(Tabrel::QX::Decimal{150, 2}), "1.50"},
      {"decimal", CellValue(Tabrel::QX::Decimal{-5, 3}), "-0.005"},
      {"BigInteger", CellValue(BigInteger::Pow(10, 25)), "10000000000000000000000000"},
      {"char", CellValue(u'\uac00'), "\xea\xb0\x80"},
      {"string", CellValue(std::string(" x ")), " x "},
      {"byte[]", CellValue(Tabrel::QX::ByteArray{'o', 'k'}), "ok"},
      {"list<int>", CellValue(std::vector<int32_t>{1, 2, 3}), "[1,2,3]"},
      {"list<int>", CellValue(std::vector<int32_t>{}), "[]"},
      {"list<float>", CellValue(std::vector<float>{0.5f, 2.0f}), "[0.5,2]"},
      {"list<char>", CellValue(std::vector<char16_t>{u'a', u'b'}), "[a,b]"},
      {"list<string>", CellValue(std::vector<std::string>{"a", "b"}), "[a,b]"},
      {"InventoryItemInfo", CellValue(std::optional(Item(101, 500))), "101:500"},
      {"List<InventoryItemInfo>", CellValue(Items{Item(101, 500), Item(201, 1)}),
       "[101:500,201:1]"},
      {"List<InventoryItemInfo>", CellValue(Items{Item(101, 5), std::nullopt, Item(201, 1)}),
       "[101:5,,201:1]"},
      {"(int,int)", CellValue(Tabrel::QX::IntPair(std::pair(3, 4))), "[3,4]"},
      {"Vector2", CellValue(engine::Vec2(1.5f, -2)), "1.5,-2"},
      {"Vector3", CellValue(engine::Vec3(1, 2, 3)), "1,2,3"},
      {"Quaternion", CellValue(Tabrel::QX::Quaternion{0, 0, 0, 1}), "0,0,0,1"},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.label);
    const IType& codec = Codec(c.label);
    // Both directions are checked against the row itself. Read is given the expected text, not the
    // output of Write, so a fault in one direction does not show up as a failure of the other.
    EXPECT_EQ(codec.Write(c.value), c.text);
    EXPECT_TRUE(codec.Read(c.text) == c.value) << Show(codec.Read(c.text));
  }
  // An empty text list writes as "[]", which reads back as one empty text.
  EXPECT_EQ(Codec("list<string>").Write(CellValue(std::vector<std::string>{})), "[]");
  // The text cannot tell an empty list from a list of one empty text, so this value has no place
  // in the round trip table above.
  EXPECT_TRUE(Codec("list<string>").Read("[]") == CellValue(std::vector<std::string>{""}));
}

TEST(CellTypesTest, WritingAnAbsentOrForeignValueIsAnError) {
  // An absent item cannot be written on its own, although inside a list it is written as an empty
  // piece, as in "[101:5,,201:1]". An absent pair is refused in the same way.
  EXPECT_THROW(Codec("InventoryItemInfo").Write(CellValue(std::optional<InventoryItemInfo>())),
               CellError);
  EXPECT_THROW(Codec("(int,int)").Write(CellValue(Tabrel::QX::IntPair())), CellError);
  // Write goes by the type the value holds and converts nothing: the text "[1]" is refused
  // although it looks like a valid list cell, and so is a float given to the int codec.
  EXPECT_THROW(Codec("list<int>").Write(CellValue(std::string("[1]"))), CellError);
  EXPECT_THROW(Codec("int").Write(CellValue(1.5f)), CellError);
}

TEST(CellTypesTest, ACharOutsideUtf8IsNeitherReadNorWritten) {
  // A lone surrogate has no UTF-8 form: written as U+FFFD, never as broken bytes.
  EXPECT_EQ(Codec("char").Write(CellValue(char16_t(0xD800))), "\xEF\xBF\xBD");
  // These three bytes would decode to D800, a surrogate, which has no place in UTF-8. Like the
  // other bad "char" cells it reads as 0 and does not throw.
  EXPECT_TRUE(Codec("char").Read("\xED\xA0\x80") == CellValue(char16_t(0)));
  EXPECT_TRUE(Codec("char").Read("\xC1\xA1") == CellValue(char16_t(0)));  // overlong "a"
  // The four bytes are the character 1F600, which is above FFFF and does not fit into one
  // char16_t.
  EXPECT_TRUE(Codec("char").Read("\xF0\x9F\x98\x80") ==
              CellValue(char16_t(0)));  // past the basic plane
}

TEST(CellTypesTest, DefaultValues) {
  EXPECT_TRUE(Codec("int").DefaultValue() == CellValue(0));
  EXPECT_TRUE(Codec("float").DefaultValue() == CellValue(0.0f));
  EXPECT_TRUE(Codec("BigInteger").DefaultValue() == CellValue(BigInteger()));
  EXPECT_TRUE(Codec("char").DefaultValue() == CellValue(char16_t(0)));
  EXPECT_TRUE(Codec("string").DefaultValue() == CellValue(std::string()));
  EXPECT_TRUE(Codec("Vector3").DefaultValue() == CellValue(engine::Vec3()));
  // The default rotation is the identity, with 1 as its last component, and not four zeros.
  EXPECT_TRUE(Codec("Quaternion").DefaultValue() == CellValue(Tabrel::QX::Quaternion{0, 0, 0, 1}));
  EXPECT_TRUE(Codec("list<int>").DefaultValue() == CellValue(std::vector<int32_t>{}));
  // The defaults of items and pairs are absent values, which Write refuses, so a default value
  // cannot always be written to a cell.
  EXPECT_TRUE(Codec("InventoryItemInfo").DefaultValue() ==
              CellValue(std::optional<InventoryItemInfo>()));
  EXPECT_TRUE(Codec("(int,int)").DefaultValue() == CellValue(Tabrel::QX::IntPair()));
}

TEST(CellTypesTest, BracketHelpers) {
  using Tabrel::QX::ReadUtil;
  using Pieces = std::vector<std::string>;
  // The brackets must be the first and last characters. The text between them is split at each
  // comma without trimming, so n commas give n + 1 pieces: "[,]" gives two empty ones and "[]"
  // gives one.
  EXPECT_EQ(ReadUtil::GetBracketValueToArray("[a,b]"), (Pieces{"a", "b"}));
  EXPECT_EQ(ReadUtil::GetBracketValueToArray("[]"), (Pieces{""}));
  EXPECT_EQ(ReadUtil::GetBracketValueToArray("[a, ,b]"), (Pieces{"a", " ", "b"}));
  EXPECT_EQ(ReadUtil::GetBracketValueToArray("[,]"), (Pieces{"", ""}));
  // Text without its pair of brackets gives an empty optional, not an exception, which leaves it
  // to the caller whether that is an error. One space before the bracket is enough for this.
  EXPECT_FALSE(ReadUtil::GetBracketValueToArray("").has_value());
  EXPECT_FALSE(ReadUtil::GetBracketValueToArray("[").has_value());
  EXPECT_FALSE(ReadUtil::GetBracketValueToArray(" [a]").has_value());
  EXPECT_FALSE(ReadUtil::GetBracketValueToArray("(a)").has_value());
  EXPECT_EQ(ReadUtil::GetParenthesisValueToArray("(1,2)"), (Pieces{"1", "2"}));
  EXPECT_FALSE(ReadUtil::GetParenthesisValueToArray("[1,2]").has_value());

  using Tabrel::QX::WriteUtil;
  auto text = [](int v) { return std::to_string(v); };
  EXPECT_EQ(WriteUtil::SetValueToBracketArray(std::vector<int>{1, 2, 3}, text), "[1,2,3]");
  EXPECT_EQ(WriteUtil::SetValueToBracketArray(std::vector<int>{}, text), "[]");
  // The explicit int selects the form that takes a CellValue. It unpacks the std::vector<int>
  // inside and throws if the value holds anything else, such as the plain int 4 below.
  EXPECT_EQ(WriteUtil::SetValueToBracketArray<int>(CellValue(std::vector<int>{4}), text), "[4]");
  EXPECT_THROW(WriteUtil::SetValueToBracketArray<int>(CellValue(4), text), CellError);
}

TEST(CellTypesTest, EnumerationsReadNamesFlagsAndNumbers) {
  Tabrel::QX::EnumType element;
  element.EnumName = "E_TestElement";
  // The members are single bits, so names separated by commas can be combined: fire and wind give
  // 1 + 4 = 5. Digits are taken as the number itself, so "7" sets all three bits.
  element.members = {{"fire", 1}, {"water", 2}, {"wind", 4}};
  element.isFlags = true;
  EXPECT_EQ(element.Read("water"), 2);
  EXPECT_EQ(element.Read("fire, wind"), 5);
  EXPECT_EQ(element.Read("7"), 7);
  // Names must match in case, and an empty cell is an error here, not a default of 0.
  EXPECT_THROW(element.Read("Water"), CellError);
  EXPECT_THROW(element.Read(""), CellError);
  EXPECT_EQ(element.Write(4), "wind");
  // The value 3 is fire and water together, but no single member has it, so the number is written
  // and not a list of names.
  EXPECT_EQ(element.Write(3), "3");
}

TEST(CellTypesTest, TestReadLogsTheValueOrTheUnknownLabel) {
  test::Harness harness;
  EXPECT_FALSE(Tabrel::QX::QuadraCore::TestRead("INT", "1").has_value());
  // The wording is compared as it stands in the log, so a change to the message has to be made
  // here as well.
  EXPECT_TRUE(harness.LogContains("not exist type sepractor => INT"));
  std::optional<CellValue> value = Tabrel::QX::QuadraCore::TestRead("list<int>", "[1, 2]");
  ASSERT_TRUE(value.has_value());
  // The log shows the value as the codec writes it, not the text that was read: the space in "[1,
  // 2]" is gone.
  EXPECT_TRUE(harness.LogContains("value : [1,2]"));
}

TEST(CellTypesTest, RegistryBuildsOnceAndQuietly) {
  test::Harness harness;
  // Codec reaches the registry without calling Init, so an earlier test in the same run may have
  // built it already. The checks therefore do not depend on the first call being the one that
  // builds; they ask only that repeated calls leave it initialized and log no warning or error.
  TypeMap::Init();
  TypeMap::Init();
  EXPECT_TRUE(TypeMap::IsInit());
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Warning), 0);
  EXPECT_EQ(harness.CountLog(engine::LogLevel::Error), 0);
}

}  // namespace
