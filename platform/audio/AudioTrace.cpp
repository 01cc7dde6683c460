/*
 * Collects audio events in one process-wide list while at least one Recording is alive. A counter
 * tracks the live recordings: the first one clears the list, nested ones share it, and the last to
 * end frees it. Record drops events while the counter is zero.
 */
#include "platform/audio/AudioTrace.h"

#include "platform/compat/Format.h"
#include "platform/core/EnumNames.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

std::vector<AudioTrace::Entry>& Storage() {
    static std::vector<AudioTrace::Entry> entries;
    return entries;
}

int recordings = 0;

}  // namespace

constexpr auto kAudioTraceKindNames = MakeEnumNames<AudioTraceKind>({
    {AudioTraceKind::Play, "Play"}, {AudioTraceKind::Pause, "Pause"}, {AudioTraceKind::UnPause, "UnPause"},
    {AudioTraceKind::Stop, "Stop"}, {AudioTraceKind::End, "End"}, {AudioTraceKind::Volume, "Volume"}
});

// Usable as a C string because the names and the fallback are terminated literals.
const char* AudioTraceKindName(AudioTraceKind kind) { return kAudioTraceKindNames.NameOr(kind, "?").data(); }

std::string AudioTrace::Entry::ToString() const {
    // A Volume event of 0.5 in frame 12 from "Door" with clip "creak" gives "12 Volume Door creak
    // 0.5"; other kinds leave the value out.
    std::string text = std::to_string(frame) + " " + AudioTraceKindName(kind) + " " + source;
    if (!clip.empty()) {
        text += ' ';
        text += clip;
    }
    if (kind == AudioTraceKind::Volume) {
        text += ' ';
        text += ToInvariantString(value);
    }
    return text;
}

AudioTrace::Recording::Recording() {
    if (recordings++ == 0) Storage().clear();
}

AudioTrace::Recording::~Recording() {
    // Swapping with an empty vector also releases the memory, which clear() would keep.
    if (--recordings == 0) std::vector<Entry>().swap(Storage());
}

void AudioTrace::Record(AudioTraceKind kind, std::string source, std::string clip, float value) {
    if (recordings == 0) return;
    const auto* runtime = Runtime::TryCurrent();
    // Events recorded without a runtime get frame 0.
    Storage().push_back(Entry{kind, std::move(source), std::move(clip), value, runtime ? runtime->frameCount() : 0});
}

// This is the live list, so later events and Clear change it under the caller; EntriesOf returns
// copies.
const std::vector<AudioTrace::Entry>& AudioTrace::Entries() { return Storage(); }

std::vector<AudioTrace::Entry> AudioTrace::EntriesOf(const std::string& source) {
    std::vector<Entry> found;
    for (const auto& e : Storage()) {
        if (e.source == source) found.push_back(e);
    }
    return found;
}

void AudioTrace::Clear() { Storage().clear(); }

}  // namespace platform
