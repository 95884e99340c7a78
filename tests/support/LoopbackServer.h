#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Errors.h"

namespace Halcyra {

// Listens on a free port of 127.0.0.1, and answers which one.
inline int ListenOnLoopback(int listener) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr{htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  Require(bind(listener, generic, size) == 0 && listen(listener, SOMAXCONN) == 0 &&
              getsockname(listener, generic, &size) == 0,
          "the loopback server cannot listen");
  return ntohs(address.sin_port);
}

// A real HTTP server on a free port of 127.0.0.1. It gives every request the same answer, and keeps what it was sent.
class LoopbackServer final {
 public:
  struct Request {
    std::string head;  // The request line and the headers.
    std::string body;
  };

  LoopbackServer() {
    thread = std::thread([this] {
      for (int client = 0; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) Serve(client);
    });
  }

  ~LoopbackServer() {
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
  }

  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port); }

  // Without a length, the end of the connection ends the body.
  void Answer(int status, const std::string& body, bool announcesLength = true) {
    const std::lock_guard lock(mutex);
    const std::string length = announcesLength ? "Content-Length: " + std::to_string(body.size()) + "\r\n" : "";
    answer = "HTTP/1.1 " + std::to_string(status) + " Status\r\nConnection: close\r\n" + length + "\r\n" + body;
  }

  std::vector<Request> Requests() {
    const std::lock_guard lock(mutex);
    return requests;
  }

 private:
  static bool ReadMore(int client, std::string& into) {
    std::array<char, 1024> buffer{};
    const ssize_t count = recv(client, buffer.data(), buffer.size(), 0);
    if (count > 0) into.append(buffer.data(), count);
    return count > 0;
  }

  void Serve(int client) {
    const std::string blankLine = "\r\n\r\n";
    const std::string lengthHeader = "Content-Length:";
    std::string text;
    while (text.find(blankLine) == std::string::npos) {
      if (!ReadMore(client, text)) return;
    }
    const size_t headSize = text.find(blankLine) + blankLine.size();
    Request request{text.substr(0, headSize), text.substr(headSize)};
    const size_t header = request.head.find(lengthHeader);
    const size_t length = header == std::string::npos ? 0 : std::stoul(text.substr(header + lengthHeader.size()));
    while (request.body.size() < length) {
      if (!ReadMore(client, request.body)) return;
    }

    const std::lock_guard lock(mutex);
    requests.push_back(std::move(request));
    send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
  }

  int listener = socket(AF_INET, SOCK_STREAM, 0);
  int port = ListenOnLoopback(listener);
  std::mutex mutex;
  std::string answer;  // Until there is one, the server hangs up without a word.
  std::vector<Request> requests;
  std::thread thread;
};

// An address where connections are taken and never answered, as from a server that has hung.
class SilentServer final {
 public:
  SilentServer() = default;
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;
  ~SilentServer() { close(listener); }

  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port); }

 private:
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  int port = ListenOnLoopback(listener);
};

}  // namespace Halcyra
