/*
 * Stores three remote documents on disk and keeps the loaded records in memory. InitializeCache
 * fills the records by waiting for pending writes, reading each file and decoding it; a load that
 * fails leaves its record empty. Saves encode a document and hand the bytes to the shared file
 * writer, which works on another thread. DataX and LocX files open with the app version, so a load
 * can reject an outdated file before decoding the rest, while SellX is JSON without a version.
 */
#include "DataSource/Remote/Cache/CacheSystem.h"

#include <utility>

#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/io/BinaryReader.h"
#include "platform/io/BinaryWriter.h"
#include "platform/io/File.h"
#include "platform/io/StoredFile.h"
#include "platform/json/Json.h"
#include "platform/json/JsonBinder.h"
#include "platform/json/JsonRecordWriter.h"

#include "Constants/FileNames.h"
#include "Profiling/TimingSampleScope.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::File;
using platform::JsonValue;

namespace {

constexpr const char* CATEGORY = "Cache";
// A row is a key and eight language texts, each at least its one-byte length prefix.
constexpr size_t MIN_LOCX_ROW_BYTES = 9;

// The texts carry no language tag, so this order is part of the file format. Changing it here
// means changing ReadLanguage too, and files already written would load with languages swapped.
void WriteLanguage(platform::BinaryWriter& writer, const Language& language) {
    for (const std::string* text : {&language.English, &language.French, &language.German, &language.Italian,
                                    &language.Portuguese, &language.Romanian, &language.Spanish, &language.Indonesian}) {
        writer.WriteString(*text);
    }
}

// Mirrors WriteLanguage text by text; the position alone decides which language a text belongs to.
Language ReadLanguage(platform::BinaryReader& reader) {
    Language language;
    for (std::string* text : {&language.English, &language.French, &language.German, &language.Italian,
                              &language.Portuguese, &language.Romanian, &language.Spanish, &language.Indonesian}) {
        *text = reader.ReadString();
    }
    return language;
}

std::string Describe(const std::exception_ptr& error) { return platform::ToException(error)->ToString(); }

}  // namespace

// Reads nothing from disk: the three records stay empty until InitializeCache runs, apart from
// SellX, which a save also fills.
CacheSystem::CacheSystem(std::shared_ptr<TimeHandler> timeHandler, std::shared_ptr<ITimingService> timingService,
                         std::filesystem::path cacheFolder)
    : _timeHandler(std::move(timeHandler)), _timingService(std::move(timingService)), _cacheFolder(std::move(cacheFolder)) {}

std::filesystem::path CacheSystem::DataXPath() const { return _cacheFolder / FileNames::DATA_X_CACHE_FILENAME; }
std::filesystem::path CacheSystem::LocXPath() const { return _cacheFolder / FileNames::LOC_X_CACHE_FILENAME; }
std::filesystem::path CacheSystem::SellXPath() const { return _cacheFolder / FileNames::SELL_X_CACHE_FILENAME; }

// The loaders turn their own read failures into an empty result, so one damaged file does not keep
// the others from loading. SellX takes no version and therefore outlives an app update.
void CacheSystem::InitializeCache(const std::string& currentVersion) {
    _dataXCacheInfo = LoadDataX(currentVersion);
    _sellXCacheInfo = LoadSellX();
    _locXCacheInfo = LoadLocX(currentVersion);
}

// Hands over the same ".new" name that ReplaceFile uses, so that the writer knows both files of
// this cache. The suffix is appended to the full name: "a.bin" gives "a.bin.new".
void CacheSystem::RemoveFile(const std::filesystem::path& path) {
    std::filesystem::path aside = path;
    aside += ".new";
    _writer.Remove(path, aside);
}

