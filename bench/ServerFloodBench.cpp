// The four local servers under a hostile client that floods them: endless request headers, an
// endless chunked body (whole chunks, one chunk-size line that never ends, or whole chunks under
// the method PRI, whose body no route reads), and a crowd of connections at once doing either.
// Each case runs its flood for a bounded time from client threads in this process and reports
// the process's resident-memory growth (its peak and what is left after) with the answers the
// clients saw. The floor is the same flood against a bare loop that accepts and discards: its
// growth is what the clients themselves cost, and the rate of bytes it takes is what the wire
// allows, so "vs_floor" shows what the server adds.
//
// Every server must stay far under 100 MiB of growth in every case.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <map>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/kits/analytics/IngestionSink.h"
#include "platform/kits/clouddb/CloudDatabaseServer.h"
#include "platform/kits/cloudstorage/CloudStorageServer.h"
#include "platform/kits/remoteconfig/RemoteConfigServer.h"
#include "platform/log/Log.h"

namespace server_flood_bench {

using FloodClock = std::chrono::steady_clock;

constexpr auto kFloodTime = std::chrono::milliseconds(1500);
// Past the 16 served and 16 waiting, so a crowd meets refusals at once.
constexpr int kCrowd = 48;

enum class FloodKind { Headers, Chunked, ChunkLine };

struct FloodCase {
    const char* name;
    FloodKind kind;
    int clients;
    // The request's method when not the target's own: one that no route takes a body for.
    const char* method = nullptr;
};

constexpr FloodCase kFloodCases[] = {
    // clang-format off
    {"Headers", FloodKind::Headers, 1},
    {"Chunked", FloodKind::Chunked, 1},
    {"ChunkLine", FloodKind::ChunkLine, 1},
    {"OddMethodChunked", FloodKind::Chunked, 1, "PRI"},
    {"CrowdHeaders", FloodKind::Headers, kCrowd},
    {"CrowdChunked", FloodKind::Chunked, kCrowd},
    {"CrowdChunkLine", FloodKind::ChunkLine, kCrowd},
    {"CrowdOddMethodChunked", FloodKind::Chunked, kCrowd, "PRI"},
    // clang-format on
};

// ---- what the process holds --------------------------------------------------------------------

int64_t StatusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0) return std::stoll(line.substr(prefix.size()));
    }
    return 0;
}

// Sets the peak resident size back to the current one, so VmHWM afterwards is this case's peak.
bool ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

// Samples the resident size while a flood runs, for kernels that do not reset the peak.
class RssSampler {
public:
    RssSampler()
        : _thread([this] {
              while (!_stop.load()) {
                  _peakKiB = std::max(_peakKiB.load(), StatusKiB("VmRSS"));
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
          }) {}
    ~RssSampler() { Stop(); }
    int64_t Stop() {
        _stop = true;
        if (_thread.joinable()) _thread.join();
        return _peakKiB.load();
    }

private:
    std::atomic<bool> _stop{false};
    std::atomic<int64_t> _peakKiB{0};
    std::thread _thread;
};

// ---- the flooding client -----------------------------------------------------------------------

struct Tally {
    std::atomic<int64_t> sent{0};
    std::atomic<int64_t> connections{0};
    std::atomic<int64_t> unreachable{0};
    std::map<int, std::atomic<int64_t>> byStatus;
    std::atomic<int64_t> otherStatus{0};
    std::atomic<int64_t> closed{0};  // ended, or reset, with no answer
    std::atomic<int64_t> open{0};    // still taking the flood when the time ran out

    Tally() {
        for (int status : {408, 413, 431, 501, 503}) byStatus[status];
    }
};

const std::string& FillerOf(FloodKind kind) {
    static const std::string headers = [] {
        // Header lines of many lengths: the line count and the byte count are both reached.
        std::string text;
        for (int i = 0; text.size() < (16u << 10); ++i) {
            text += "X-Flood-" + std::to_string(i) + ": " + std::string(static_cast<size_t>(8 + (i * 97) % 1500), 'h') +
                    "\r\n";
        }
        return text;
    }();
    static const std::string chunks = [] {
        std::string text;
        for (int i = 0; i < 4; ++i) text += "1000\r\n" + std::string(4096, 'c') + "\r\n";
        return text;
    }();
    static const std::string endlessLine(16u << 10, 'e');
    switch (kind) {
        case FloodKind::Headers: return headers;
        case FloodKind::Chunked: return chunks;
        case FloodKind::ChunkLine: return endlessLine;
    }
    return headers;
}

std::string HeadOf(FloodKind kind, const std::string& method, const std::string& path) {
    std::string head = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    if (kind == FloodKind::Headers) return head;
    head += "Content-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n";
    // A chunk-size line with an extension that never ends.
    if (kind == FloodKind::ChunkLine) head += "10;ext=";
    return head;
}

int ConnectBefore(int port, FloodClock::time_point until) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    // A flood client drops its end with a reset, leaving no closing handshakes behind it.
    const linger abortive{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
    if (errno == EINPROGRESS) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - FloodClock::now()).count();
        pollfd ready{fd, POLLOUT, 0};
        int error = 0;
        socklen_t length = sizeof error;
        if (left > 0 && ::poll(&ready, 1, static_cast<int>(left)) > 0 &&
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0) {
            return fd;
        }
    }
    ::close(fd);
    return -1;
}

