#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quorvex {

// What this device last settled about the cloud copy under one social id: that its profile of
// lineage `userId` may replace the copy whose digest is `digest` (empty: the account had no copy).
// It is settled once the copy was read and found to be this lineage's, or the player kept this
// device's save over it, or this device uploaded it. Kept in a file of its own beside the profile,
// so a profile taken from the cloud never brings another device's record along.
struct CloudSaveRecord {
    static constexpr const char* FILE_NAME = "_cloudSaveRecord.json";
    // A record is a few hundred bytes; anything far larger is no record.
    static constexpr size_t MAX_FILE_BYTES = 16u << 10;
    // The custom metadata entry every upload carries: the digest of the uploaded bytes.
    static constexpr const char* DIGEST_METADATA_KEY = "save_digest";

    std::string socialId;
    std::string userId;
    std::string digest;

    bool Covers(const std::string& id, const std::string& lineage) const {
        return !socialId.empty() && socialId == id && !userId.empty() && userId == lineage;
    }

    std::vector<uint8_t> Encode() const;
    // None for bytes that are no record: a damaged record only costs one more download.
    static std::optional<CloudSaveRecord> Decode(std::span<const uint8_t> bytes);

    // The digest of a save image as uploads name it: FNV-1a over the bytes and their length.
    static std::string Digest(std::span<const uint8_t> bytes);
};

}  // namespace quorvex
