#include "platform/files/PreferenceStore.h"

#include <limits>

#include "platform/Exceptions.h"
#include "platform/assets/ContentJson.h"
#include "platform/files/Directory.h"
#include "platform/io/File.h"
#include "platform/log/Log.h"
#include "platform/runtime/RequireMainThread.h"
#include "platform/runtime/Runtime.h"

namespace platform {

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
    if (path.empty() || !File::Exists(path)) return;
    try {
        auto document = ContentJson::Parse(File::ReadAllText(path), path.string());
        if (!document.is_object()) throw InvalidDataException(path.string() + ": expected a JSON object");
        for (const auto& [key, value] : document.items()) {
            if (!value.is_string() && !value.is_number_integer()) {
                throw InvalidDataException(path.string() + ": the value of \"" + key + "\" is neither text nor a whole number");
            }
        }
        _values = std::move(document);
    } catch (const Exception& e) {
        // Kept aside rather than overwritten by the next write.
        Log::Error("The preference file cannot be read and starts empty: " + e.Message());
        try {
            File::Move(path, path.string() + ".unreadable", true);
        } catch (const Exception& moveFailure) {
            Log::Error(moveFailure.Message());
        }
    }
}

bool PreferenceStore::HasKey(std::string_view key) const { return _values.contains(key); }

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = _values.find(key);
    return it != _values.end() && it->is_string() ? it->get<std::string>() : std::string(defaultValue);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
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

void PreferenceStore::Save() {
    if (!_dirty) return;
    auto path = filePath();
    if (path.empty()) return;
    Directory::CreateDirectory(path.parent_path());
    auto temporary = path;
    temporary += ".tmp";
    File::WriteAllText(temporary, _values.dump());
    File::Move(temporary, path, true);
    _dirty = false;
}

void PreferenceStore::SaveQuietly() {
    try {
        Save();
    } catch (const Exception& e) {
        // Not a fatal failure: the values stay in memory and the next flush tries again.
        Log::Error("The preferences could not be written: " + e.Message());
    }
}

}  // namespace platform