// One connection's flood, until the server answers or closes, or the time runs out.
void FloodOnce(int fd, const std::string& head, const std::string& filler, FloodClock::time_point until, Tally& tally) {
    std::string_view pending = head;
    char answer[16] = {};
    size_t answered = 0;
    int64_t sent = 0;
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - FloodClock::now()).count();
        if (left <= 0) {
            ++tally.open;
            break;
        }
        pollfd ready{fd, static_cast<short>(POLLIN | POLLOUT), 0};
        if (::poll(&ready, 1, static_cast<int>(std::min<int64_t>(left, 100))) <= 0) continue;
        if (ready.revents & (POLLIN | POLLERR | POLLHUP)) {
            char buffer[512];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            if (n > 0) {
                const size_t take = std::min(sizeof answer - 1 - answered, static_cast<size_t>(n));
                std::copy(buffer, buffer + take, answer + answered);
                answered += take;
                if (answered < 12) continue;
            }
            if (answered >= 12 && std::string_view(answer, 9) == "HTTP/1.1 ") {
                const int status = std::atoi(answer + 9);
                const auto known = tally.byStatus.find(status);
                if (known != tally.byStatus.end()) {
                    ++known->second;
                } else {
                    ++tally.otherStatus;
                }
            } else {
                ++tally.closed;
            }
            break;
        }
        if (ready.revents & POLLOUT) {
            const ssize_t n = ::send(fd, pending.data(), pending.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                sent += n;
                pending.remove_prefix(static_cast<size_t>(n));
                if (pending.empty()) pending = filler;
            } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
                // The server cut it off: what it said before, if anything, is still to be read.
                pollfd last{fd, POLLIN, 0};
                if (::poll(&last, 1, 200) > 0) continue;
                ++tally.closed;
                break;
            }
        }
    }
    tally.sent += sent;
    ::close(fd);
}

void FloodClient(int port, FloodKind kind, const std::string& head, FloodClock::time_point until, Tally& tally) {
    const std::string& filler = FillerOf(kind);
    while (FloodClock::now() < until) {
        const int fd = ConnectBefore(port, until);
        if (fd < 0) {
            if (FloodClock::now() >= until) break;
            ++tally.unreachable;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        ++tally.connections;
        FloodOnce(fd, head, filler, until, tally);
    }
}

// ---- the floor: accept and discard -------------------------------------------------------------

class DiscardLoop {
public:
    DiscardLoop() {
        _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        ::listen(_listener, 128);
        socklen_t length = sizeof address;
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Run(); });
    }
    ~DiscardLoop() {
        _stop = true;
        _thread.join();
        ::close(_listener);
    }
    int port() const { return _port; }

private:
    void Run() {
        std::vector<pollfd> fds{{_listener, POLLIN, 0}};
        static char sink[64u << 10];
        while (!_stop.load()) {
            if (::poll(fds.data(), fds.size(), 50) <= 0) continue;
            for (size_t i = fds.size(); i-- > 1;) {
                if (!(fds[i].revents & (POLLIN | POLLERR | POLLHUP))) continue;
                const ssize_t n = ::recv(fds[i].fd, sink, sizeof sink, MSG_DONTWAIT);
                if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
                    ::close(fds[i].fd);
                    fds.erase(fds.begin() + static_cast<std::ptrdiff_t>(i));
                }
            }
            if (fds[0].revents & POLLIN) {
                for (int fd; (fd = ::accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;)
                    fds.push_back({fd, POLLIN, 0});
            }
        }
        for (size_t i = 1; i < fds.size(); ++i) ::close(fds[i].fd);
    }

    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

// ---- the servers -------------------------------------------------------------------------------

struct Target {
    const char* name;
    const char* method;
    const char* path;
    // Starts the target; what it gives back keeps it running until dropped. Sets the port.
    std::function<std::shared_ptr<void>(const std::filesystem::path& folder, int& port)> start;
};

// Where the servers keep their files; removed when the program ends.
struct ScratchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("quorvex-server-flood-" + std::to_string(::getpid()));
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
} scratch;

