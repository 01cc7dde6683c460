#pragma once

namespace quorvex {

// What a tooltip shows; a marker of the tooltip request records.
class ITooltipRequestData {
public:
    virtual ~ITooltipRequestData() = default;
};

}  // namespace quorvex
