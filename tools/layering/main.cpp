// kingdoms-layering ROOT: lists every include of the source tree at ROOT that
// runs against the project's layering and exits 1 when there is one.
#include <iostream>
#include <string>

#include "LayeringCheck.h"

int main(int argc, char** argv) {
  std::string first = argc > 1 ? argv[1] : "";
  if (first == "--help" || first == "-h") {
    std::cout << "usage: kingdoms-layering SOURCE_ROOT\n";
    return 0;
  }
  if (first == "--version") {
    std::cout << "kingdoms-layering " << KINGDOMS_VERSION << "\n";
    return 0;
  }
  if (argc != 2) {
    std::cerr << "usage: kingdoms-layering SOURCE_ROOT\n";
    return 2;
  }
  LayeringCheck check(LayeringRules::Project());
  const auto violations = check.Check(argv[1]);
  for (const auto& v : violations)
    std::cerr << v.file << ":" << v.line << ": #include \"" << v.include << "\": " << v.reason
              << "\n";
  if (!violations.empty()) {
    std::cerr << violations.size() << " include(s) against the layering\n";
    return 1;
  }
  std::cout << "layering: every include runs downwards\n";
  return 0;
}
