/*
 * Decides whether a text can stand as a name in generated C++ and turns a refusal into an
 * exception. IsIdentifier checks the characters first, then the reserved forms, then the word
 * list; Require wraps it and throws for a name that fails. Names are not altered or escaped: one
 * passes as it is or not at all.
 */
#include "CodeNames.h"

#include <set>
#include <stdexcept>

namespace sheets {

namespace {

// Built once, on the first call. Besides the keywords it holds std, final, override, import and
// module, which are not reserved words but are refused all the same.
const std::set<std::string>& Keywords() {
  static const std::set<std::string> words = {
      "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break",
      "case", "catch", "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept",
      "const", "consteval", "constexpr", "constinit", "const_cast", "continue", "co_await",
      "co_return", "co_yield", "decltype", "default", "delete", "do", "double", "dynamic_cast",
      "else", "enum", "explicit", "export", "extern", "false", "float", "for", "friend", "goto",
      "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
      "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register",
      "reinterpret_cast", "requires", "return", "short", "signed", "sizeof", "static",
      "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local",
      "throw", "true", "try", "typedef", "typeid", "typename", "union", "unsigned", "using",
      "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq", "std", "final",
      "override", "import", "module"};
  return words;
}

// ASCII only and independent of the locale, so an accented letter is refused.
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

}  // namespace

bool CodeNames::IsIdentifier(const std::string& name) {
  if (name.empty() || !IsLetter(name[0])) return false;
  for (char c : name)
    if (!IsLetter(c) && !(c >= '0' && c <= '9')) return false;
  // Names with a double underscore or an underscore and a capital are the compiler's.
  if (name.find("__") != std::string::npos) return false;
  // _Row is refused here, _row passes.
  if (name.size() > 1 && name[0] == '_' && name[1] >= 'A' && name[1] <= 'Z') return false;
  return !Keywords().count(name);
}

void CodeNames::Require(const std::string& name, const std::string& what) {
  if (IsIdentifier(name)) return;
  throw std::runtime_error(what + " \"" + name + "\" is not a valid C++ identifier");
}

}  // namespace sheets
