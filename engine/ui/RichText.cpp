/*
 * Turns label markup into a flat list of styled spans. Parse scans once, collecting plain text in
 * a pending buffer and keeping the open tags in a StyleStack; each accepted tag first flushes the
 * buffer in the old style, then changes the style. ReadTag decides what counts as markup, and
 * whatever it or the stack refuses stays as plain text. Strip reuses Parse, so both agree on what
 * a tag is, and Escape relies on the noparse rule of the same scan.
 */
#include "engine/ui/RichText.h"

#include "base/Ascii.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace engine {
namespace {

struct NamedColor {
  const char* name;
  uint32_t rgb;
};

// Names must be in lower case, because ParseColor lowers its input before comparing.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"red", 0xFF0000},     {"green", 0x008000},    {"blue", 0x0000FF},      {"white", 0xFFFFFF},
    {"black", 0x000000},   {"yellow", 0xFFFF00},   {"cyan", 0x00FFFF},      {"magenta", 0xFF00FF},
    {"grey", 0x808080},    {"gray", 0x808080},     {"orange", 0xFFA500},    {"purple", 0x800080},
    {"brown", 0xA52A2A},   {"aqua", 0x00FFFF},     {"lime", 0x00FF00},      {"maroon", 0x800000},
    {"navy", 0x000080},    {"olive", 0x808000},    {"silver", 0xC0C0C0},    {"teal", 0x008080},
    {"fuchsia", 0xFF00FF}, {"darkblue", 0x0000A0}, {"lightblue", 0xADD8E6},
}};

constexpr std::string_view kNoParseOpen = "<noparse>";
constexpr std::string_view kNoParseClose = "</noparse>";

std::string_view Trim(std::string_view text) {
  // The cast matters: isspace is undefined for negative char values, which UTF-8 bytes can be.
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return text;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

enum class TagKind { OpenColor, CloseColor, OpenBold, CloseBold, OpenSize, CloseSize };

// color is meaningful only for OpenColor and size only for OpenSize.
struct Tag {
  TagKind kind;
  Color color;
  float size = 0;
};

// Reads what is between '<' and '>'; nullopt when it is not markup we know.
std::optional<Tag> ReadTag(std::string_view body) {
  body = Trim(body);
  size_t equals = body.find('=');
  // Without '=' the find gives npos, and substr then takes the whole body as the name.
  std::string name = base::Ascii::Lower(Trim(body.substr(0, equals)));
  if (equals == std::string_view::npos) {
    if (name == "b") return Tag{TagKind::OpenBold, {}};
    if (name == "/b") return Tag{TagKind::CloseBold, {}};
    if (name == "/color") return Tag{TagKind::CloseColor, {}};
    if (name == "/size") return Tag{TagKind::CloseSize, {}};
    return std::nullopt;
  }
  std::string_view value = Trim(body.substr(equals + 1));
  // The length check keeps a lone quote from counting as both the opening and the closing one.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  if (name == "color") {
    std::optional<Color> color = RichText::ParseColor(value);
    if (!color) return std::nullopt;
    return Tag{TagKind::OpenColor, *color};
  }
  if (name == "size") {
    float size = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The end check refuses leftovers such as "12px"; isfinite refuses "inf" and "nan", which
    // from_chars reads as numbers.
    if (ec != std::errc() || end != value.data() + value.size() || !std::isfinite(size) ||
        size <= 0)
      return std::nullopt;
    return Tag{TagKind::OpenSize, {}, size};
  }
  return std::nullopt;
}

// The open tags, innermost last per kind.
struct StyleStack {
  // Colours and sizes need stacks, since closing a tag brings back the value outside it; bold has
  // no value, so a depth is enough.
  std::vector<Color> colors;
  int boldDepth = 0;
  std::vector<float> sizes;

  RichText::Span Current() const {
    RichText::Span span;
    if (!colors.empty()) span.color = colors.back();
    span.bold = boldDepth > 0;
    if (!sizes.empty()) span.size = sizes.back();
    return span;
  }
  // Applies the tag; false when it closes nothing that is open.
  bool Apply(const Tag& tag) {
    switch (tag.kind) {
      case TagKind::OpenColor:
        colors.push_back(tag.color);
        return true;
      case TagKind::CloseColor:
        // Refusing leaves the stack unchanged, and Parse then keeps the tag as text.
        if (colors.empty()) return false;
        colors.pop_back();
        return true;
      case TagKind::OpenBold:
        ++boldDepth;
        return true;
      case TagKind::CloseBold:
        if (boldDepth == 0) return false;
        --boldDepth;
        return true;
      case TagKind::OpenSize:
        sizes.push_back(tag.size);
        return true;
      case TagKind::CloseSize:
        if (sizes.empty()) return false;
        sizes.pop_back();
        return true;
    }
    return false;
  }
};

