#include "platform/web/LoopbackServer.h"

#include <httplib.h>

#include <atomic>
#include <cstdint>
#include <deque>

#include "platform/Exceptions.h"

namespace platform {

struct LoopbackServer::Impl {
    struct RouteEntry {
        std::string method;
        std::string path;
        Handler handler;
    };

    httplib::Server server;
    std::thread listener;
    std::thread watchdog;
    mutable std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::vector<RouteEntry> routes;
    std::deque<LoopbackRequest> received;
    size_t receivedCount = 0;
    size_t keptRequests = SIZE_MAX;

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

    void Serve(const httplib::Request& req, httplib::Response& res) {
        LoopbackRequest request;
        request.method = req.method;
        request.path = req.path;
        request.target = req.target;
        auto question = req.target.find('?');
        if (question != std::string::npos) request.query = req.target.substr(question + 1);
        for (const auto& [name, value] : req.headers) request.headers.push_back({name, value});
        for (const auto& [name, value] : req.params) request.params.emplace_back(name, value);
        request.body = req.body;
        {
            std::lock_guard lock(mutex);
            ++receivedCount;
            received.push_back(request);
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
    auto serve = [impl](const httplib::Request& req, httplib::Response& res) { impl->Serve(req, res); };
    impl->server.Get(".*", serve);
    impl->server.Post(".*", serve);
    impl->server.Put(".*", serve);
    impl->server.Patch(".*", serve);
    impl->server.Delete(".*", serve);
    impl->server.Options(".*", serve);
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

void LoopbackServer::SetLimits(size_t maxRequestBytes, size_t keptRequests) {
    _impl->server.set_payload_max_length(maxRequestBytes);
    std::lock_guard lock(_impl->mutex);
    _impl->keptRequests = keptRequests;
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
