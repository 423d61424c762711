/*
 * Measures bracket nesting in one pass with two counters and a string flag, without recursion, so
 * the text's own depth cannot exhaust the stack.
 */
#include "base/JsonDepth.h"

namespace base {

std::size_t JsonDepth::Of(std::string_view text, std::size_t stopAfter) {
  std::size_t depth = 0;
  std::size_t deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;  // the escaped character, a quote among them
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        if (++depth > deepest) {
          deepest = depth;
          // With a limit of 64 the 65th open bracket returns 65 at once, which is enough for
          // Within to refuse.
          if (deepest > stopAfter) return deepest;
        }
        break;
      case ']':
      // Closers are not matched by kind: "[}" also returns to depth 0.
      case '}':
        // A closer too many is the parser's to refuse.
        if (depth > 0) --depth;
        break;
      default:
        break;
    }
  }
  return deepest;
}

bool JsonDepth::Within(std::string_view text, std::size_t limit) {
  return Of(text, limit) <= limit;
}

std::string JsonDepth::Refusal(std::size_t limit) {
  return "nested deeper than " + std::to_string(limit) + " levels";
}

}  // namespace base
