#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace testsupport {

// A client that sends a loopback server whatever bytes a test makes, as a hostile client would,
// and reads back what the server answers. Every wait is bounded: sends and reads give up after
// the timeout, and a flood stops at its byte bound or as soon as the server answers or closes.
class RawHttpClient {
public:
    explicit RawHttpClient(int port, int timeoutMs = 5000) {
        _socket = ::socket(AF_INET, SOCK_STREAM, 0);
        timeval timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
        ::setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        ::setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        _connected = ::connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawHttpClient() { Close(); }
    RawHttpClient(const RawHttpClient&) = delete;
    RawHttpClient& operator=(const RawHttpClient&) = delete;

    bool connected() const { return _connected; }

    // False once the server stopped taking bytes or has answered.
    bool Send(std::string_view bytes) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            if (Answered()) return false;
            const ssize_t n = ::send(_socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    }

    // Sends piece(i) for i = 0, 1, ... until maxBytes went out or the server stopped taking them;
    // the bytes sent.
    size_t Flood(const std::function<std::string(size_t)>& piece, size_t maxBytes) {
        size_t total = 0;
        for (size_t i = 0; total < maxBytes; ++i) {
            const std::string bytes = piece(i);
            if (!Send(bytes)) break;
            total += bytes.size();
        }
        return total;
    }

    // What the server sent until it closed, or until the timeout; at most maxBytes.
    std::string Answer(size_t maxBytes = 64u << 10) {
        std::string answer;
        char buffer[4096];
        while (answer.size() < maxBytes) {
            const ssize_t n = ::recv(_socket, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            answer.append(buffer, static_cast<size_t>(n));
        }
        return answer;
    }

    // "HTTP/1.1 431" of the answer's status line, or empty when none came.
    std::string Status() {
        const std::string answer = Answer();
        return answer.substr(0, std::min<size_t>(answer.find('\r'), 12));
    }

    void Close() {
        if (_socket >= 0) ::close(_socket);
        _socket = -1;
    }

private:
    bool Answered() const {
        pollfd ready{_socket, POLLIN, 0};
        return ::poll(&ready, 1, 0) > 0;
    }

    int _socket = -1;
    bool _connected = false;
};

}  // namespace testsupport
