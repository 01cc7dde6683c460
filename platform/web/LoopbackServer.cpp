#include "platform/web/LoopbackServer.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <deque>
#include <list>
#include <optional>

#include "platform/Exceptions.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// A chunk's size line with its extensions; real ones are a few bytes.
constexpr size_t maxChunkLineBytes = 4u << 10;

std::string PlainAnswer(int status, const char* reason, const std::string& text) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Type: text/plain\r\nContent-Length: " +
           std::to_string(text.size()) + "\r\nConnection: close\r\n\r\n" + text;
}

void SendQuietly(int sock, const std::string& bytes) {
    // A refusal never waits on the client: what the socket's buffer takes is all it gets.
    static_cast<void>(::send(sock, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT));
}

// After the answer, what the client still sends is read and dropped for up to waitMs, so that it
// reads the answer rather than a reset; bounded in bytes and time. With no wait, only what has
// already arrived is dropped.
void CloseLingering(int sock, int waitMs = 500) {
    ::shutdown(sock, SHUT_WR);
    char sink[4096];
    size_t drained = 0;
    const auto until = Clock::now() + std::chrono::milliseconds(waitMs);
    while (drained < (1u << 20)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        pollfd ready{sock, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(std::max<int64_t>(left, 0))) <= 0) break;
        const ssize_t n = ::recv(sock, sink, sizeof sink, MSG_DONTWAIT);
        if (n <= 0) break;
        drained += static_cast<size_t>(n);
    }
    ::close(sock);
}

