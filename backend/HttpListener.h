#pragma once

#include <memory>
#include <string>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

namespace backend {

struct HttpContext;

// The listening socket of an HttpServer: accepts connections and starts an
// HttpSession on its own strand for each. When the process runs out of
// file descriptors it waits a moment and tries again instead of spinning
// or giving up. Binding refuses a port that another server holds.
class HttpListener : public std::enable_shared_from_this<HttpListener> {
 public:
  HttpListener(boost::asio::io_context& io, HttpContext& context);

  // The bound port (the chosen one for port 0), or -1 with the reason in
  // error ("port 8787 is in use").
  int Bind(const std::string& host, int port, std::string* error);
  void Start();
  // Only while no thread runs the io_context.
  void Close();

 private:
  void Accept();
  void OnAccept(boost::system::error_code error, boost::asio::ip::tcp::socket socket);

  boost::asio::io_context& io_;
  HttpContext& context_;
  boost::asio::ip::tcp::acceptor acceptor_;
  boost::asio::steady_timer retry_;
};

}  // namespace backend
