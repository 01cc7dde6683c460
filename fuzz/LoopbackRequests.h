#pragma once

// Requests to a loopback server over its socket, as any client on the machine could send them:
// either the input's bytes as they are, or a well-formed request built from the input so that
// the server's own readers (paths, headers, queries, bodies) see every kind of content. The
// server must answer or close within a bound; one that hangs is a finding.
//
// Input: the first byte picks raw or built (bit 0), the method (bits 1-3) and whether the
// request carries the credential the fuzzer holds (bit 4). A built request takes, from the
// rest, the path, the query, one header's value, each ended by a line break, then the body.

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace loopbackfuzz {

struct Request {
    bool raw = false;
    bool credential = false;
    std::string method;
    std::string text;  // what goes on the wire
    std::string path;  // the decoded-as-sent path of a built request
    std::string body;
};

inline std::string_view NextLine(std::string_view& rest) {
    const size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return line;
}

// Bytes that would end the request line or the header are sent percent-encoded.
inline std::string ForTarget(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto unit = static_cast<unsigned char>(c);
        if (unit <= 0x20 || unit >= 0x7f || c == '#') {
            out += '%';
            out += hex[unit >> 4];
            out += hex[unit & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

inline std::string ForHeader(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (c != '\r' && c != '\n' && c != '\0') out += c;
    return out;
}

// pathPrefix is put before the input's path ("/o/"); header names the one header the input fills;
// credential is the header line the fuzzer's own credential makes ("Authorization: Bearer x").
inline Request Build(const uint8_t* data, size_t size, const std::vector<std::string>& methods, std::string_view pathPrefix,
                     std::string_view header, std::string_view credential) {
    Request request;
    if (size == 0) return request;
    request.raw = (data[0] & 1) != 0;
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    if (request.raw) {
        request.text = std::string(rest);
        return request;
    }
    request.method = methods[((data[0] >> 1) & 7) % methods.size()];
    request.credential = (data[0] & 16) != 0;
    request.path = std::string(pathPrefix) + std::string(NextLine(rest));
    const std::string query(NextLine(rest));
    const std::string value(NextLine(rest));
    request.body = std::string(rest);
    std::string& text = request.text;
    text = request.method + " " + ForTarget(request.path);
    if (!query.empty()) text += "?" + ForTarget(query);
    text += " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    // The credential first: a server reading the first of two same-named headers takes it.
    if (request.credential && !credential.empty()) text += std::string(credential) + "\r\n";
    if (!header.empty()) text += std::string(header) + ": " + ForHeader(value) + "\r\n";
    text += "Content-Length: " + std::to_string(request.body.size()) + "\r\n\r\n" + request.body;
    return request;
}

// Names what failed, with the system's reason, before the trap.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", what, std::strerror(errno));
    __builtin_trap();
}

// libFuzzer's timeout alarm interrupts blocking calls; an interrupted connect goes on by itself,
// so it is waited for rather than started again.
inline bool Connect(int socketFd, const sockaddr_in& address, int boundSeconds) {
    if (::connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) return true;
    if (errno != EINTR) return false;
    pollfd watched{socketFd, POLLOUT, 0};
    int ready = 0;
    do {
        ready = ::poll(&watched, 1, boundSeconds * 1000);
    } while (ready < 0 && errno == EINTR);
    if (ready == 0) errno = ETIMEDOUT;
    if (ready <= 0) return false;
    int error = 0;
    socklen_t length = sizeof(error);
    if (::getsockopt(socketFd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) return false;
    errno = error;
    return error == 0;
}

// Sends the bytes and reads until the server closes. A server may drop a request whose client
// has ended its sending side, so that side stays open until the server is quiet for a moment (a
// request cut short, waiting for more); then it ends, and the server must close. The answer as
// read; traps when the server neither answers nor closes within the bound.
inline std::string Exchange(int port, const std::string& bytes, int boundSeconds = 20) {
    const int socketFd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socketFd < 0) Fail("no socket");
    timeval bound{boundSeconds, 0};
    ::setsockopt(socketFd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof(bound));
    ::setsockopt(socketFd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof(bound));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (!Connect(socketFd, address, boundSeconds)) Fail("the server refused the connection");
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(socketFd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        // The server may close early on a request it refuses; what it answered is still read.
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
    }
    std::string answer;
    char buffer[4096];
    timeval quiet{0, 50000};
    ::setsockopt(socketFd, SOL_SOCKET, SO_RCVTIMEO, &quiet, sizeof(quiet));
    bool ended = false;
    while (true) {
        const ssize_t n = ::recv(socketFd, buffer, sizeof(buffer), 0);
        if (n == 0) break;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            if ((errno == EAGAIN || errno == EWOULDBLOCK) && !ended && answer.empty()) {
                ::shutdown(socketFd, SHUT_WR);
                ::setsockopt(socketFd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof(bound));
                ended = true;
                continue;
            }
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                if (!ended) {
                    // Answering, slowly: the rest gets the whole bound.
                    ::setsockopt(socketFd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof(bound));
                    ended = true;
                    continue;
                }
                Fail("the server neither answered nor closed within the bound");
            }
            break;  // reset by the server
        }
        answer.append(buffer, static_cast<size_t>(n));
    }
    ::close(socketFd);
    return answer;
}

// The status of an HTTP answer, 0 when there is none.
inline int Status(const std::string& answer) {
    if (answer.rfind("HTTP/1.", 0) != 0 || answer.size() < 12) return 0;
    int status = 0;
    for (size_t i = 9; i < 12; ++i) {
        if (answer[i] < '0' || answer[i] > '9') return 0;
        status = status * 10 + (answer[i] - '0');
    }
    return status;
}

// The body of an HTTP answer (after the blank line).
inline std::string Body(const std::string& answer) {
    const size_t at = answer.find("\r\n\r\n");
    return at == std::string::npos ? std::string() : answer.substr(at + 4);
}

}  // namespace loopbackfuzz
