/*
 * Announces whether tracking is allowed; it reads as not allowed until set.
 */
#pragma once

namespace quorvex {

struct TrackingStatusUpdatedMessage {
    bool trackingAllowed = false;
};

}  // namespace quorvex
