// kingdoms-backend: the game's back end as an HTTP/JSON server on loopback,
// and the administrator's commands on its database file.

#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "backend/AdminCommand.h"
#include "backend/HttpServer.h"
#include "backend/ServeLock.h"
#include "backend/Service.h"

namespace {

// The bracketed defaults are plain text; the values in force come from backend::HttpOptions, so
// change both together.
const char* kUsage =
    "usage:\n"
    "  kingdoms-backend serve --db FILE [--port N] [--host 127.0.0.1] [LIMITS]\n"
    "  kingdoms-backend admin --db FILE COMMAND [OPTIONS]   (admin --help for the commands)\n"
    "  kingdoms-backend --help | --version\n"
    "limits of serve (defaults in brackets):\n"
    "  --threads N               threads that answer plain requests [8]\n"
    "  --max-streams N           open watches and chat streams in all [10000]\n"
    "  --max-streams-per-user N  open streams of one user [8]\n"
    "  --max-body-bytes N        largest request body [2097152]\n"
    "  --idle-timeout SECONDS    a kept-alive connection without a request closes [60]\n"
    "  --request-timeout SECONDS a request must arrive and its reply be taken [30]\n";

// Returns 2 for a wrong command line, while Serve returns 1 when the lock, the database or the
// port fails.
int UsageError(const std::string& problem) {
  std::cerr << "kingdoms-backend: " << problem << "\n" << kUsage;
  return 2;
}

// A whole number from `low` to `high`; false for anything else.
bool ToNumber(const std::string& text, long long low, long long high, long long& out) {
  // strtoll would read an empty text as 0 with `end` at the terminator, which the test below would
  // accept.
  if (text.empty()) return false;
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so an old error would refuse
  // a good number. The test on `end` catches trailing text, as in "80x".
  errno = 0;
  long long number = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || number < low || number > high) return false;
  out = number;
  return true;
}

// Many open streams need many descriptors: take all the system allows.
void RaiseFileLimit() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= files.rlim_max) return;
  files.rlim_cur = files.rlim_max;
  // A failure is ignored: the server then runs with the limit it already had.
  setrlimit(RLIMIT_NOFILE, &files);
}

// Blocks until SIGINT or SIGTERM and then returns 0. The locals are destroyed in reverse order, so
// the server goes before the service it refers to, and the lock goes last.
int Serve(const std::vector<std::string>& words) {
  // Help is looked for among all words first, so it wins even where an option's value is expected
  // or another option is wrong.
  for (const std::string& word : words) {
    if (word == "--help" || word == "-h") {
      std::cout << kUsage;
      return 0;
    }
  }
  std::string db, host = "127.0.0.1";
  int port = 8787;
  backend::HttpOptions options;
  auto seconds = [](long long n) { return std::chrono::milliseconds(n * 1000); };
  // The numeric options: their range and where the value goes.
  struct Numeric {
    long long low, high;
    std::function<void(long long)> set;
  };
  // The setters capture the locals by reference and run only after the range check, which is what
  // keeps the cast of a port to int lossless.
  const std::map<std::string, Numeric> numeric = {
      {"--port", {0, 65535, [&](long long n) { port = static_cast<int>(n); }}},
      {"--threads", {1, 256, [&](long long n) { options.threads = n; }}},
      {"--max-streams", {0, 1000000, [&](long long n) { options.maxStreams = n; }}},
      {"--max-streams-per-user", {0, 10000, [&](long long n) { options.maxStreamsPerUser = n; }}},
      {"--max-body-bytes", {1, 1LL << 30, [&](long long n) { options.maxBodyBytes = n; }}},
      {"--idle-timeout", {1, 86400, [&](long long n) { options.idleTimeout = seconds(n); }}},
      {"--request-timeout", {1, 86400, [&](long long n) { options.requestTimeout = seconds(n); }}},
  };
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& name = words[i];
    auto found = numeric.find(name);
    // Past this test `found` is valid for every name except --db and --host, so the last branch
    // below may use it unchecked.
    if (name != "--db" && name != "--host" && found == numeric.end()) {
      return UsageError("unknown option " + name);
    }
    if (i + 1 >= words.size()) return UsageError(name + " needs a value");
    // Takes the next word whatever it looks like: "--db --port" names a file "--port". A repeated
    // option overwrites the earlier value.
    const std::string& value = words[++i];
    if (name == "--db") {
      db = value;
    } else if (name == "--host") {
      host = value;
    } else {
      long long number = 0;
      if (!ToNumber(value, found->second.low, found->second.high, number)) {
        return UsageError(name + " must be a whole number from " +
                          std::to_string(found->second.low) + " to " +
                          std::to_string(found->second.high) + ", not \"" + value + "\"");
      }
      found->second.set(number);
    }
  }
  if (db.empty()) return UsageError("serve needs --db FILE");

  // The worker threads inherit this mask; only the main thread takes the
  // signals, in sigwait below.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // Must precede all thread creation: in a thread without this mask SIGTERM would take its default
  // action and end the process before server.Stop().
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  RaiseFileLimit();

  // Declared first, so it is released after the service closed the file.
  std::unique_ptr<backend::ServeLock> lock;
  std::unique_ptr<backend::Service> service;
  try {
    // The lock comes before Service::Open, so a failure to get it ends the run before the service
    // touches the database.
    lock = std::make_unique<backend::ServeLock>(db);
    service = backend::Service::Open(db);
  } catch (const std::exception& error) {
    std::cerr << "kingdoms-backend: " << error.what() << "\n";
    return 1;
  }
  backend::HttpServer server(*service, options);
  std::string error;
  // Gives the port really bound, or a negative number with `error` filled in. With --port 0 the
  // system picks one, so the message below prints `bound` and not `port`.
  int bound = server.Bind(host, port, &error);
  if (bound < 0) {
    std::cerr << "kingdoms-backend: " << error << "\n";
    return 1;
  }
  server.Start();
  std::cout << "kingdoms-backend: serving " << db << " on http://" << host << ":" << bound
            << " (at most " << server.maxStreams() << " open streams)" << std::endl;
  int received = 0;
  // A signal that came since the mask was set is still pending and is taken here, so a stop during
  // start-up is not lost.
  sigwait(&stopSignals, &received);
  server.Stop();
  std::cout << "kingdoms-backend: stopped" << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  // A missing command is an error, with the usage on stderr and status 2; asking for help prints
  // it on stdout with status 0.
  if (words.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  if (words[0] == "--help" || words[0] == "-h") {
    std::cout << kUsage;
    return 0;
  }
  if (words[0] == "--version") {
    std::cout << "kingdoms-backend " << KINGDOMS_VERSION << "\n";
    return 0;
  }
  std::vector<std::string> rest(words.begin() + 1, words.end());
  if (words[0] == "serve") return Serve(rest);
  if (words[0] == "admin") return backend::AdminCommand::Run(rest, std::cout, std::cerr);
  return UsageError("unknown command " + words[0]);
}
