#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class AudioTraceKind : uint8_t { Play, Pause, UnPause, Stop, End, Volume };

const char* AudioTraceKindName(AudioTraceKind kind);

// Every play, pause, stop, natural end and volume change of every source while a Recording is
// alive, for tests to read; otherwise nothing is kept. Main thread only.
class AudioTrace {
public:
    // Records from an empty trace until it ends, which drops the trace.
    class Recording {
    public:
        Recording();
        ~Recording();
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;
    };

    struct Entry {
        AudioTraceKind kind;
        std::string source;
        std::string clip;
        float value = 0.0f;  // the new volume, or the source's time when the entry was made
        int32_t frame = 0;
        std::string ToString() const;
    };

    static void Record(AudioTraceKind kind, std::string source, std::string clip, float value);
    static const std::vector<Entry>& Entries();
    static std::vector<Entry> EntriesOf(const std::string& source);
    static void Clear();
};

}  // namespace platform
