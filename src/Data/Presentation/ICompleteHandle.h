#pragma once

namespace quorvex {

// Finishes a begun wallet transaction once its presentation is done.
class ICompleteHandle {
public:
    virtual ~ICompleteHandle() = default;

    virtual void Complete() = 0;
};

}  // namespace quorvex
