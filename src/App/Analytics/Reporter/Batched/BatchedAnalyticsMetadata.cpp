/*
 * Builds the metadata object that goes with each analytics record. The constructor fixes the
 * session id and start second, and Make joins them with a fresh event id and the counter of the
 * series it was handed, so events and profile records are numbered apart.
 */
#include "App/Analytics/Reporter/Batched/BatchedAnalyticsMetadata.h"

#include <functional>

#include "platform/compat/Culture.h"
#include "platform/compat/Guid.h"
#include "platform/compat/NumberFormat.h"

#include "App/Analytics/Reporter/Batched/BatchedAnalyticsConstants.h"
#include "Utils/DateTimeExtension.h"

namespace quorvex {

namespace {

// Hashes a new GUID into the seed, so sessions started at the same moment still draw different
// ids.
int32_t SeedFromFreshGuid() {
    const std::string text = platform::Guid::NewGuid().ToString("N");
    return static_cast<int32_t>(std::hash<std::string>{}(text));
}

}  // namespace

// Whole seconds are kept: 1700000000999 milliseconds become 1700000000. The session id is drawn in
// the body, once the generator has been seeded.
BatchedAnalyticsMetadata::BatchedAnalyticsMetadata(const platform::DateTime& sessionStartUtc)
    : _random(SeedFromFreshGuid()),
      _sessionStartEpoch(static_cast<int32_t>(DateTimeExtension::AsMillisecondsFromEpoch(sessionStartUtc) / 1000)) {
    _sessionID = RandomHex();
}

std::string BatchedAnalyticsMetadata::RandomHex() {
    // [0, 2147483646], in lower-case hexadecimal without leading zeros.
    return platform::NumberFormat::Format(static_cast<int64_t>(_random.Next(0, 2147483647)), "x", platform::Culture::Invariant(), 32);
}

AnalyticsValue::Ptr BatchedAnalyticsMetadata::Make(int32_t& counter) {
    auto metadata = AnalyticsValue::Object();
    metadata->Set(BatchedAnalyticsConstants::KEY_MP_EVENT_ID, AnalyticsValue::Of(RandomHex()));
    metadata->Set(BatchedAnalyticsConstants::KEY_MP_SESSION_ID, AnalyticsValue::Of(_sessionID));
    metadata->Set(BatchedAnalyticsConstants::KEY_MP_SESSION_SEQ_ID, AnalyticsValue::Of(counter));
    metadata->Set(BatchedAnalyticsConstants::KEY_MP_SESSION_START_SEC, AnalyticsValue::Of(_sessionStartEpoch));
    // Raised after use, so the first record of a series has number 0.
    ++counter;
    return metadata;
}

}  // namespace quorvex
