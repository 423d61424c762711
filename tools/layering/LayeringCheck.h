#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "LayeringRules.h"

// One include that runs against the order.
struct LayeringViolation {
  std::string file;  // relative to the root
  int line = 0;
  std::string include;
  std::string reason;
};

// Reads every C++ source and header under the ruled folders of a source
// tree and reports each quoted include that the rules do not allow: one
// naming a folder above the file's own, one climbing out with "..", or one
// naming a folder the file's library must not see.
class LayeringCheck {
 public:
  explicit LayeringCheck(std::vector<LayeringRule> rules);

  std::vector<LayeringViolation> Check(const std::filesystem::path& root) const;
  // The violations of one file's text, as if it lay at `relative`.
  std::vector<LayeringViolation> CheckText(const std::string& relative,
                                           const std::string& text) const;

 private:
  const LayeringRule* RuleFor(const std::string& relative) const;

  std::vector<LayeringRule> rules_;
};
