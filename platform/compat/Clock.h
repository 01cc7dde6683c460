#pragma once

#include <memory>

#include "platform/compat/IClock.h"

namespace platform {

// The process clock: the system clock unless replaced. Tests install a FakeClock with Override.
class Clock {
public:
    static std::shared_ptr<IClock> Current();
    // nullptr puts the system clock back.
    static void Set(std::shared_ptr<IClock> clock);

    // Installs a clock for one scope and restores the previous one.
    class Override {
    public:
        explicit Override(std::shared_ptr<IClock> clock);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        std::shared_ptr<IClock> _previous;
    };
};

}  // namespace platform
