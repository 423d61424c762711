/*
 * Builds JSON text by appending tokens to one string, with commas placed from two pieces of state:
 * hasEntries_, a stack with one flag per open object or array, and afterKey_, which is set between
 * a member's name and its value. Each value, name or opening bracket passes through Separate
 * before its own text goes out, so callers never write commas themselves. Nesting is not checked:
 * each Begin needs its matching End, and inside an object each value needs a name before it.
 * Strings and ordinary names are escaped by Quoted.
 */
#include "core/RecordWriter.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "base/Utf8.h"

// Decides on the comma and updates the state for the next call. For {"a":1,"b":2} the name a finds
// the flag false, so it adds no comma and sets the flag; the value 1 only clears afterKey_; the
// name b finds the flag true and adds the comma. Calling it twice for one token would add a stray
// comma.
void RecordWriter::Separate() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  // A value outside any container has no neighbours to be parted from, and back() on an empty
  // vector would be undefined behaviour.
  if (hasEntries_.empty()) return;
  if (hasEntries_.back()) out_ += ',';
  hasEntries_.back() = true;
}

void RecordWriter::BeginObject() {
  Separate();
  out_ += '{';
  // Pushed after Separate, so that the comma decision used the parent's flag and not the new
  // container's. The new flag starts false because the first entry takes no comma.
  hasEntries_.push_back(false);
}

void RecordWriter::EndObject() {
  out_ += '}';
  // Brings the parent's flag back to the top. Begin already marked the parent as having an entry,
  // so whatever follows this object gets its comma. The stack must not be empty here.
  hasEntries_.pop_back();
}

void RecordWriter::BeginArray() {
  Separate();
  out_ += '[';
  hasEntries_.push_back(false);
}

void RecordWriter::EndArray() {
  out_ += ']';
  hasEntries_.pop_back();
}

// Separates like a value does, since the comma belongs before the name and not between the name
// and its value.
void RecordWriter::Key(std::string_view key) {
  Separate();
  Quoted(key);
  out_ += ':';
  // Set last: the Separate call above would clear it if it were set sooner, and the value would
  // then get a comma after the colon.
  afterKey_ = true;
}

void RecordWriter::Int(int value) {
  Separate();
  // The longest 32-bit int, -2147483648, takes 11 characters, so the conversion cannot run out of
  // room. to_chars writes no terminating zero, which is why the append takes its end from
  // result.ptr.
  char buffer[16];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out_.append(buffer, result.ptr);
}

void RecordWriter::Bool(bool value) {
  Separate();
  out_ += value ? "true" : "false";
}

void RecordWriter::Null() {
  Separate();
  out_ += "null";
}

void RecordWriter::Float(float value) {
  Separate();
  // JSON has no form for NaN or infinity; they go out as 0.0 so that the text stays parseable.
  if (!std::isfinite(value)) value = 0;
  // Negative zero compares equal to 0 as well, so the sign has to come from signbit.
  if (value == 0) {
    out_ += std::signbit(value) ? "-0.0" : "0.0";
    return;
  }
  // The shortest digits that read back as this float, placed like the JSON
  // library places a number's digits: plain for exponents -4 to 15, else
  // with an exponent; ".0" on a whole number.
  char sci[32];
  // Without a precision argument to_chars gives the fewest digits that read back to the same
  // float: 12.5 becomes 1.25e+01. Even a long result such as -1.17549435e-38 leaves room in the
  // buffer for the terminating zero, which the scan and atoi below rely on.
  auto result = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific);
  *result.ptr = '\0';
  const char* p = sci;
  if (*p == '-') {
    out_ += '-';
    ++p;
  }
  std::string digits;
  // Gathers the digits without their point and stops at the e. For 1.25e+01 that leaves digits as
  // 125 and p at the e, so atoi reads +01 as exponent 1.
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') digits += *p;
  int exponent = std::atoi(p + 1);
  int k = static_cast<int>(digits.size());
  // One more than the exponent, because scientific form has one digit before its point. For 12.5
  // the exponent 1 gives n = 2: the point follows the second digit of 125.
  int n = exponent + 1;  // position of the decimal point within the digits
  // A whole number: the digits end at or before the point, and zeros fill the gap. 1200 has digits
  // 12, k = 2 and n = 4, so two zeros are added and the text is 1200.0.
  if (k <= n && n <= 15) {
    out_ += digits;
    out_.append(static_cast<size_t>(n - k), '0');
    out_ += ".0";
  } else if (0 < n && n <= 15) {
    // The point falls inside the digits, since the branch above took the cases with k <= n. 12.5
    // has digits 125 and n = 2, giving 12 and then 5 around the point.
    out_.append(digits, 0, n);
    out_ += '.';
    out_.append(digits, n);
  } else if (-4 < n && n <= 0) {
    // Small fractions get -n zeros after the point. 0.00125 is 1.25e-03, so n is -2 and the text
    // is 0. followed by 00 and 125.
    out_ += "0.";
    out_.append(static_cast<size_t>(-n), '0');
    out_ += digits;
  } else {
    // Very large or very small values keep an exponent. 1e20 has one digit and is written 1e+20;
    // 1.5e-7 has digits 15 and is written 1.5e-07.
    out_ += digits[0];
    // A single digit gets no point, because JSON requires at least one digit after a point.
    if (k > 1) {
      out_ += '.';
      out_.append(digits, 1);
    }
    int e = n - 1;
    out_ += e < 0 ? "e-" : "e+";
    int magnitude = std::abs(e);
    // Pads the exponent to two digits, so 7 is written as 07.
    if (magnitude < 10) out_ += '0';
    out_ += std::to_string(magnitude);
  }
}

