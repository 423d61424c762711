#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace base {

// How deeply a JSON text nests its arrays and objects, found by a scan of
// the raw text before any parser sees it. Parsers, copies and writers of
// JSON recurse once per level, so a text nested tens of thousands deep (a
// hostile request, a damaged save) overflows the stack; every reader of
// JSON from outside the program refuses a text deeper than the limit, which
// lies far beyond any real record. Brackets inside strings, escaped quotes
// included, do not count. The scan does not check that the text is JSON:
// the parser does that next.
class JsonDepth {
 public:
  static constexpr std::size_t kLimit = 64;

  // The deepest nesting: 0 for a scalar, 1 for [] or {}, 2 for [[]], ...
  // The scan stops as soon as the depth passes `stopAfter`.
  static std::size_t Of(std::string_view text, std::size_t stopAfter = kLimit);
  static bool Within(std::string_view text, std::size_t limit = kLimit);
  // The refusal's wording: "nested deeper than 64 levels".
  static std::string Refusal(std::size_t limit = kLimit);
};

}  // namespace base
