// kingdoms-sheets: the sheet tooling (sheet service client, generators) and
// its local sheet service.
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "SheetsCommand.h"
#include "engine/Log.h"

namespace {

void OnSignal(int) {
  sheets::SheetsCommand::RequestStop();
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  engine::Log::SetMinimumStderrLevel(engine::LogLevel::Warning);
  return sheets::SheetsCommand::Run({argv + 1, argv + argc}, std::cout, std::cerr);
}
