/*
 * Reads a GET reply of unknown length piece by piece into one fixed buffer and hands the pieces of
 * a 200 reply to the caller's callback on the calling thread. It shares Connect, Close and Await
 * with the plain requests, but does not keep the socket open afterwards. A result status of 0
 * means that no header arrived; otherwise error says why the stream ended, even for an ordinary
 * end.
 */
#include "services/HttpConnection.h"

#include <cstddef>
#include <cstdint>
#include <limits>

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "services/HttpConnectionSocket.h"

// The streamed read, apart from the plain requests: each of the two takes a good part of
// Boost.Beast's compile time.

namespace beast = boost::beast;
namespace http = boost::beast::http;

namespace {

// Error bodies of a stream larger than this are not the back end's.
constexpr std::size_t kMaxStreamErrorBytes = 1 << 20;

}  // namespace

HttpConnection::Result HttpConnection::Stream(const std::string& target, const std::string& token,
                                              const OnStatus& onStatus, const OnData& onData) {
  Socket& s = *socket_;
  Result result;
  if (!s.connected && !Connect(result.error)) return result;
  http::request<http::empty_body> request{http::verb::get, target, 11};
  request.set(http::field::host, address_.host);
  request.set(http::field::accept, "text/event-stream");
  if (!token.empty()) request.set(http::field::authorization, "Bearer " + token);
  s.stream.expires_after(ioTimeout_);
  beast::error_code code = s.Await(cancelled_, [&](Socket::Handler done) {
    http::async_write(s.stream, request, [done](beast::error_code e, std::size_t) { done(e); });
  });
  http::response_parser<http::buffer_body> parser;
  // No limit (boost::none reads as "none allowed" in this Beast).
  parser.body_limit(std::numeric_limits<std::uint64_t>::max());
  if (!code) {
    code = s.Await(cancelled_, [&](Socket::Handler done) {
      http::async_read_header(s.stream, s.buffer, parser,
                              [done](beast::error_code e, std::size_t) { done(e); });
    });
  }
  if (code) {
    result.error = "the connection broke: " + code.message();
    Close();
    return result;
  }
  result.status = static_cast<int>(parser.get().result_int());
  if (onStatus) onStatus(result.status);
  char chunk[8192];
  while (!parser.is_done()) {
    parser.get().body().data = chunk;
    parser.get().body().size = sizeof(chunk);
    // Set anew for each read, so the limit is on silence and not on the stream's whole length.
    s.stream.expires_after(ioTimeout_);
    code = s.Await(cancelled_, [&](Socket::Handler done) {
      http::async_read_some(s.stream, s.buffer, parser,
                            [done](beast::error_code e, std::size_t) { done(e); });
    });
    // need_buffer only says that the chunk is full; the next turn offers the parser the same chunk
    // again.
    if (code == http::error::need_buffer) code = {};
    // The parser leaves the unused room in size: 8000 left of 8192 means 192 bytes came. They are
    // handed on before code is checked, so bytes that came with an error are not lost.
    std::size_t got = sizeof(chunk) - parser.get().body().size;
    if (got > 0) {
      if (result.status == 200) {
        if (onData) onData(chunk, got);
      } else if (result.body.size() < kMaxStreamErrorBytes) {
        // The size is checked before appending, so the body can pass the limit by less than one
        // chunk; later bytes are read and dropped.
        result.body.append(chunk, got);
      }
    }
    if (code) break;
  }
  result.error = code ? (code == beast::error::timeout ? "the stream fell silent"
                                                       : "the connection broke: " + code.message())
                      : "the server ended the stream";
  Close();
  return result;
}