bool SameStyle(const RichText::Span& a, const RichText::Span& b) {
  return a.color == b.color && a.bold == b.bold && a.size == b.size;
}

}  // namespace

std::vector<RichText::Span> RichText::Parse(std::string_view text) {
  std::vector<Span> spans;
  StyleStack stack;
  std::string pending;
  // Ends the current stretch. Neighbours of equal style are joined, so "a<b></b>b" gives the
  // single span "ab".
  auto flush = [&] {
    if (pending.empty()) return;
    Span span = stack.Current();
    span.text = std::move(pending);
    // A moved-from string has an unspecified value, so it is emptied explicitly before reuse.
    pending.clear();
    if (!spans.empty() && SameStyle(spans.back(), span))
      spans.back().text += span.text;
    else
      spans.push_back(std::move(span));
  };

  size_t i = 0;
  while (i < text.size()) {
    // Text between <noparse> and </noparse> is kept as written.
    if (text.compare(i, kNoParseOpen.size(), kNoParseOpen) == 0) {
      size_t start = i + kNoParseOpen.size();
      size_t end = text.find(kNoParseClose, start);
      // Without a closing tag the opening one falls through; ReadTag does not know it, so it shows
      // as written.
      if (end != std::string_view::npos) {
        // Added without a flush, so the literal text takes the style around it.
        pending.append(text.substr(start, end - start));
        i = end + kNoParseClose.size();
        continue;
      }
    }
    if (text[i] == '<') {
      size_t close = text.find('>', i + 1);
      size_t nextOpen = text.find('<', i + 1);
      // Another '<' before the '>' makes this one plain text, so in "a < b <b>c" only the second
      // starts a tag. When there is no further '<', nextOpen is npos, the largest value, and the
      // test still holds.
      if (close != std::string_view::npos && close < nextOpen) {
        std::optional<Tag> tag = ReadTag(text.substr(i + 1, close - i - 1));
        if (tag) {
          // Apply both checks and changes the stack, but flush needs the old style. The copy holds
          // the old state, the swap puts it back for the flush, and the new state is moved in
          // afterwards.
          StyleStack before = stack;
          if (stack.Apply(*tag)) {
            // The text so far belongs to the style before the tag.
            std::swap(stack, before);
            flush();
            stack = std::move(before);
            i = close + 1;
            continue;
          }
        }
      }
    }
    // A refused tag loses only its '<' here; the scan goes on right behind it, one byte at a time.
    pending += text[i];
    ++i;
  }
  flush();
  return spans;
}

// "<b>" becomes "<noparse><</noparse>b>", which Parse reads back as "<b>" in plain text. A '>'
// needs no care, as it means nothing without a '<' before it.
std::string RichText::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '<') {
      // Each '<' alone in its own literal stretch: nothing the text holds can close it early.
      out += kNoParseOpen;
      out += '<';
      out += kNoParseClose;
    } else {
      out += c;
    }
  }
  return out;
}

std::string RichText::Strip(std::string_view text) {
  std::string out;
  for (const Span& span : Parse(text)) out += span.text;
  return out;
}

std::optional<Color> RichText::ParseColor(std::string_view value) {
  value = Trim(value);
  if (!value.empty() && value.front() == '#') {
    std::string_view hex = value.substr(1);
    int digits[8];
    // At most 8 digits are read, the size of the array; longer input ends in the default case
    // below.
    for (size_t k = 0; k < hex.size() && k < 8; ++k) {
      digits[k] = HexDigit(hex[k]);
      if (digits[k] < 0) return std::nullopt;
    }
    auto channel = [&](int at, bool shortForm) -> float {
      // A short digit stands for itself doubled: 8 gives 8 * 17 = 136, the same as "88". In the
      // long form "80" gives 8 * 16 + 0 = 128.
      int v = shortForm ? digits[at] * 17 : digits[at] * 16 + digits[at + 1];
      return v / 255.f;
    };
    // Each length reads only digits the loop has filled; forms without alpha are opaque.
    switch (hex.size()) {
      case 3:
        return Color{channel(0, true), channel(1, true), channel(2, true), 1};
      case 4:
        return Color{channel(0, true), channel(1, true), channel(2, true), channel(3, true)};
      case 6:
        return Color{channel(0, false), channel(2, false), channel(4, false), 1};
      case 8:
        return Color{channel(0, false), channel(2, false), channel(4, false), channel(6, false)};
      default:
        return std::nullopt;
    }
  }
  std::string name = base::Ascii::Lower(value);
  // The value is packed as red, green, blue from the high byte down: 0xFFA500 gives 255, 165, 0.
  for (const NamedColor& named : kNamedColors)
    if (name == named.name)
      return Color::FromBytes((named.rgb >> 16) & 0xFF, (named.rgb >> 8) & 0xFF, named.rgb & 0xFF);
  return std::nullopt;
}

}  // namespace engine
