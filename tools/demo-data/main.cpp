// kingdoms-demo-data: writes (or, with --check, verifies) the built-in table-set
// files from the CSV sources of the demo data set.
#include <iostream>
#include <stdexcept>
#include <string>

#include "Converter.h"
#include "engine/Log.h"

namespace {

// Hands the status back so that main can print and return in one statement: 0 on standard output
// for a request for help, 2 on standard error for a bad command line.
int Usage(std::ostream& out, int status) {
  out << "usage: kingdoms-demo-data [--source DIR] [--out DIR] [--check]\n"
      << "  --source DIR  CSV sources, one folder per table set (default tools/demo-data)\n"
      << "  --out DIR     where the table-set files go (default assets/QXS.Data)\n"
      << "  --check       compare instead of write; exit 1 when a file is stale\n";
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // Both defaults are relative paths, so they resolve against the folder the tool is started from.
  std::string source = "tools/demo-data";
  std::string out = "assets/QXS.Data";
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      return Usage(std::cout, 0);
    } else if (arg == "--version") {
      std::cout << "kingdoms-demo-data " << KINGDOMS_VERSION << "\n";
      return 0;
    } else if (arg == "--check") {
      check = true;
    } else if ((arg == "--source" || arg == "--out") && i + 1 < argc) {
      (arg == "--source" ? source : out) = argv[++i];
    } else {
      // A trailing --source or --out with no value also ends up here, because the branch above
      // requires a following argument.
      return Usage(std::cerr, 2);
    }
  }

  engine::Log::SetMinimumStderrLevel(engine::LogLevel::Warning);
  try {
    // Build runs in both modes, so --check also fails on a faulty source and not just on stale
    // files.
    auto files = demodata::Converter(source).Build();
    if (check) {
      auto stale = demodata::Converter::FindStale(files, out);
      for (const std::string& name : stale) {
        std::cerr << "stale: " << out << "/" << name << "\n";
      }
      if (!stale.empty()) {
        std::cerr << "run scripts/demo-data to rewrite them\n";
        return 1;
      }
      std::cout << files.size() << " table-set files are up to date\n";
      return 0;
    }
    demodata::Converter::Write(files, out);
    std::cout << "wrote " << files.size() << " table-set files to " << out << "\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "kingdoms-demo-data: " << e.what() << "\n";
    // Faults share exit status 1 with stale files; only the message on standard error tells them
    // apart.
    return 1;
  }
}
