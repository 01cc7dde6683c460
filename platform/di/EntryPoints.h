#pragma once

namespace platform {

// Interfaces a registered class may implement to be driven by its scope. The scope creates such
// classes when it is built, whether or not anything resolves them.
class IScopeInitialize {
public:
    virtual ~IScopeInitialize() = default;
    // At once, when the scope is built.
    virtual void Initialize() = 0;
};

class IScopeStart {
public:
    virtual ~IScopeStart() = default;
    // At the first Update of a later frame, before the ticks.
    virtual void Start() = 0;
};

class IFrameTick {
public:
    virtual ~IFrameTick() = default;
    // Every Update from the frame after the build until the scope is disposed.
    virtual void Tick() = 0;
};

class ILateFrameTick {
public:
    virtual ~ILateFrameTick() = default;
    virtual void LateTick() = 0;
};

// Disposed by the scope that created it: singletons in reverse creation order.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace platform
