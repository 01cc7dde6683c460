/*
 * Writes masked text, taking each mask from a shared table that is filled on first use and can be
 * redrawn after a reset.
 */
#include "DataSource/Serialization/BinaryWriterExtension.h"

#include "platform/compat/RandomFactory.h"

#include <array>
#include <atomic>
#include <mutex>

namespace quorvex {
namespace {

std::array<uint8_t, BinaryWriterExtension::RANDOM_NOISE_BUFFER_SIZE> noiseTable;
std::mutex noiseMutex;
std::atomic<bool> noiseFilled{false};
std::atomic<uint32_t> noiseIndex{0};

void FillNoise() {
    auto generator = platform::RandomFactory::NewDefault();
    // A mask of 0 would leave the text readable and 255 only flips it; 1-254 avoids both.
    for (auto& entry : noiseTable) entry = static_cast<uint8_t>(generator.Next(1, 255));
}

}  // namespace

uint8_t BinaryWriterExtension::GetRandomByte() {
    // The acquire load pairs with the release store below, so a thread that sees true also sees
    // the filled table, without taking the lock.
    if (!noiseFilled.load(std::memory_order_acquire)) {
        std::lock_guard lock(noiseMutex);
        // Checked again because another thread may have filled the table while this one waited for
        // the lock.
        if (!noiseFilled.load(std::memory_order_relaxed)) {
            FillNoise();
            noiseFilled.store(true, std::memory_order_release);
        }
    }
    // fetch_add returns the old value, hence the + 1. An old value of 127 gives 128 % 128 = 0, so
    // entry 0 comes last in a round.
    uint32_t index = (noiseIndex.fetch_add(1, std::memory_order_relaxed) + 1) % RANDOM_NOISE_BUFFER_SIZE;
    return noiseTable[index];
}

void BinaryWriterExtension::ResetNoise() {
    std::lock_guard lock(noiseMutex);
    noiseFilled.store(false, std::memory_order_release);
    noiseIndex.store(0, std::memory_order_relaxed);
}

void BinaryWriterExtension::WriteObfuscated(platform::BinaryWriter& writer, std::string_view text) {
    using platform::BinaryWriter;
    const uint8_t mask = GetRandomByte();
    // The claim must equal what is written below: "abc" takes 1 + 4 + 3 = 8 bytes.
    uint8_t* at = writer.Claim(1 + 4 + text.size());
    at = BinaryWriter::PutByte(at, mask);
    at = BinaryWriter::PutInt32(at, static_cast<int32_t>(text.size()));
    for (char c : text) *at++ = static_cast<uint8_t>(c) ^ mask;
}

}  // namespace quorvex
