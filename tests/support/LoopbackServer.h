#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

/// A web server on this machine, for as long as the object lives. It answers one request at a time, on its own thread.
///
///     LoopbackServer server([](const std::string& target) { return LoopbackServer::Reply{"hello"}; });
///     Http::Get({.address = server.Address() + "/greeting"});
class LoopbackServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        bool stalls = false;  ///< Nothing is sent until the server goes, or `Release` is called.
        std::string headers;  ///< Each ends in "\r\n".
    };

    /// `answer` is given the path and the query.
    explicit LoopbackServer(std::function<Reply(const std::string& target)> answer) : _answer(std::move(answer)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(_listener, generic, size) || listen(_listener, 8) || getsockname(_listener, generic, &size))
            throw std::runtime_error("cannot listen on the loopback interface");
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    /// Gives every request the same reply.
    explicit LoopbackServer(Reply reply) : LoopbackServer([reply](const std::string&) { return reply; }) {}

    ~LoopbackServer() {
        Release();
        shutdown(_listener, SHUT_RDWR);
        _thread.join();
        close(_listener);
    }

    /// Without a slash at the end.
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(_port); }

    /// Each request so far, with its headers: "GET /path HTTP/1.1\r\n...".
    std::vector<std::string> Requests() {
        const std::lock_guard lock(_mutex);
        return _requests;
    }

    /// Lets stalled replies go, now and from now on.
    void Release() {
        const std::lock_guard lock(_mutex);
        _released = true;
        _changed.notify_all();
    }

private:
    void Serve() {
        for (int client; (client = accept(_listener, nullptr, nullptr)) >= 0; close(client)) {
            const std::string request = ReadRequest(client);
            if (!request.empty()) Send(client, ReplyTo(request));
        }
    }

    /// Empty when the client gives up or does not speak plain HTTP.
    static std::string ReadRequest(int client) {
        const timeval patience{.tv_sec = 5};
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::string request;
        for (char byte; !request.ends_with("\r\n\r\n"); request += byte) {
            if (recv(client, &byte, 1, 0) != 1 || (request.empty() && byte != 'G')) return {};
        }
        return request;
    }

    Reply ReplyTo(const std::string& request) {
        const size_t target = request.find(' ') + 1;
        const Reply reply = _answer(request.substr(target, request.find(' ', target) - target));
        std::unique_lock lock(_mutex);
        _requests.push_back(request);
        _changed.wait(lock, [&] { return !reply.stalls || _released; });
        return reply;
    }

    static void Send(int client, const Reply& reply) {
        const std::string bytes = "HTTP/1.1 " + std::to_string(reply.status) + " Reply\r\n" + reply.headers +
                                  "Connection: close\r\nContent-Length: " + std::to_string(reply.body.size()) +
                                  "\r\n\r\n" + reply.body;
        send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

    std::function<Reply(const std::string&)> _answer;
    int _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int _port = 0;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<std::string> _requests;
    bool _released = false;
    std::thread _thread;
};