void Address(int sock, bool peer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    const int rc = peer ? ::getpeername(sock, reinterpret_cast<sockaddr*>(&address), &length)
                        : ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
    if (rc != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
        ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
        port = ntohs(v4->sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
        port = ntohs(v6->sin6_port);
    }
    ip = text;
}

// The connection as the library reads it: every byte it takes is counted, so that a request
// whose head or body runs past its bound, or that is not in by its deadline, is answered and cut
// off there instead of being held in memory. Once answered, the library's own answer goes nowhere.
class GuardedStream final : public httplib::Stream {
public:
    GuardedStream(int sock, size_t maxBodyBytes) : _sock(sock), _maxRawBodyBytes(RawBound(maxBodyBytes)) {}

    bool is_readable() const override {
        if (_answered) return false;
        if (_begin < _end) return true;
        return Wait(POLLIN, ReadWait());
    }
    bool is_writable() const override { return _answered || Wait(POLLOUT, std::chrono::milliseconds(5000)); }

    ssize_t read(char* ptr, size_t size) override {
        if (_answered || size == 0) return -1;
        if (_begin == _end && !Fill()) return -1;
        size_t n = std::min(size, _end - _begin);
        if (_inHead) {
            // Byte by byte while in the head: its end decides what the rest of the bytes are.
            n = 0;
            while (n < size && _begin + n < _end && _inHead) {
                const char c = _buffer[_begin + n++];
                ++_headBytes;
                if (c == '\n') {
                    ++_headLines;
                    if (_lineBytes == 0 || (_lineBytes == 1 && _lastWasReturn)) _inHead = false;
                    _lineBytes = 0;
                } else {
                    _lastWasReturn = c == '\r';
                    ++_lineBytes;
                }
            }
            if (_inHead && (_headBytes > LoopbackServer::maxHeadBytes || _headLines > LoopbackServer::maxHeaderLines + 1)) {
                Answer(431, "Request Header Fields Too Large", "The request's headers are too large.");
                return -1;
            }
        } else {
            _bodyBytes += n;
            // The library reads a chunk's size line a byte at a time, into memory that grows with
            // the line until its end: a line is bounded on its own, far below the body.
            if (size == 1) {
                _lineRun = _buffer[_begin] == '\n' ? 0 : _lineRun + 1;
            } else {
                _lineRun = 0;
            }
            if (_bodyBytes > _maxRawBodyBytes || _lineRun > maxChunkLineBytes) {
                Answer(413, "Payload Too Large", "The request body is too large.");
                return -1;
            }
        }
        std::memcpy(ptr, _buffer + _begin, n);
        _begin += n;
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (_answered) return static_cast<ssize_t>(size);
        size_t sent = 0;
        while (sent < size) {
            if (!Wait(POLLOUT, std::chrono::milliseconds(5000))) return -1;
            const ssize_t n = ::send(_sock, ptr + sent, size - sent, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return -1;
            sent += static_cast<size_t>(n);
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(_sock, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(_sock, false, ip, port); }
    socket_t socket() const override { return _sock; }

private:
    // The body as sent may be longer than the body itself by its chunks' framing.
    static size_t RawBound(size_t maxBodyBytes) {
        if (maxBodyBytes >= SIZE_MAX / 4) return SIZE_MAX;
        return 2 * maxBodyBytes + (64u << 10);
    }

    std::chrono::milliseconds ReadWait() const {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(_deadline - Clock::now());
        return std::clamp(left, std::chrono::milliseconds(0), std::chrono::milliseconds(5000));
    }

    bool Wait(short events, std::chrono::milliseconds timeout) const {
        pollfd ready{_sock, events, 0};
        for (;;) {
            const int rc = ::poll(&ready, 1, static_cast<int>(timeout.count()));
            if (rc < 0 && errno == EINTR) continue;
            return rc > 0;
        }
    }

    bool Fill() {
        _begin = _end = 0;
        for (;;) {
            if (Clock::now() >= _deadline) {
                Answer(408, "Request Timeout", "The request did not arrive in time.");
                return false;
            }
            if (!Wait(POLLIN, ReadWait())) {
                if (Clock::now() >= _deadline) continue;
                return false;
            }
            const ssize_t n = ::recv(_sock, _buffer, sizeof _buffer, 0);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            _end = static_cast<size_t>(n);
            return true;
        }
    }

    void Answer(int status, const char* reason, const char* text) {
        SendQuietly(_sock, PlainAnswer(status, reason, text));
        _answered = true;
    }

    int _sock;
    size_t _maxRawBodyBytes;
    Clock::time_point _deadline = Clock::now() + std::chrono::seconds(LoopbackServer::requestReadSeconds);
    char _buffer[4096];
    size_t _begin = 0;
    size_t _end = 0;
    bool _inHead = true;
    bool _lastWasReturn = false;
    size_t _lineBytes = 0;
    size_t _headBytes = 0;
    size_t _headLines = 0;
    size_t _bodyBytes = 0;
    size_t _lineRun = 0;
    bool _answered = false;
};

// Set while the listener itself runs a connection it has no room for.
thread_local bool refusingConnection = false;

// The connections being served, at most maxConnections at once, each on a thread of its own, and as
// many waiting for one; the listener refuses a connection past that itself, at once.
class ConnectionPool final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> fn) override {
        {
            std::lock_guard lock(_mutex);
            if (!_stopping && _busy + _jobs.size() < 2 * LoopbackServer::maxConnections) {
                _jobs.push_back(std::move(fn));
                if (_idle == 0 && _threads.size() < LoopbackServer::maxConnections) _threads.emplace_back([this] { Work(); });
                _wake.notify_one();
                return;
            }
        }
        refusingConnection = true;
        fn();
        refusingConnection = false;
    }

    void shutdown() override {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        for (auto& thread : _threads) thread.join();
    }

private:
    void Work() {
        std::unique_lock lock(_mutex);
        for (;;) {
            ++_idle;
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            --_idle;
            if (_jobs.empty()) return;
            auto job = std::move(_jobs.front());
            _jobs.pop_front();
            ++_busy;
            lock.unlock();
            job();
            lock.lock();
            --_busy;
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    std::list<std::thread> _threads;
    size_t _busy = 0;
    size_t _idle = 0;
    bool _stopping = false;
};

class GuardedServer final : public httplib::Server {
public:
    std::atomic<size_t> maxBodyBytes{SIZE_MAX};

private:
    bool process_and_close_socket(socket_t sock) override {
        if (refusingConnection) {
            SendQuietly(sock, PlainAnswer(503, "Service Unavailable", "Too many connections."));
            // The listener never waits on a client it refuses.
            CloseLingering(sock, 0);
            return false;
        }
        GuardedStream stream(sock, maxBodyBytes.load());
        bool closed = false;
        const bool served = process_request(stream, true, closed, nullptr);
        CloseLingering(sock);
        return served;
    }
};

std::optional<size_t> DeclaredLength(const httplib::Request& req) {
    if (!req.has_header("Content-Length")) return std::nullopt;
    const std::string text = req.get_header_value("Content-Length");
    size_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9' || value > SIZE_MAX / 10 - 1) return SIZE_MAX;
        value = value * 10 + static_cast<size_t>(c - '0');
    }
    return value;
}

// A body's bytes in anonymous memory of their own, reserved at once and unmapped whole.
class LargeBody {
public:
    explicit LargeBody(size_t capacity) : _capacity(capacity) {
        void* memory = ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        _data = memory == MAP_FAILED ? nullptr : static_cast<char*>(memory);
    }
    ~LargeBody() {
        if (_data) ::munmap(_data, _capacity);
    }
    LargeBody(const LargeBody&) = delete;
    LargeBody& operator=(const LargeBody&) = delete;

    bool Holds() const { return _data != nullptr; }
    size_t size() const { return _size; }
    // The caller keeps within the capacity.
    void Append(const char* data, size_t size) {
        std::memcpy(_data + _size, data, size);
        _size += size;
    }
    std::string Text() const { return std::string(_data, _size); }

private:
    char* _data = nullptr;
    size_t _capacity;
    size_t _size = 0;
};

void Refuse(httplib::Response& res, int status, const char* text) {
    res.status = status;
    res.set_content(std::string(text), "text/plain");
}

}  // namespace

struct LoopbackServer::Impl {
    struct RouteEntry {
        std::string method;
        std::string path;
        Handler handler;
    };

    GuardedServer server;
    std::thread listener;
    std::thread watchdog;
    mutable std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::vector<RouteEntry> routes;
    std::deque<LoopbackRequest> received;
    size_t receivedCount = 0;
    size_t keptRequests = SIZE_MAX;
    size_t keptBodyBytes = SIZE_MAX;
    std::atomic<size_t> bodyBytesHeld{0};

    // Waits up to the duration; false when the server is stopping.
    bool Pause(std::chrono::milliseconds duration) {
        std::unique_lock lock(mutex);
        return !stopped.wait_for(lock, duration, [this] { return stopping; });
    }

    Handler Find(const std::string& method, const std::string& path) {
        std::lock_guard lock(mutex);
        for (auto it = routes.rbegin(); it != routes.rend(); ++it) {
            bool methodMatches = it->method == "*" || it->method == method || (method == "HEAD" && it->method == "GET");
            if (!methodMatches) continue;
            if (it->path == path) return it->handler;
            if (it->path.ends_with("/*")) {
                auto prefix = std::string_view(it->path).substr(0, it->path.size() - 1);
                if (path.starts_with(prefix)) return it->handler;
            }
        }
        return nullptr;
    }

    // Reads the body through the bound: a body that grows past it stops being read at once. The
    // bodies being read at once share a budget of memory: one that would take more than is left
    // is refused (503) rather than held.
    void ServeWithBody(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
        const size_t bound = server.maxBodyBytes.load();
        const size_t budget = bound >= SIZE_MAX / 4 ? SIZE_MAX : std::max<size_t>(2 * bound, 4u << 20);
        // Small bodies grow as they come; a large one moves to memory of its own, of the whole
        // bound, that goes back to the system when it is dropped, so no thread keeps what a
        // refused flood made it hold.
        constexpr size_t small = 1u << 20;
        std::string body;
        std::optional<LargeBody> large;
        size_t charged = 0;
        bool tooLarge = false;
        bool overBudget = false;
        const auto charge = [&](size_t total) {
            const size_t more = total > charged ? total - charged : 0;
            if (bodyBytesHeld.fetch_add(more) + more > budget) {
                bodyBytesHeld.fetch_sub(more);
                return false;
            }
            charged += more;
            return true;
        };
        const bool read = reader([&](const char* data, size_t size) {
            const size_t held = large ? large->size() : body.size();
            if (size > bound - held) {
                tooLarge = true;
                return false;
            }
            if (!large && held + size > small && bound < SIZE_MAX / 4) {
                if (!charge(bound) || !large.emplace(bound).Holds()) {
                    overBudget = true;
                    return false;
                }
                large->Append(body.data(), body.size());
                std::string().swap(body);
            }
            if (large) {
                large->Append(data, size);
                return true;
            }
            if (held + size > body.capacity()) {
                const size_t wanted = std::min(bound, std::max({held + size, 2 * body.capacity(), size_t{64u << 10}}));
                if (!charge(wanted)) {
                    overBudget = true;
                    return false;
                }
                body.reserve(wanted);
            }
            body.append(data, size);
            return true;
        });
        struct Release {
            std::atomic<size_t>& held;
            size_t& bytes;
            ~Release() { held.fetch_sub(bytes); }
        } release{bodyBytesHeld, charged};
        if (tooLarge) return Refuse(res, 413, "The request body is too large.");
        if (overBudget) return Refuse(res, 503, "Too many requests at once.");
        if (!read) return Refuse(res, 400, "The request body could not be read.");
        Serve(req, large ? large->Text() : std::move(body), res);
    }

    // Before any body is read: one declared larger than the bound, compressed (its size read says
    // nothing of what it unpacks to) or in parts is refused, and so is a request of a method whose
    // body only the library itself would read.
    httplib::Server::HandlerResponse Screen(const httplib::Request& req, httplib::Response& res) {
        // The library reads a body with this method (HTTP/2's preface) whole, past the bounded
        // reader, and this server speaks HTTP/1.1 only.
        if (req.method == "PRI") {
            Refuse(res, 501, "The method is not supported.");
            return httplib::Server::HandlerResponse::Handled;
        }
        const auto declared = DeclaredLength(req);
        if (declared && *declared > server.maxBodyBytes.load()) {
            Refuse(res, 413, "The request body is too large.");
            return httplib::Server::HandlerResponse::Handled;
        }
        const std::string encoding = req.get_header_value("Content-Encoding");
        if ((!encoding.empty() && encoding != "identity") || req.is_multipart_form_data()) {
            Refuse(res, 415, "Compressed or multipart bodies are not taken.");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    }

    void Serve(const httplib::Request& req, std::string body, httplib::Response& res) {
        LoopbackRequest request;
        request.method = req.method;
        request.path = req.path;
        request.target = req.target;
        auto question = req.target.find('?');
        if (question != std::string::npos) request.query = req.target.substr(question + 1);
        for (const auto& [name, value] : req.headers) request.headers.push_back({name, value});
        for (const auto& [name, value] : req.params) request.params.emplace_back(name, value);
        request.body = std::move(body);
        {
            std::lock_guard lock(mutex);
            ++receivedCount;
            received.push_back(request);
            if (received.back().body.size() > keptBodyBytes) {
                received.back().body.resize(keptBodyBytes);
                received.back().body.shrink_to_fit();
            }
            while (received.size() > keptRequests) received.pop_front();
        }
        Handler handler = Find(request.method, request.path);
        LoopbackResponse response;
        if (handler) {
            try {
                response = handler(request);
            } catch (const std::exception& e) {
                response.status = 500;
                response.body = e.what();
            }
        } else {
            response.status = 404;
            response.body = "No route for " + request.method + " " + request.path;
        }
        if (response.stall.count() > 0 && !Pause(response.stall)) return;
        res.status = response.status;
        for (const auto& header : response.headers) res.set_header(header.name.c_str(), header.value);
        if (response.chunks.empty()) {
            res.set_content(response.body, response.contentType.c_str());
            return;
        }
        auto chunks = std::make_shared<std::vector<std::string>>(std::move(response.chunks));
        auto next = std::make_shared<size_t>(0);
        auto pause = response.chunkPause;
        res.set_chunked_content_provider(response.contentType, [this, chunks, next, pause](size_t, httplib::DataSink& sink) {
            if (*next >= chunks->size()) {
                sink.done();
                return true;
            }
            const auto& piece = (*chunks)[(*next)++];
            if (!sink.write(piece.data(), piece.size())) return false;
            if (*next < chunks->size() && pause.count() > 0 && !Pause(pause)) return false;
            return true;
        });
    }
};

std::optional<std::string> LoopbackRequest::Param(std::string_view name) const {
    for (const auto& [key, value] : params) {
        if (key == name) return value;
    }
    return std::nullopt;
}

LoopbackServer::LoopbackServer(std::chrono::seconds lifetime) : _impl(std::make_unique<Impl>()) {
    auto* impl = _impl.get();
    auto serve = [impl](const httplib::Request& req, httplib::Response& res) { impl->Serve(req, req.body, res); };
    auto serveWithBody = [impl](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
        impl->ServeWithBody(req, res, reader);
    };
    impl->server.Get(".*", serve);
    // A request with a body reaches the body's reader; one without, the plain route.
    impl->server.Post(".*", serve).Post(".*", serveWithBody);
    impl->server.Put(".*", serve).Put(".*", serveWithBody);
    impl->server.Patch(".*", serve).Patch(".*", serveWithBody);
    impl->server.Delete(".*", serve).Delete(".*", serveWithBody);
    impl->server.Options(".*", serve);
    impl->server.set_pre_routing_handler([impl](const httplib::Request& req, httplib::Response& res) { return impl->Screen(req, res); });
    // A client that waits for leave to send a body too large hears the refusal instead.
    impl->server.set_expect_100_continue_handler([impl](const httplib::Request& req, httplib::Response& res) {
        const auto declared = DeclaredLength(req);
        if (!declared || *declared <= impl->server.maxBodyBytes.load()) return 100;
        Refuse(res, 413, "The request body is too large.");
        return 413;
    });
    impl->server.new_task_queue = [] { return new ConnectionPool(); };
    // One request per connection: an idle kept-alive connection would hold up the stop.
    impl->server.set_keep_alive_max_count(1);
    _port = impl->server.bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw InvalidOperationException("The loopback server could not bind a port.");
    impl->listener = std::thread([impl] { impl->server.listen_after_bind(); });
    // A stop issued before the listener runs would be lost, so wait until it does.
    for (int i = 0; i < 5000 && !impl->server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    impl->watchdog = std::thread([impl, lifetime] {
        if (impl->Pause(std::chrono::duration_cast<std::chrono::milliseconds>(lifetime))) {
            {
                std::lock_guard lock(impl->mutex);
                impl->stopping = true;
            }
            impl->stopped.notify_all();
            impl->server.stop();
        }
    });
}

LoopbackServer::~LoopbackServer() {
    Stop();
    if (_impl->watchdog.joinable()) _impl->watchdog.join();
    if (_impl->listener.joinable()) _impl->listener.join();
}

void LoopbackServer::Stop() {
    {
        std::lock_guard lock(_impl->mutex);
        _impl->stopping = true;
    }
    _impl->stopped.notify_all();
    _impl->server.stop();
    if (_impl->listener.joinable()) _impl->listener.join();
}

bool LoopbackServer::IsRunning() const {
    std::lock_guard lock(_impl->mutex);
    return !_impl->stopping;
}

void LoopbackServer::Route(std::string method, std::string path, Handler handler) {
    std::lock_guard lock(_impl->mutex);
    _impl->routes.push_back({std::move(method), std::move(path), std::move(handler)});
}

void LoopbackServer::Route(std::string method, std::string path, LoopbackResponse response) {
    Route(std::move(method), std::move(path), [response](const LoopbackRequest&) { return response; });
}

std::string LoopbackServer::address() const { return "http://127.0.0.1:" + std::to_string(_port); }

void LoopbackServer::SetLimits(size_t maxRequestBytes, size_t keptRequests, size_t keptBodyBytes) {
    _impl->server.set_payload_max_length(maxRequestBytes);
    _impl->server.maxBodyBytes = maxRequestBytes;
    std::lock_guard lock(_impl->mutex);
    _impl->keptRequests = keptRequests;
    _impl->keptBodyBytes = keptBodyBytes;
    while (_impl->received.size() > keptRequests) _impl->received.pop_front();
}

std::vector<LoopbackRequest> LoopbackServer::Received() const {
    std::lock_guard lock(_impl->mutex);
    return {_impl->received.begin(), _impl->received.end()};
}

size_t LoopbackServer::ReceivedCount() const {
    std::lock_guard lock(_impl->mutex);
    return _impl->receivedCount;
}

}  // namespace platform
