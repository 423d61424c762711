// kingdoms-backend: the game's back end as an HTTP/JSON server on loopback,
// and the administrator's commands on its database file.

#include <pthread.h>
#include <signal.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "backend/AdminCommand.h"
#include "backend/HttpServer.h"
#include "backend/Service.h"

namespace {

const char* kUsage =
    "usage:\n"
    "  kingdoms-backend serve --db FILE [--port N] [--host 127.0.0.1]\n"
    "  kingdoms-backend admin --db FILE COMMAND [OPTIONS]   (admin --help for the commands)\n";

int Serve(const std::vector<std::string>& words) {
  std::string db, host = "127.0.0.1";
  int port = 8787;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i + 1 >= words.size()) {
      std::cerr << "kingdoms-backend: " << words[i] << " needs a value\n" << kUsage;
      return 2;
    }
    const std::string& name = words[i];
    const std::string& value = words[++i];
    if (name == "--db") {
      db = value;
    } else if (name == "--host") {
      host = value;
    } else if (name == "--port") {
      char* end = nullptr;
      long number = std::strtol(value.c_str(), &end, 10);
      if (*end != '\0' || number < 0 || number > 65535) {
        std::cerr << "kingdoms-backend: --port must be 0 to 65535\n";
        return 2;
      }
      port = static_cast<int>(number);
    } else {
      std::cerr << "kingdoms-backend: unknown option " << name << "\n" << kUsage;
      return 2;
    }
  }
  if (db.empty()) {
    std::cerr << kUsage;
    return 2;
  }

  // The worker threads inherit this mask; only the main thread takes the
  // signals, in sigwait below.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  std::unique_ptr<backend::Service> service;
  try {
    service = backend::Service::Open(db);
  } catch (const std::exception& error) {
    std::cerr << "kingdoms-backend: " << error.what() << "\n";
    return 1;
  }
  backend::HttpServer server(*service, backend::HttpServer::Options{});
  int bound = server.Bind(host, port);
  if (bound < 0) {
    std::cerr << "kingdoms-backend: cannot listen on " << host << ":" << port << "\n";
    return 1;
  }
  server.Start();
  std::cout << "kingdoms-backend: serving " << db << " on http://" << host << ":" << bound
            << std::endl;
  int received = 0;
  sigwait(&stopSignals, &received);
  server.Stop();
  std::cout << "kingdoms-backend: stopped" << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  if (words.empty() || words[0] == "--help" || words[0] == "-h") {
    std::cout << kUsage;
    return words.empty() ? 2 : 0;
  }
  std::vector<std::string> rest(words.begin() + 1, words.end());
  if (words[0] == "serve") return Serve(rest);
  if (words[0] == "admin") {
    if (!rest.empty() && (rest[0] == "--help" || rest[0] == "-h")) {
      std::cout << backend::AdminCommand::Usage();
      return 0;
    }
    return backend::AdminCommand::Run(rest, std::cout, std::cerr);
  }
  std::cerr << "kingdoms-backend: unknown command " << words[0] << "\n" << kUsage;
  return 2;
}
