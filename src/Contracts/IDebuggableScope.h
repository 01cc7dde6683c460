#pragma once

namespace quorvex {

// A child scope that adds its developer options to the panel once it is built and its first
// services run, so the app states can ask for that without knowing the scope's class.
class IDebuggableScope {
public:
    virtual ~IDebuggableScope() = default;
    virtual void InitDebugger() = 0;
};

}  // namespace quorvex