void CacheSystem::ReplaceFile(const std::filesystem::path& path, std::vector<uint8_t> bytes) {
    std::filesystem::path aside = path;
    aside += ".new";
    // Checked before anything is queued, so an oversized cache leaves the existing file alone and
    // an earlier write's failure still waiting to be raised.
    if (bytes.size() > MAX_FILE_BYTES) {
        throw platform::IOException("The cache would be " + std::to_string(bytes.size()) + " bytes, more than " +
                                    std::to_string(MAX_FILE_BYTES) + ": '" + path.string() + "'.");
    }
    // The earlier failure is taken before the new write is queued, so the two cannot be confused.
    // It is rethrown only after queueing: the caller gets an exception, yet the new bytes are
    // still on their way to the file.
    auto failure = _writer.TakeFailure(path);
    _writer.Write(path, aside, std::move(bytes));
    if (failure) std::rethrow_exception(failure);
}

void CacheSystem::Settle(const std::filesystem::path& path) { _writer.Wait(path); }

std::vector<uint8_t> CacheSystem::EncodeDataX(const DataXCacheInfo& info) {
    // Sizes the buffer up front: the 15 extra bytes leave five for the length prefix of each of
    // the three texts. Texts of 5, 10 and 1000 bytes reserve 1030.
    platform::BinaryWriter writer(info.version.size() + info.name.size() + info.data.size() + 15);
    // The version has to come first, since LoadDataX reads it alone to decide whether the rest is
    // worth decoding.
    writer.WriteString(info.version);
    writer.WriteString(info.name);
    writer.WriteString(info.data);
    return writer.TakeBuffer();
}

// Expects a reader that already stands behind the version, which the caller has read and passes
// in.
DataXCacheInfo CacheSystem::ReadDataXBody(platform::BinaryReader& reader, std::string version) {
    DataXCacheInfo info;
    info.version = std::move(version);
    info.name = reader.ReadString();
    info.data = reader.ReadString();
    return info;
}

// Decodes without comparing versions; that check belongs to LoadDataX.
DataXCacheInfo CacheSystem::DecodeDataX(std::span<const uint8_t> bytes) {
    platform::BinaryReader reader(bytes);
    std::string version = reader.ReadString();
    return ReadDataXBody(reader, std::move(version));
}

std::vector<uint8_t> CacheSystem::EncodeLocX(const LocXCacheInfo& info) {
    platform::BinaryWriter writer;
    writer.WriteString(info.version);
    writer.WriteString(info.name);
    // The row count precedes the rows because nothing in the file marks where they end.
    writer.WriteInt32(static_cast<int32_t>(info.locXData.size()));
    // The map iterates in key order, so equal tables give equal bytes.
    for (const auto& [key, language] : info.locXData) {
        writer.WriteString(key);
        WriteLanguage(writer, language);
    }
    return writer.TakeBuffer();
}

LocXCacheInfo CacheSystem::ReadLocXBody(platform::BinaryReader& reader, std::string version) {
    std::string name = reader.ReadString();
    const int32_t count = reader.ReadInt32();
    // Refuses an impossible count before any row is read. With 90 bytes left, at most 90 / 9 = 10
    // rows fit, so a count of 11 raises here. Dividing the remainder, not multiplying the count,
    // keeps the comparison from overflowing.
    if (count > 0 && static_cast<size_t>(count) > reader.Remaining() / MIN_LOCX_ROW_BYTES) {
        throw platform::IOException("Unable to read beyond the end of the stream.");
    }
    std::map<std::string, Language> table;
    for (int32_t i = 0; i < count; ++i) {
        std::string key = reader.ReadString();
        Language language = ReadLanguage(reader);
        // A repeated key raises instead of silently keeping one of the two rows. The key is copied
        // into the table, not moved, because the message still needs it.
        if (!table.emplace(key, std::move(language)).second) {
            throw platform::ArgumentException("An item with the same key has already been added. Key: " + key);
        }
    }
    return LocXCacheInfo(std::move(version), std::move(name), std::move(table));
}

LocXCacheInfo CacheSystem::DecodeLocX(std::span<const uint8_t> bytes) {
    platform::BinaryReader reader(bytes);
    std::string version = reader.ReadString();
    return ReadLocXBody(reader, std::move(version));
}

std::string CacheSystem::EncodeSellX(const SellXCampaigns& campaigns) {
    JsonValue document = JsonValue::object();
    for (const auto& [name, campaign] : campaigns) {
        document[name] = campaign ? platform::JsonRecordWriter::ToJson(*campaign) : JsonValue(nullptr);
    }
    return platform::Json::Write(document);
}

