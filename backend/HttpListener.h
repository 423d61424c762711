#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

namespace backend {

struct HttpContext;

// The listening socket of an HttpServer: accepts connections and starts an
// HttpSession for each, handing them to the server's threads in turn. Each
// thread alone runs its io_context, so a session needs no strand. When the
// process runs out of file descriptors it waits a moment and tries again
// instead of spinning or giving up. Binding refuses a port that another
// server holds.
class HttpListener : public std::enable_shared_from_this<HttpListener> {
 public:
  // Listens on the first of the io_contexts; none may be run by more than one thread.
  HttpListener(std::vector<boost::asio::io_context*> threads, HttpContext& context);

  // The bound port (the chosen one for port 0), or -1 with the reason in
  // error ("port 8787 is in use").
  int Bind(const std::string& host, int port, std::string* error);
  void Start();
  // Only while no thread runs the io_context.
  void Close();

 private:
  void Accept();
  void OnAccept(boost::system::error_code error, boost::asio::ip::tcp::socket socket);

  std::vector<boost::asio::io_context*> threads_;
  std::size_t next_ = 0;
  boost::asio::io_context& io_;
  HttpContext& context_;
  boost::asio::ip::tcp::acceptor acceptor_;
  boost::asio::steady_timer retry_;
};

}  // namespace backend