const std::vector<Target>& Targets() {
    static const std::vector<Target> targets = {
        {"Floor", "POST", "/",
         [](const std::filesystem::path&, int& port) {
             auto loop = std::make_shared<DiscardLoop>();
             port = loop->port();
             return std::shared_ptr<void>(loop);
         }},
        {"RemoteConfig", "POST", "/fetch",
         [](const std::filesystem::path& folder, int& port) {
             std::filesystem::create_directories(folder / "documents");
             auto server = std::make_shared<platform::RemoteConfigServer>(folder / "documents");
             port = server->server().port();
             return std::shared_ptr<void>(server);
         }},
        {"CloudDatabase", "PUT", "/db/leaderboard/players/p1.json",
         [](const std::filesystem::path&, int& port) {
             auto server = std::make_shared<platform::CloudDatabaseServer>();
             port = server->server().port();
             return std::shared_ptr<void>(server);
         }},
        {"CloudStorage", "PUT", "/o/profiles%2Fp1",
         [](const std::filesystem::path& folder, int& port) {
             auto server = std::make_shared<platform::CloudStorageServer>(folder / "bucket");
             port = server->server().port();
             return std::shared_ptr<void>(server);
         }},
        {"IngestionSink", "POST", "/track/?ip=1",
         [](const std::filesystem::path& folder, int& port) {
             auto sink = std::make_shared<platform::IngestionSink>(folder / "ingested.jsonl");
             port = sink->server().port();
             return std::shared_ptr<void>(sink);
         }},
    };
    return targets;
}

struct Measured {
    double peakGrowthMiB = 0;
    double afterGrowthMiB = 0;
    double sentMiBPerSecond = 0;
};

// The floor's figures per flood, for the servers' cases to set theirs beside.
std::map<std::string, Measured>& FloorFigures() {
    static std::map<std::string, Measured> figures;
    return figures;
}

Measured RunFlood(const Target& target, const FloodCase& flood, Tally& tally) {
    const auto folder = scratch.path / (std::string(target.name) + "-" + flood.name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    int port = 0;
    auto running = target.start(folder, port);
    const std::string head = HeadOf(flood.kind, flood.method ? flood.method : target.method, target.path);
    FillerOf(flood.kind);

    // What the cases before left free in the allocator goes back first, so it is not counted.
    ::malloc_trim(0);
    const bool peakReset = ResetPeak();
    const int64_t beforeKiB = StatusKiB("VmRSS");
    RssSampler sampler;
    const auto began = FloodClock::now();
    const auto until = began + kFloodTime;
    {
        std::vector<std::thread> clients;
        for (int i = 0; i < flood.clients; ++i) {
            clients.emplace_back([&] { FloodClient(port, flood.kind, head, until, tally); });
        }
        for (auto& client : clients) client.join();
    }
    const double seconds = std::chrono::duration<double>(FloodClock::now() - began).count();
    // What the server still holds once its connections have wound down.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    const int64_t afterKiB = StatusKiB("VmRSS");
    const int64_t sampledKiB = sampler.Stop();
    const int64_t peakKiB = peakReset ? std::max(StatusKiB("VmHWM"), sampledKiB) : sampledKiB;
    running.reset();

    Measured measured;
    measured.peakGrowthMiB = static_cast<double>(peakKiB - beforeKiB) / 1024.0;
    measured.afterGrowthMiB = static_cast<double>(afterKiB - beforeKiB) / 1024.0;
    measured.sentMiBPerSecond = static_cast<double>(tally.sent.load()) / (1024.0 * 1024.0) / seconds;
    return measured;
}

void ServerFlood(benchmark::State& state, const Target& target, const FloodCase& flood) {
    platform::Log::SetStandardErrorEnabled(false);
    Tally tally;
    Measured measured;
    for (auto _ : state) {
        measured = RunFlood(target, flood, tally);
    }
    const bool isFloor = std::string_view(target.name) == "Floor";
    if (isFloor) {
        FloorFigures()[flood.name] = measured;
    } else if (!FloorFigures().count(flood.name)) {
        Tally floorTally;
        FloorFigures()[flood.name] = RunFlood(Targets().front(), flood, floorTally);
    }
    state.counters["peak_growth_MiB"] = measured.peakGrowthMiB;
    state.counters["after_growth_MiB"] = measured.afterGrowthMiB;
    state.counters["sent_MiB_per_s"] = measured.sentMiBPerSecond;
    state.counters["connections"] = static_cast<double>(tally.connections.load());
    for (auto& [status, count] : tally.byStatus)
        state.counters["a" + std::to_string(status)] = static_cast<double>(count.load());
    state.counters["a_other"] = static_cast<double>(tally.otherStatus.load());
    state.counters["closed"] = static_cast<double>(tally.closed.load());
    state.counters["open_at_end"] = static_cast<double>(tally.open.load());
    state.counters["unreachable"] = static_cast<double>(tally.unreachable.load());
    if (!isFloor) {
        const Measured& floor = FloorFigures()[flood.name];
        state.counters["vs_floor_peak_MiB"] = measured.peakGrowthMiB - floor.peakGrowthMiB;
        state.counters["vs_floor_rate"] =
            floor.sentMiBPerSecond > 0 ? measured.sentMiBPerSecond / floor.sentMiBPerSecond : 0;
        if (measured.peakGrowthMiB >= 100.0) state.SkipWithError("the server grew past 100 MiB under the flood");
    }
}

const bool registered = [] {
    for (const Target& target : Targets()) {
        for (const FloodCase& flood : kFloodCases) {
            benchmark::RegisterBenchmark(
                ("ServerFlood/" + std::string(target.name) + "/" + flood.name).c_str(),
                [&target, &flood](benchmark::State& state) { ServerFlood(state, target, flood); })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
    return true;
}();

}  // namespace server_flood_bench
