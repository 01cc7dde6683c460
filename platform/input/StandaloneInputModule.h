#pragma once

#include "platform/input/BaseInputModule.h"
#include "platform/input/PointerDispatcher.h"

namespace platform {

// The event system's module for touch, mouse and keys: it dispatches the primary pointer.
class StandaloneInputModule : public BaseInputModule {
public:
    StandaloneInputModule() = default;
    StandaloneInputModule(const StandaloneInputModule& other) : BaseInputModule(other) {}

    void Process(EventSystem& eventSystem) override { _dispatcher.Process(eventSystem); }
    const PointerEventData& pointer() const { return _dispatcher.pointer(); }

private:
    PointerDispatcher _dispatcher;

public:
    static void DescribeFields(Fields<StandaloneInputModule>& fields);
};

}  // namespace platform
