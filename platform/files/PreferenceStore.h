#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Subscription.h"

namespace platform {

// The device's key-value store of the runtime. It is held in memory and kept in one JSON file,
// "preferences.json" in the persistent-data folder, which it reads when first used. It is written
// on Save, when the app is paused and when it quits, through a temporary file and a rename, so
// the file is always whole; a crash loses only what was set since the last write. The file is
// written on the process's FileWriter thread, so no call waits for the device. Text and
// whole-number values are kept apart: reading a key as the other kind gives the default. A file
// that cannot be read, or is larger than maxFileBytes, is kept aside as
// "preferences.json.unreadable" (".2", ".3"… after it; the newest three stay, as StoredFile keeps
// them); in a readable file, values of any other kind are dropped and the rest kept.
class PreferenceStore {
public:
    static constexpr const char* fileName = "preferences.json";
    static constexpr size_t maxFileBytes = 8u << 20;

    PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    static PreferenceStore& Current();

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    // Keys and values are UTF-8 text: anything else is refused with ArgumentException and nothing
    // is stored.
    void SetString(std::string_view key, std::string_view value);
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    void SetInt(std::string_view key, int32_t value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Hands the file to the writer when anything changed since the last write, or when the last
    // write failed. That failure is raised here (IOException, "Disk Full…" for a full disk): a
    // write's own failure is known only after it, and is logged by the writer as a warning. A
    // failed write leaves no temporary file and the values stay in memory; the flushes on pause
    // and quit do not raise.
    void Save();

    std::filesystem::path filePath() const;

private:
    void Load();
    static void KeepAside(const std::filesystem::path& path);
    void SaveQuietly();
    // Queues the write when needed and answers the failure of the write before it, if any.
    std::exception_ptr Queue();

    nlohmann::ordered_json _values = nlohmann::ordered_json::object();
    bool _dirty = false;
    std::vector<Subscription> _subscriptions;
};

}  // namespace platform