// Builds both maps from the same loop, so they have the same names. The campaign objects are
// shared with the caller's map, not copied; a later change to one would show here while its stored
// hash stayed as it was.
SellXCacheInfo CacheSystem::MakeSellXCacheInfo(const SellXCampaigns& campaigns) {
    SellXCacheInfo info;
    info.campaigns.reserve(campaigns.size());
    info.campaignsHashes.reserve(campaigns.size());
    for (const auto& [name, campaign] : campaigns) {
        info.campaigns[name] = campaign;
        info.campaignsHashes[name] = campaign ? campaign->Hash : std::nullopt;
    }
    return info;
}

SellXCacheInfo CacheSystem::DecodeSellX(std::string_view text) {
    const JsonValue document = platform::Json::Parse(text);
    SellXCampaigns campaigns;
    // A JSON null counts as an empty cache, whereas any other value that is not an object raises.
    if (document.is_null()) return {};
    if (!document.is_object()) platform::JsonBinder::Fail("", "expected an object");
    for (const auto& [name, value] : document.items()) {
        // One bad campaign rejects the whole document, with its name in the error.
        if (value.is_null()) platform::JsonBinder::Fail(name, "null campaign");
        campaigns[name] = std::make_shared<SellX_Campaign>(platform::JsonBinder::Read<SellX_Campaign>(value));
    }
    return MakeSellXCacheInfo(campaigns);
}

// Gives the cached document if this app version wrote it. In every other case it clears the record
// and the file and gives nothing, so callers see no exception from a bad cache.
std::optional<DataXCacheInfo> CacheSystem::LoadDataX(const std::string& currentVersion) {
    TimingSampleScope sample(_timingService.get(), CATEGORY, "Load DataX");
    GameLogger::LogInformation("[CacheSystem] : Loading DataX Cache from disk.");
    try {
        // Writes run on another thread; without this wait the read could meet the file before a
        // queued save has replaced it.
        Settle(DataXPath());
        const std::vector<uint8_t> bytes = platform::StoredFile::ReadAllBytes(DataXPath(), MAX_FILE_BYTES);
        platform::BinaryReader reader(bytes);
        std::string version = reader.ReadString();
        // The match is exact: a file written by "1.4.0" is dropped by "1.4.1", even if its content
        // would still decode.
        if (version != currentVersion) {
            GameLogger::LogWarning("[CacheSystem] : DataX cache version mismatch. Clearing cache.");
            ClearCachedDataX();
            return std::nullopt;
        }
        return ReadDataXBody(reader, std::move(version));
    } catch (const std::exception&) {
        // A missing file ends up here, but so does an oversized or malformed one, despite the
        // wording of the message.
        GameLogger::LogWarning("[CacheSystem] : DataX cache not found.");
        ClearCachedDataX();
        return std::nullopt;
    }
}

// Follows the same steps as LoadDataX. The rows are decoded only after the version matches, and a
// single bad row, such as a duplicate key, discards the entire table.
std::optional<LocXCacheInfo> CacheSystem::LoadLocX(const std::string& currentVersion) {
    TimingSampleScope sample(_timingService.get(), CATEGORY, "Load LocX");
    GameLogger::LogInformation("[CacheSystem] : Loading LocX Cache from disk.");
    try {
        Settle(LocXPath());
        const std::vector<uint8_t> bytes = platform::StoredFile::ReadAllBytes(LocXPath(), MAX_FILE_BYTES);
        platform::BinaryReader reader(bytes);
        std::string version = reader.ReadString();
        if (version != currentVersion) {
            GameLogger::LogWarning("[CacheSystem] : LocX cache version mismatch. Clearing cache.");
            ClearCachedLocX();
            return std::nullopt;
        }
        return ReadLocXBody(reader, std::move(version));
    } catch (const std::exception&) {
        GameLogger::LogWarning("[CacheSystem] : LocX cache not found.");
        ClearCachedLocX();
        return std::nullopt;
    }
}

