#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/web/LoopbackServer.h"
#include "support/RealTimeSteps.h"

namespace testsupport {

// The ways a server can cost a client more than it should: far more bytes than the client's cap,
// declared up front or streamed without a length; a body that trickles in for longer than any
// deadline; no answer at all.
enum class Hostile { TooMuchDeclared, TooMuchStreamed, Trickle, Never };

inline const char* HostileName(Hostile kind) {
    switch (kind) {
        case Hostile::TooMuchDeclared: return "too much, declared";
        case Hostile::TooMuchStreamed: return "too much, streamed";
        case Hostile::Trickle: return "one byte at a time";
        case Hostile::Never: return "never answers";
    }
    return "?";
}

inline const std::vector<Hostile>& AllHostile() {
    static const std::vector<Hostile> kinds = {Hostile::TooMuchDeclared, Hostile::TooMuchStreamed, Hostile::Trickle,
                                               Hostile::Never};
    return kinds;
}

// The answer of that kind to a client that keeps at most capBytes; body is what a well-behaved
// server would start with (so that a cut-off text still looks like the real answer).
inline platform::LoopbackResponse HostileAnswer(Hostile kind, size_t capBytes, const std::string& body = "{\"value\": \"") {
    using namespace std::chrono_literals;
    const size_t tooMuch = capBytes * 64 + 4096;
    platform::LoopbackResponse answer = platform::LoopbackResponse::Of(200);
    answer.contentType = "application/json";
    switch (kind) {
        case Hostile::TooMuchDeclared: answer.body = body + std::string(tooMuch, 'x'); break;
        case Hostile::TooMuchStreamed:
            answer.chunks.push_back(body);
            for (size_t sent = 0; sent < tooMuch; sent += 1024) answer.chunks.emplace_back(1024, 'x');
            break;
        case Hostile::Trickle:
            answer.chunks.push_back(body);
            for (int i = 0; i < 600; ++i) answer.chunks.emplace_back(1, 'x');
            answer.chunkPause = 50ms;
            break;
        case Hostile::Never: answer.stall = 60s; break;
    }
    return answer;
}

// Steps the runtime until done, giving the wall-clock time it took.
inline std::chrono::milliseconds TimedStepUntil(platform::Runtime& runtime, const std::function<bool()>& done) {
    const auto start = std::chrono::steady_clock::now();
    StepUntil(runtime, done);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
}

}  // namespace testsupport
