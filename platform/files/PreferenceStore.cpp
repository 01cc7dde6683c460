#include "platform/files/PreferenceStore.h"

#include <limits>
#include <string>

#include "platform/Exceptions.h"
#include "platform/assets/ContentJson.h"
#include "platform/files/Directory.h"
#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "platform/io/StoredFile.h"
#include "platform/log/Log.h"
#include "platform/log/LogText.h"
#include "platform/runtime/RequireMainThread.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

// Well-formed UTF-8 as the JSON writer demands it: no overlong forms, surrogates or code points
// above U+10FFFF.
bool IsUtf8(std::string_view text) {
    size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || lead > 0xF4 || text.size() - at < length) return false;
        char32_t point = lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[at + k]);
            if ((next & 0xC0) != 0x80) return false;
            point = (point << 6) | (next & 0x3F);
        }
        if (point < least[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
        at += length;
    }
    return true;
}

// A key that is not UTF-8 would make every later write of the file fail.
void RequireUtf8Key(std::string_view key) {
    if (!IsUtf8(key)) throw ArgumentException("The preference key is not valid UTF-8 text.", "key");
}

}  // namespace

PreferenceStore::PreferenceStore() {
    auto& runtime = Runtime::Current();
    _subscriptions.push_back(runtime.pauseChanged.Subscribe([this](bool paused) {
        if (paused) SaveQuietly();
    }));
    _subscriptions.push_back(runtime.quitting.Subscribe([this] { SaveQuietly(); }));
    // Quit callbacks and the teardown that follows them may still write: flush after those too.
    _subscriptions.push_back(runtime.AddDestructionHook([this] {
        if (Runtime::Current().IsQuitRequested()) SaveQuietly();
        return false;
    }));
    Load();
}

PreferenceStore& PreferenceStore::Current() {
    RequireMainThread("The preference store");
    return Runtime::Current().Module<PreferenceStore>();
}

std::filesystem::path PreferenceStore::filePath() const {
    const auto& folder = Runtime::Current().persistentDataFolder();
    return folder.empty() ? std::filesystem::path() : folder / fileName;
}

void PreferenceStore::Load() {
    auto path = filePath();
    if (path.empty()) return;
    // An earlier runtime's last write may still be on its way.
    FileWriter::Shared().Wait(path);
    if (!File::EntryExists(path)) return;
    try {
        auto document = ContentJson::Parse(File::ReadAllText(path, maxFileBytes), path.string(), maxFileBytes);
        if (!document.is_object()) throw InvalidDataException(path.string() + ": expected a JSON object");
        std::string dropped;
        for (auto it = document.begin(); it != document.end();) {
            if (it->is_string() || it->is_number_integer()) {
                ++it;
                continue;
            }
            dropped += (dropped.empty() ? "" : ", ") + LogText::Quote(it.key());
            it = document.erase(it);
        }
        if (!dropped.empty()) {
            Log::Warning(path.string() + ": dropped the values that are neither text nor a whole number: " + dropped);
        }
        _values = std::move(document);
    } catch (const Exception& e) {
        Log::Error("The preference file cannot be read and starts empty: " + LogText::Quote(e.Message()));
        KeepAside(path);
    }
}

// Kept rather than overwritten by the next write, and never in the place of an earlier copy; only
// the newest few stay.
void PreferenceStore::KeepAside(const std::filesystem::path& path) { StoredFile::SetAside(path); }

bool PreferenceStore::HasKey(std::string_view key) const { return _values.contains(key); }

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = _values.find(key);
    return it != _values.end() && it->is_string() ? it->get<std::string>() : std::string(defaultValue);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    RequireUtf8Key(key);
    if (!IsUtf8(value)) {
        throw ArgumentException("The value of the preference \"" + std::string(key) + "\" is not valid UTF-8 text.",
                                "value");
    }
    _values[std::string(key)] = std::string(value);
    _dirty = true;
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end() || !it->is_number_integer()) return defaultValue;
    // Above the signed range a number is held unsigned and would wrap when read as signed.
    if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        return defaultValue;
    }
    auto value = it->get<int64_t>();
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return defaultValue;
    return static_cast<int32_t>(value);
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) {
    RequireUtf8Key(key);
    _values[std::string(key)] = value;
    _dirty = true;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) _dirty = true;
}

void PreferenceStore::DeleteAll() {
    if (!_values.empty()) _dirty = true;
    _values = nlohmann::ordered_json::object();
}

std::exception_ptr PreferenceStore::Queue() {
    auto path = filePath();
    if (path.empty()) return nullptr;
    auto& writer = FileWriter::Shared();
    // Taken first: what is answered is an earlier write's failure, never this one's.
    auto failure = writer.TakeFailure(path);
    if (!_dirty && !failure) return nullptr;
    Directory::CreateDirectory(path.parent_path());
    auto temporary = path;
    temporary += ".tmp";
    const std::string text = _values.dump();
    writer.Write(path, temporary, std::vector<uint8_t>(text.begin(), text.end()));
    _dirty = false;
    return failure;
}

void PreferenceStore::Save() {
    if (auto failure = Queue()) std::rethrow_exception(failure);
}

void PreferenceStore::SaveQuietly() {
    try {
        // The writer has logged an earlier failure already, and this write tries again.
        Queue();
    } catch (...) {
        // Not a fatal failure of any kind: the values stay in memory and the next flush tries again.
        Log::Warning("The preferences could not be written: " + ToException(std::current_exception())->Message());
    }
}

}  // namespace platform
