/*
 * Opens the listening socket and runs a loop of one pending accept at a time. Bind must succeed
 * before Start, which does nothing on a closed acceptor. From then on Accept and OnAccept call
 * each other, with the retry timer stepping in between when the system is short of resources,
 * until Close ends both. The pending handlers hold a shared pointer to the listener, so it must be
 * owned by one before Start.
 */
#include "backend/HttpListener.h"

#include <cerrno>
#include <chrono>
#include <utility>

#include "backend/HttpContext.h"
#include "backend/HttpSession.h"

namespace backend {

namespace net = boost::asio;
using net::ip::tcp;

namespace {

// Out of descriptors or memory: accepting again at once would only spin.
bool IsShortage(const boost::system::error_code& error) {
  // The numbers are errno values only in the system category; the same number in another category
  // means something else.
  int code = error.value();
  return error.category() == boost::system::system_category() &&
         (code == EMFILE || code == ENFILE || code == ENOBUFS || code == ENOMEM);
}

}  // namespace

// There must be at least one io_context. `threads_` is declared before `io_`, so front() reads the
// filled member and not the parameter that was moved from.
HttpListener::HttpListener(std::vector<net::io_context*> threads, HttpContext& context)
    : threads_(std::move(threads)),
      io_(*threads_.front()),
      context_(context),
      acceptor_(io_),
      retry_(io_) {}

int HttpListener::Bind(const std::string& host, int port, std::string* error) {
  // Closing the acceptor on failure is what makes a later Start do nothing.
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    boost::system::error_code ignored;
    acceptor_.close(ignored);
    return -1;
  };
  boost::system::error_code code;
  tcp::resolver resolver(io_);
  auto endpoints = resolver.resolve(host, std::to_string(port),
                                    tcp::resolver::numeric_service | tcp::resolver::passive, code);
  if (code || endpoints.empty()) return fail("cannot find the address " + host);
  // Only the first address found is tried, even when the host name has several.
  tcp::endpoint endpoint = endpoints.begin()->endpoint();
  acceptor_.open(endpoint.protocol(), code);
  if (code) return fail("cannot open a socket: " + code.message());
  // Lets a restarted server take its port while old connections linger,
  // but never a port another server listens on.
  acceptor_.set_option(net::socket_base::reuse_address(true), code);
  acceptor_.bind(endpoint, code);
  if (code == net::error::address_in_use) return fail("port " + std::to_string(port) + " is in use");
  if (code) return fail("cannot listen on " + host + ":" + std::to_string(port) + ": " +
                        code.message());
  acceptor_.listen(net::socket_base::max_listen_connections, code);
  if (code) return fail("cannot listen on " + host + ":" + std::to_string(port) + ": " +
                        code.message());
  // Asked of the socket, as for port 0 the system picks the number during bind.
  return acceptor_.local_endpoint().port();
}

void HttpListener::Start() {
  if (acceptor_.is_open()) Accept();
}

void HttpListener::Close() {
  boost::system::error_code ignored;
  // The timer is cancelled too, or a retry under way would call Accept on the closed acceptor.
  retry_.cancel();
  acceptor_.close(ignored);
}

void HttpListener::Accept() {
  // The new socket belongs to the chosen io_context, while the handler runs on the listener's own.
  // With three threads the turns go 0, 1, 2, 0; a failed accept uses up its turn as well.
  net::io_context& next = *threads_[next_++ % threads_.size()];
  acceptor_.async_accept(next.get_executor(),
                         [self = shared_from_this()](boost::system::error_code error,
                                                     tcp::socket socket) {
                           self->OnAccept(error, std::move(socket));
                         });
}

void HttpListener::OnAccept(boost::system::error_code error, tcp::socket socket) {
  if (error == net::error::operation_aborted || !acceptor_.is_open()) return;
  if (IsShortage(error)) {
    // The waiting connection stays in the system's queue meanwhile. A cancelled wait reports an
    // error, and then the loop ends here.
    retry_.expires_after(std::chrono::milliseconds(50));
    retry_.async_wait([self = shared_from_this()](boost::system::error_code waited) {
      if (!waited) self->Accept();
    });
    return;
  }
  if (!error) {
    boost::system::error_code ignored;
    // Small replies go out at once instead of waiting to be joined with later data; a failure to
    // set this does not matter to the session.
    socket.set_option(tcp::no_delay(true), ignored);
    std::make_shared<HttpSession>(std::move(socket), context_)->Start();
  }
  // Reached after other errors too, such as a client that left before it was accepted, so one bad
  // connection does not stop the loop.
  Accept();
}

}  // namespace backend
