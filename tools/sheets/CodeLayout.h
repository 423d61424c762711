#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sheets {

// Lays out generated C++ the way clang-format (the project's .clang-format,
// 100 columns) lays out the hand-written code, so that generated sources
// look like the rest and formatting the tree leaves them as they are. Only
// the few shapes the generators write are covered.
class CodeLayout {
 public:
  static constexpr size_t kColumnLimit = 100;

  // A comment paragraph, filled greedily into "// " lines at the indent.
  static std::vector<std::string> Comment(const std::string& text, size_t indent);

  // Declarations with optional trailing comments: runs of commented lines
  // share one comment column while it fits; a comment that does not fit
  // behind its line goes above it.
  struct Commented {
    std::string code;  // the whole line, indent included
    std::optional<std::string> comment;
  };
  static std::vector<std::string> Declarations(const std::vector<Commented>& lines);

  // The items of a braced list, one per line or, with five items or more of
  // similar length, in aligned columns.
  static std::vector<std::string> ListItems(const std::vector<std::string>& items, size_t indent);

  // A call or declaration head(args)tail: on one line, or with the arguments
  // packed behind the parenthesis or on lines below it, whichever is shorter.
  static std::vector<std::string> Call(size_t indent, const std::string& head,
                                       const std::vector<std::string>& args,
                                       const std::string& tail);

  // "code name;" or "code\n    name;" (four more spaces) when it is too long.
  static std::vector<std::string> Declaration(size_t indent, const std::string& code,
                                              const std::string& name);
};

}  // namespace sheets
