// Fuzz target: the back end's request handling in process, from the raw
// bytes of an HTTP request through the router and the service to the
// reply's text. "TOKEN" and "UID" in the input stand for a signed-in
// player's token and user id, so seeds reach past the sign-in check.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <boost/asio/buffer.hpp>
#include <boost/beast/http.hpp>

#include "backend/HttpRouter.h"
#include "backend/Service.h"
#include "backend/StreamRegistry.h"

namespace {

namespace http = boost::beast::http;

struct Backend {
  std::filesystem::path file;
  std::unique_ptr<backend::Service> service;
  std::unique_ptr<backend::StreamRegistry> streams;
  std::unique_ptr<backend::HttpRouter> router;
  std::string token;
  std::string uid;
};

Backend& TheBackend() {
  static Backend backend;
  return backend;
}

void Replace(std::string& text, const std::string& what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Backend& b = TheBackend();
  b.file = std::filesystem::temp_directory_path() /
           ("kingdoms-fuzz-backend-" + std::to_string(::getpid()) + ".db");
  b.service = backend::Service::Open(b.file.string());
  b.streams = std::make_unique<backend::StreamRegistry>(8, 64);
  b.router = std::make_unique<backend::HttpRouter>(*b.service, *b.streams);
  backend::Reply session = b.service->SignInAnonymously();
  b.token = session.body["token"];
  b.uid = session.body["uid"];
  std::atexit([] {
    Backend& b = TheBackend();
    b.router.reset();
    b.streams.reset();
    b.service.reset();
    for (const char* suffix : {"", "-wal", "-shm", "-changes"}) {
      std::error_code ignored;
      std::filesystem::remove(b.file.string() + suffix, ignored);
    }
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Backend& b = TheBackend();
  std::string bytes(reinterpret_cast<const char*>(data), size);
  Replace(bytes, "TOKEN", b.token);
  Replace(bytes, "UID", b.uid);

  // Read as the server reads: the same limits, the whole message or nothing.
  http::request_parser<http::string_body> parser;
  parser.header_limit(16 * 1024);
  parser.body_limit(2 << 20);
  parser.eager(true);
  boost::beast::error_code error;
  parser.put(boost::asio::buffer(bytes), error);
  if (error || !parser.is_done()) return 0;

  const auto& request = parser.get();
  backend::HttpRouter::Request routed;
  routed.method = std::string(request.method_string());
  routed.target = std::string(request.target());
  routed.authorization = std::string(request[http::field::authorization]);
  routed.body = request.body();
  backend::HttpRouter::Answer answer = b.router->Route(routed);
  std::string text = backend::HttpRouter::BodyText(answer.reply);
  if (text.empty() || answer.reply.status < 100 || answer.reply.status > 599) __builtin_trap();
  if (answer.events) {
    while (answer.events->Next(std::chrono::milliseconds(0))) {
    }
    answer.events->Close();
    b.streams->Leave(answer.uid, answer.events.get());
  }
  return 0;
}
