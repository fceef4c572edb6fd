/*
 * The constructor opens a listening socket and starts a thread, which takes connections one after
 * another: it reads the request head, looks the path up and writes the reply. The test's own
 * thread meanwhile calls Set and Hits, so the body and hit maps are shared under one mutex. The
 * destructor raises the stop flag and joins the thread before it closes the socket.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 for the feed tests: serves fixed bodies by path, 404 otherwise,
// one request per connection, and counts what was asked for.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class LoopbackServer {
public:
    LoopbackServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname below reads back which one, for
        // base().
        a.sin_port = 0;
        bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(fd_, 16);
        socklen_t len = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        // Serve waits at most 20 ms for a connection, so an idle thread soon sees the flag.
        // Closing after the join keeps it from polling a closed descriptor.
        stop_ = true;
        thread_.join();
        close(fd_);
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void Set(const std::string& path, const std::string& body) {
        std::lock_guard<std::mutex> l(mutex_);
        bodies_[path] = body;
    }
    int Hits(const std::string& path) {
        std::lock_guard<std::mutex> l(mutex_);
        return hits_[path];
    }

private:
    void Serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            int c = accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            std::string request;
            char buf[2048];
            while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
                pollfd q{c, POLLIN, 0};
                if (poll(&q, 1, 1000) <= 0) break;
                ssize_t n = read(c, buf, sizeof buf);
                if (n <= 0) break;
                request.append(buf, size_t(n));
            }
            std::string path;
            // For "GET /feed HTTP/1.1" the next space is at index 9, so 9 - 4 = 5 characters,
            // "/feed", are kept. A query string stays part of the path, and other methods leave it
            // empty.
            if (request.rfind("GET ", 0) == 0) path = request.substr(4, request.find(' ', 4) - 4);
            std::string reply;
            {
                std::lock_guard<std::mutex> l(mutex_);
                // Counted before the lookup, so paths answered with 404 count too.
                ++hits_[path];
                auto it = bodies_.find(path);
                if (it == bodies_.end()) reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                else
                    reply = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(it->second.size()) +
                            "\r\nConnection: close\r\n\r\n" + it->second;
            }
            for (size_t sent = 0; sent < reply.size();) {
                ssize_t n = write(c, reply.data() + sent, reply.size() - sent);
                if (n <= 0) break;
                sent += size_t(n);
            }
            close(c);
        }
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, std::string> bodies_;
    std::map<std::string, int> hits_;
};