void RecordWriter::Text(std::string_view text) {
  Separate();
  Quoted(text);
}

void RecordWriter::Text(const std::optional<std::string>& text) {
  // An empty string that is present is written as "", distinct from an absent one, which is null.
  // The explicit string_view below picks the other overload; a plain std::string would convert
  // equally well to both and make the call ambiguous.
  if (text)
    Text(std::string_view(*text));
  else
    Null();
}

void RecordWriter::Date(const DateTime& date) {
  Text(std::string_view(date.ToIsoString()));
}

void RecordWriter::Big(const BigInteger& value) {
  Text(std::string_view(value.ToBase64()));
}

// Does the work of Key by hand so that the suffix goes in without building a joined string: a key
// of gold yields the name goldBytes, the companion name that RecordJson::ReadBig looks for. The
// key is not escaped here, so it must hold no quote, backslash or control character.
void RecordWriter::BigMember(std::string_view key, const BigInteger& value) {
  Separate();
  out_ += '"';
  out_ += key;
  out_ += "Bytes\":";
  // Tells the Separate call inside Big that a name has just been written, so no comma follows the
  // colon.
  afterKey_ = true;
  Big(value);
}

// The name goes out even when the vector is empty, with [] as its value. That matters on reading:
// a missing key would leave the old member in place, while an empty array replaces it.
void RecordWriter::Ints(std::string_view key, const std::vector<int>& values) {
  Key(key);
  BeginArray();
  for (int value : values) Int(value);
  EndArray();
}

void RecordWriter::Bools(std::string_view key, const std::vector<bool>& values) {
  Key(key);
  BeginArray();
  // vector<bool> hands out proxy objects rather than bool references; taking each one as a plain
  // bool turns it into a value that Bool accepts.
  for (bool value : values) Bool(value);
  EndArray();
}

void RecordWriter::Dates(std::string_view key, const std::vector<DateTime>& values) {
  Key(key);
  BeginArray();
  for (const DateTime& value : values) Date(value);
  EndArray();
}

// Writes text as a JSON string. Each pass of the loop handles one run of plain characters, one
// non-ASCII character or one escape, and moves i past what it consumed.
void RecordWriter::Quoted(std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  out_ += '"';
  for (size_t i = 0; i < text.size();) {
    // Plain characters go in as one run.
    size_t run = i;
    // A run ends at a control character, a non-ASCII byte, a quote or a backslash. Everything else
    // can stand unescaped in a JSON string, so most text is copied by a single append.
    while (run < text.size()) {
      unsigned char r = static_cast<unsigned char>(text[run]);
      if (r < 0x20 || r >= 0x80 || r == '"' || r == '\\') break;
      ++run;
    }
    if (run > i) {
      out_.append(text, i, run - i);
      i = run;
      continue;
    }
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      // A byte that is no UTF-8 goes in as the replacement character.
      const base::Utf8::Character character = base::Utf8::Decode(text, i);
      if (character.valid)
        out_.append(text, i, character.length);
      else
        base::Utf8::Append(out_, base::Utf8::kReplacement);
      // Applies to invalid input as well, so decoding resumes after the bytes Decode reported. The
      // loop depends on that length being at least one.
      i += character.length;
      continue;
    }
    switch (c) {
      case '"':
        out_ += "\\\"";
        break;
      case '\\':
        out_ += "\\\\";
        break;
      case '\b':
        out_ += "\\b";
        break;
      case '\f':
        out_ += "\\f";
        break;
      case '\n':
        out_ += "\\n";
        break;
      case '\r':
        out_ += "\\r";
        break;
      case '\t':
        out_ += "\\t";
        break;
      default:
        if (c < 0x20) {
          out_ += "\\u00";
          out_ += kHex[c >> 4];
          out_ += kHex[c & 0xF];
        } else {
          out_ += static_cast<char>(c);
        }
    }
    ++i;
  }
  out_ += '"';
}
