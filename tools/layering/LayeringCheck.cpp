/*
 * Scans source files line by line and tests each quoted include against the rule of the folder the
 * file lies in. Check gathers the files and passes each one's text to CheckText, which picks the
 * rule through RuleFor and does the judging. CheckText needs no disk access, so it can be run on
 * text alone.
 */
#include "LayeringCheck.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

bool IsSource(const fs::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

// The slash test keeps whole folder names apart: "src/player" matches "src/player/A.h" but not
// "src/players/A.h", nor "src/player" itself.
bool StartsWithFolder(const std::string& path, const std::string& folder) {
  return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
         path[folder.size()] == '/';
}

// The refused prefix an include falls under, or null.
const std::string* RefusedPrefix(const LayeringRule& rule, const std::string& include) {
  for (const std::string& prefix : rule.mayNotInclude)
    if (StartsWithFolder(include, prefix)) return &prefix;
  return nullptr;
}

// The quoted path of an #include line, or empty.
std::string QuotedInclude(const std::string& line) {
  size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '#') return {};
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos || line.compare(i, 7, "include") != 0) return {};
  // An include in angle brackets has no quote, so it comes back empty and is skipped by the
  // caller.
  size_t open = line.find('"', i + 7);
  if (open == std::string::npos) return {};
  size_t close = line.find('"', open + 1);
  if (close == std::string::npos) return {};
  return line.substr(open + 1, close - open - 1);
}

}  // namespace

LayeringCheck::LayeringCheck(std::vector<LayeringRule> rules) : rules_(std::move(rules)) {}

// For "src/battle/rules/A.h" the folders "src", "src/battle" and "src/battle/rules" all match, and
// the longest wins whatever the order of the rules. Null means that no rule covers the file.
const LayeringRule* LayeringCheck::RuleFor(const std::string& relative) const {
  const LayeringRule* best = nullptr;
  for (const LayeringRule& rule : rules_)
    if (StartsWithFolder(relative, rule.folder) &&
        (!best || rule.folder.size() > best->folder.size()))
      best = &rule;
  return best;
}

std::vector<LayeringViolation> LayeringCheck::CheckText(const std::string& relative,
                                                        const std::string& text) const {
  std::vector<LayeringViolation> found;
  const LayeringRule* rule = RuleFor(relative);
  if (!rule) return found;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    const std::string include = QuotedInclude(line);
    if (include.empty()) continue;
    // This comes before the folder test, since a path such as "../ui/A.h" would otherwise be
    // judged by "..", as if that were a folder name.
    if (include.find("..") != std::string::npos) {
      found.push_back({relative, number, include, "climbs out of its folder"});
      continue;
    }
    const size_t slash = include.find('/');
    // A bare name is a neighbour in the same folder.
    if (slash == std::string::npos) continue;
    const std::string first = include.substr(0, slash);
    // The first path component has to be allowed before deeper refusals count. With the rule for
    // src/battle/rules, "engine/ui/A.h" passes here on "engine" and is then refused by the prefix
    // "engine/ui".
    if (std::find(rule->mayInclude.begin(), rule->mayInclude.end(), first) ==
        rule->mayInclude.end())
      found.push_back(
          {relative, number, include, rule->folder + " may not include " + first + "/"});
    else if (const std::string* refused = RefusedPrefix(*rule, include))
      found.push_back(
          {relative, number, include, rule->folder + " may not include " + *refused + "/"});
  }
  return found;
}

std::vector<LayeringViolation> LayeringCheck::Check(const fs::path& root) const {
  std::vector<LayeringViolation> found;
  std::vector<fs::path> files;
  for (const LayeringRule& rule : rules_) {
    const fs::path folder = root / rule.folder;
    if (!fs::is_directory(folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
  }
  // Nested rule folders collect the same file more than once. Sorting puts the copies side by
  // side, which unique needs, and also gives the report a steady order.
  std::sort(files.begin(), files.end());
  files.erase(std::unique(files.begin(), files.end()), files.end());
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // generic_string uses forward slashes on every platform, as the rule folders do.
    auto more = CheckText(fs::relative(file, root).generic_string(), text.str());
    found.insert(found.end(), more.begin(), more.end());
  }
  return found;
}
