/*
 * Groups the pipeline's batching switches, which are off by default.
 */
#pragma once

namespace quorvex {

struct BatchingSettings {
    bool dynamicBatching = false;
    bool instancing = false;
    bool SRPBatching = false;
};

}  // namespace quorvex
