#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/io/FileWriter.h"
#include "platform/messaging/IRequestHandler.h"

#include "DataSource/Remote/ICacheSystem.h"
#include "Messages/Game/Time.h"
#include "Profiling/ITimingService.h"

namespace platform {
class BinaryReader;
}

namespace quorvex {

// Keeps the DataX, LocX and SellX caches in the temporary-cache folder. The DataX and LocX files
// are binary and tied to the app version that wrote them; the SellX file is the campaign map as
// JSON. New files are written beside the old ones and renamed over them on the process's
// FileWriter thread, so a failed write keeps the previous cache and no call waits for the device;
// a failure is logged by the writer and raised by the next save of that cache. A cache file is at
// most MAX_FILE_BYTES, four times the largest configuration answer taken: a larger one is refused
// before it is written, and one found on the disk is set aside as damaged, unread. Main thread only.
class CacheSystem final : public ICacheSystem {
public:
    using TimeHandler = platform::IRequestHandler<GetTimeRequest, GetTimeResponse>;
    static constexpr size_t MAX_FILE_BYTES = 16u << 20;

    CacheSystem(std::shared_ptr<TimeHandler> timeHandler, std::shared_ptr<ITimingService> timingService,
                std::filesystem::path cacheFolder);

    void InitializeCache(const std::string& currentVersion) override;
    const std::optional<DataXCacheInfo>& GetDataXCacheInfo() const override { return _dataXCacheInfo; }
    void CacheDataX(const DataXCacheInfo& info) override;
    void ClearCachedDataX() override;
    const std::optional<SellXCacheInfo>& GetSellXCacheInfo() const override { return _sellXCacheInfo; }
    void CacheSellX(const SellXCampaigns& campaigns) override;
    void ClearCachedSellX() override;
    const std::optional<LocXCacheInfo>& GetLocXCacheInfo() const override { return _locXCacheInfo; }
    void CacheLocX(const LocXCacheInfo& info) override;
    void ClearCachedLocX() override;

    std::filesystem::path DataXPath() const;
    std::filesystem::path LocXPath() const;
    std::filesystem::path SellXPath() const;

    // The file formats. The readers raise on any malformed content: a text whose length prefix
    // passes the bytes that remain, or a row count that the remaining bytes cannot hold.
    static std::vector<uint8_t> EncodeDataX(const DataXCacheInfo& info);
    static DataXCacheInfo DecodeDataX(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> EncodeLocX(const LocXCacheInfo& info);
    static LocXCacheInfo DecodeLocX(std::span<const uint8_t> bytes);
    static std::string EncodeSellX(const SellXCampaigns& campaigns);
    static SellXCacheInfo DecodeSellX(std::string_view text);

private:
    std::optional<DataXCacheInfo> LoadDataX(const std::string& currentVersion);
    std::optional<LocXCacheInfo> LoadLocX(const std::string& currentVersion);
    std::optional<SellXCacheInfo> LoadSellX();
    static DataXCacheInfo ReadDataXBody(platform::BinaryReader& reader, std::string version);
    static LocXCacheInfo ReadLocXBody(platform::BinaryReader& reader, std::string version);
    static SellXCacheInfo MakeSellXCacheInfo(const SellXCampaigns& campaigns);
    void RemoveFile(const std::filesystem::path& path);
    // Queues the write beside the file and the rename over it; raises the failure of the write
    // before it.
    void ReplaceFile(const std::filesystem::path& path, std::vector<uint8_t> bytes);
    // Waits for what this process still has to write to the file.
    void Settle(const std::filesystem::path& path);

    std::shared_ptr<TimeHandler> _timeHandler;
    std::shared_ptr<ITimingService> _timingService;
    std::filesystem::path _cacheFolder;
    platform::FileWriter& _writer = platform::FileWriter::Shared();
    std::optional<DataXCacheInfo> _dataXCacheInfo;
    std::optional<SellXCacheInfo> _sellXCacheInfo;
    std::optional<LocXCacheInfo> _locXCacheInfo;
};

}  // namespace quorvex
