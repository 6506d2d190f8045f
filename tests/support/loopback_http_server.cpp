/*
 * Serves canned HTTP replies to tests over a loopback socket, with one acceptor thread and one
 * further thread for each connection it accepts. The constructor binds, listens and then starts
 * Accept, which hands each client to Serve; Serve reads one request, records it, looks up its
 * route and closes the connection after one reply at most. The route table, the request records,
 * the thread list and the stop flag are shared under mutex_, so tests can change routes while
 * requests run. Stop, also called by the destructor, joins every thread.
 */
#include "support/loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace testing_support {
namespace {

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 204: return "No Content";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

// send may take only part of the data, so the loop resumes at the first unsent byte. MSG_NOSIGNAL
// turns a closed peer into an error return; otherwise SIGPIPE could end the test process.
void SendAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client went away
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(std::chrono::milliseconds lifetime)
    : deadline_(std::chrono::steady_clock::now() + lifetime) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) throw std::runtime_error("loopback server: no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // any free port
    socklen_t length = sizeof address;
    // getsockname writes the port the kernel picked back into address, which is where port_ comes
    // from.
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listenFd_, 16) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listenFd_);
        throw std::runtime_error("loopback server: cannot listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    // Started last, because Accept uses listenFd_ and deadline_ at once.
    acceptor_ = std::thread([this] { Accept(); });
}

LoopbackHttpServer::~LoopbackHttpServer() { Stop(); }

void LoopbackHttpServer::Stop() {
    {
        std::lock_guard lock(mutex_);
        // A repeated call, such as the destructor after an explicit Stop, finds the acceptor
        // already joined and has nothing left to do.
        if (stop_ && !acceptor_.joinable()) return;
        stop_ = true;
    }
    wake_.notify_all();
    // The acceptor must end before the connection list is taken, or it could still add a thread
    // that nobody joins.
    if (acceptor_.joinable()) acceptor_.join();
    std::vector<std::thread> connections;
    {
        std::lock_guard lock(mutex_);
        connections.swap(connections_);
    }
    // Joined without the lock, since Serve needs mutex_ to finish.
    for (auto& t : connections) t.join();
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = -1;
}

bool LoopbackHttpServer::Stopped() const {
    std::lock_guard lock(mutex_);
    return stop_ || std::chrono::steady_clock::now() >= deadline_;
}

void LoopbackHttpServer::Route(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(reply);
}

void LoopbackHttpServer::Redirect(const std::string& path, const std::string& location) {
    Reply reply;
    reply.status = 302;
    reply.headers.emplace_back("Location", location);
    Route(path, std::move(reply));
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LoopbackHttpServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = counts_.find(path);
    return it == counts_.end() ? 0 : it->second;
}

std::string LoopbackHttpServer::LastMethod(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = methods_.find(path);
    return it == methods_.end() ? std::string() : it->second;
}

void LoopbackHttpServer::Accept() {
    while (!Stopped()) {
        pollfd p{listenFd_, POLLIN, 0};
        // The short timeout lets the loop recheck Stopped about every 20 ms even when no client
        // connects.
        if (::poll(&p, 1, 20) <= 0) continue;
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, fd] { Serve(fd); });
    }
}

void LoopbackHttpServer::Serve(int fd) {
    // Read the request head (bounded in size and by the server's life).
    std::string head;
    // A head may arrive in pieces. The size is checked before each read, so it can reach at most
    // 16383 + 2048 = 18431 bytes.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384 && !Stopped()) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        char buffer[2048];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        head.append(buffer, static_cast<std::size_t>(n));
    }
    const auto methodEnd = head.find(' ');
    const auto targetEnd = methodEnd == std::string::npos ? std::string::npos : head.find(' ', methodEnd + 1);
    if (targetEnd == std::string::npos) {
        ::close(fd);
        return;
    }
    const std::string method = head.substr(0, methodEnd);
    // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, giving "/a?x=1", and then "/a" once
    // the query is cut.
    std::string path = head.substr(methodEnd + 1, targetEnd - methodEnd - 1);
    path = path.substr(0, path.find('?'));
    Reply reply;
    reply.status = 404;
    {
        std::lock_guard lock(mutex_);
        // Counted before any delay or hang, and for unrouted paths too, so a test can see a
        // request that is still waiting.
        ++counts_[path];
        methods_[path] = method;
        if (auto it = routes_.find(path); it != routes_.end()) reply = it->second;
    }
    if (reply.hang || reply.delayMs > 0) {
        std::unique_lock lock(mutex_);
        const auto until = reply.hang ? deadline_
                                      : std::min(deadline_, std::chrono::steady_clock::now() +
                                                                std::chrono::milliseconds(reply.delayMs));
        // Waiting releases mutex_, so other connections proceed. A delay that is cut short by the
        // deadline still gets its answer; a hang or a stop closes the connection with nothing
        // sent.
        wake_.wait_until(lock, until, [this] { return stop_; });
        if (reply.hang || stop_) {
            lock.unlock();
            ::close(fd);
            return;
        }
    }
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
    out += "Connection: close\r\n";
    if (reply.status != 204 && reply.status != 304) {
        if (!reply.contentType.empty()) out += "Content-Type: " + reply.contentType + "\r\n";
        if (!reply.withoutLength) out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    }
    for (const auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
    out += "\r\n";
    // A HEAD reply keeps the Content-Length of the body it leaves out.
    if (method != "HEAD" && reply.status != 204) out += reply.body;
    SendAll(fd, out);
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}

}  // namespace testing_support
