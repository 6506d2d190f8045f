#pragma once
// LoopbackHttpServer: a small HTTP/1.1 server on 127.0.0.1 for network tests, started by the
// test itself. Routes answer with a chosen status, body and headers, after an optional delay, or
// hang (send nothing) until the server stops. It stops when destroyed or, at the latest, when its
// lifetime is over: every connection it holds is bounded by that.
//
//   LoopbackHttpServer server;
//   server.Route("/generate_204", LoopbackHttpServer::Reply::Answer(204));
//   request.url = server.Url("/generate_204");

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

class LoopbackHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        std::vector<std::pair<std::string, std::string>> headers;
        int delayMs = 0;               // wait before answering
        bool hang = false;             // never answer (until the server stops)
        bool withoutLength = false;    // no Content-Length: the body runs until the connection closes

        static Reply Answer(int status, std::string body = {}, std::string contentType = "text/plain") {
            Reply reply;
            reply.status = status;
            reply.body = std::move(body);
            reply.contentType = std::move(contentType);
            return reply;
        }
        static Reply Hang() {
            Reply reply;
            reply.hang = true;
            return reply;
        }
        Reply& Delayed(int ms) { delayMs = ms; return *this; }
        Reply& WithoutLength() { withoutLength = true; return *this; }
    };

    explicit LoopbackHttpServer(std::chrono::milliseconds lifetime = std::chrono::seconds(20));
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // Answers requests for `path` (the part before any '?') with `reply`; unknown paths get 404.
    void Route(const std::string& path, Reply reply);
    // A redirect (302) from `path` to `location`.
    void Redirect(const std::string& path, const std::string& location);
    // "http://127.0.0.1:<port>" + path.
    std::string Url(const std::string& path) const;
    int Port() const { return port_; }
    // Requests received for `path` so far, and the method of the last one.
    int RequestCount(const std::string& path) const;
    std::string LastMethod(const std::string& path) const;
    // Stops accepting and ends every connection (also those that hang).
    void Stop();

private:
    void Accept();
    void Serve(int fd);
    bool Stopped() const;

    int listenFd_ = -1;
    int port_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::map<std::string, Reply> routes_;
    std::map<std::string, int> counts_;
    std::map<std::string, std::string> methods_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

}  // namespace testing_support
