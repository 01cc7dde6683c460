// The preference file may be cut off, edited by hand or left by an older build: any bytes must
// either load every readable key or start empty with the file kept aside, and what loaded must
// write and read back to the same values.
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/files/PreferenceStore.h"
#include "platform/io/FileWriter.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

#include "ScratchFolder.h"

namespace fs = std::filesystem;

namespace {


std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The keys and values the store should keep from the file, when it reads at all: a JSON object
// whose members that are neither text nor a whole number are dropped, the rest kept.
bool Expected(const uint8_t* data, size_t size, nlohmann::ordered_json& document, std::vector<std::string>& dropped) {
    try {
        document = nlohmann::ordered_json::parse(data, data + size);
    } catch (const nlohmann::ordered_json::exception&) {
        return false;
    }
    if (!document.is_object()) return false;
    for (auto it = document.begin(); it != document.end();) {
        if (it->is_string() || it->is_number_integer()) {
            ++it;
        } else {
            dropped.push_back(it.key());
            it = document.erase(it);
        }
    }
    return true;
}

bool IsInt32(const nlohmann::ordered_json& value) {
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= INT32_MAX;
    const auto number = value.get<int64_t>();
    return number >= INT32_MIN && number <= INT32_MAX;
}

void CheckHolds(const platform::PreferenceStore& store, const nlohmann::ordered_json& document,
                const std::vector<std::string>& dropped) {
    for (const auto& key : dropped) {
        if (!document.contains(key) && store.HasKey(key)) __builtin_trap();
    }
    for (const auto& [key, value] : document.items()) {
        if (!store.HasKey(key)) __builtin_trap();
        if (value.is_string()) {
            if (store.GetString(key, "\x01") != value.get<std::string>() || store.GetInt(key, 7) != 7) __builtin_trap();
            continue;
        }
        if (store.GetString(key, "\x01") != "\x01") __builtin_trap();
        const int32_t expected = IsInt32(value) ? static_cast<int32_t>(value.get<int64_t>()) : 7;
        if (store.GetInt(key, 7) != expected) __builtin_trap();
    }
}

// Sets one member to the value it has, so the next Save writes the file without changing a value.
void Touch(platform::PreferenceStore& store, const nlohmann::ordered_json& document) {
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            store.SetString(key, value.get<std::string>());
            return;
        }
        if (IsInt32(value)) {
            store.SetInt(key, static_cast<int32_t>(value.get<int64_t>()));
            return;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        platform::Log::SetStandardErrorEnabled(false);
        return true;
    }();
    (void)quiet;
    const ScratchFolder scratch("preferences");
    const fs::path file = scratch.folder / platform::PreferenceStore::fileName;
    const fs::path aside = file.string() + ".unreadable";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    platform::RuntimeOptions options;
    options.persistentDataFolder = scratch.folder;
    platform::Runtime runtime(std::move(options));

    nlohmann::ordered_json document;
    std::vector<std::string> dropped;
    const bool readable = Expected(data, size, document, dropped);
    {
        platform::PreferenceStore store;
        if (!readable) {
            // Kept aside untouched, and the store starts empty.
            if (fs::exists(file) || ReadFile(aside) != std::string(reinterpret_cast<const char*>(data), size)) __builtin_trap();
            store.SetInt("k", 1);
            // The store writes through the file writer's thread.
            store.Save();
            platform::FileWriter::Shared().Flush();
            if (ReadFile(file) != R"({"k":1})") __builtin_trap();
            return 0;
        }
        if (fs::exists(aside)) __builtin_trap();
        CheckHolds(store, document, dropped);
        Touch(store, document);
        store.Save();
        platform::FileWriter::Shared().Flush();
    }
    const std::string written = ReadFile(file);
    platform::PreferenceStore again;
    if (fs::exists(aside)) __builtin_trap();
    CheckHolds(again, document, dropped);
    Touch(again, document);
    again.Save();
    platform::FileWriter::Shared().Flush();
    if (ReadFile(file) != written) __builtin_trap();
    return 0;
}