// Unlike the two other loaders, a failure here does not clear the cache: the file is left for the
// next save to replace.
std::optional<SellXCacheInfo> CacheSystem::LoadSellX() {
    TimingSampleScope sample(_timingService.get(), CATEGORY, "Load SellX");
    GameLogger::LogInformation("[CacheSystem] Loading SellX cache from disk");
    try {
        Settle(SellXPath());
        return DecodeSellX(platform::StoredFile::ReadAllText(SellXPath(), MAX_FILE_BYTES));
    } catch (...) {
        // Turns whatever was thrown into a platform exception, so that the log line can give a
        // type name and a message.
        const auto failure = platform::ToException(std::current_exception());
        GameLogger::LogInformation(platform::Format("[{0}] Could not load cached SellX: {1} - {2}", "CacheSystem",
                                                    failure->TypeName(), failure->Message()));
        return std::nullopt;
    }
}

// Changes only the file. GetDataXCacheInfo goes on answering the record that InitializeCache
// loaded.
void CacheSystem::CacheDataX(const DataXCacheInfo& info) {
    TimingSampleScope sample(_timingService.get(), CATEGORY, "Save DataX");
    try {
        ReplaceFile(DataXPath(), EncodeDataX(info));
    } catch (...) {
        // The failure may belong to the previous save of this file, as ReplaceFile raises it late;
        // in that case the present document has been queued all the same.
        throw platform::Exception("Failed to save DataX cache file. Ex : " + Describe(std::current_exception()));
    }
}

// Like CacheDataX, this leaves the record in memory as it was and can raise the previous save's
// failure.
void CacheSystem::CacheLocX(const LocXCacheInfo& info) {
    TimingSampleScope sample(_timingService.get(), CATEGORY, "Save LocX");
    try {
        ReplaceFile(LocXPath(), EncodeLocX(info));
    } catch (...) {
        throw platform::Exception("Failed to save LocX cache file. Ex : " + Describe(std::current_exception()));
    }
}

// Updates memory first and the file second, and reports problems through the log, not to the
// caller.
void CacheSystem::CacheSellX(const SellXCampaigns& campaigns) {
    TimingSampleScope sample(_timingService.get(), CATEGORY, "Save SellX");
    GameLogger::LogTrace(platform::Format("[{0}] Caching {1} SellX Campaigns.", "CacheSystem", static_cast<int32_t>(campaigns.size())));
    try {
        _sellXCacheInfo = MakeSellXCacheInfo(campaigns);
        // Encodes the record just stored, so the file and the memory describe the same campaigns.
        const std::string text = EncodeSellX(_sellXCacheInfo->campaigns);
        try {
            ReplaceFile(SellXPath(), std::vector<uint8_t>(text.begin(), text.end()));
        } catch (...) {
            // An earlier write's failure, which the writer logged: the record in memory is this
            // one, and this write tries the file again.
            GameLogger::LogWarning("[CacheSystem] An earlier SellX cache write failed: " + Describe(std::current_exception()));
        }
        GameLogger::LogInformation("[CacheSystem] Saved SellX to cache");
    } catch (...) {
        // Reached when building or encoding the record fails; resetting it keeps a partial result
        // from being served.
        _sellXCacheInfo.reset();
    }
}

// The record is gone at once, while the file is removed through the writer, which keeps the
// removal in step with saves of the same path. LoadDataX also calls this for files it rejects.
void CacheSystem::ClearCachedDataX() {
    TimingSampleScope sample(_timingService.get(), CATEGORY, "Clear DataX");
    _dataXCacheInfo.reset();
    RemoveFile(DataXPath());
}

void CacheSystem::ClearCachedLocX() {
    TimingSampleScope sample(_timingService.get(), CATEGORY, "Clear LocX");
    _locXCacheInfo.reset();
    RemoveFile(LocXPath());
}

// LoadSellX does not call this, so the SellX file goes only on an explicit request.
void CacheSystem::ClearCachedSellX() {
    TimingSampleScope sample(_timingService.get(), CATEGORY, "Clear SellX");
    _sellXCacheInfo.reset();
    RemoveFile(SellXPath());
}

}  // namespace quorvex
