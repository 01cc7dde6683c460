/*
 * Models an off-screen target as a name, a size, a created flag and two counters. No pixel storage
 * is held, so creating or discarding changes just this record.
 */
#pragma once

#include <string>

#include "platform/scene/Object.h"

namespace platform {

// An off-screen target. Headless it only records what is done to it.
class RenderTexture : public Object {
public:
    static constexpr ObjectKind StaticKind = ObjectKind::RenderTexture;

    RenderTexture() = default;
    RenderTexture(std::string name, int width, int height) : name(std::move(name)), width(width), height(height) {}
    ObjectKind kind() const override { return ObjectKind::RenderTexture; }
    ~RenderTexture() override;

    std::string name;
    int width = 256;
    int height = 256;

    void Create() { _created = true; }
    bool IsCreated() const { return _created; }
    void DiscardContents() { ++_discardCount; }
    // Counts each call whether or not the texture was created: two calls in a row add 2.
    void Release() {
        _created = false;
        ++_releaseCount;
    }
    int discardCount() const { return _discardCount; }
    int releaseCount() const { return _releaseCount; }

private:
    bool _created = false;
    int _discardCount = 0;
    int _releaseCount = 0;
};

}  // namespace platform
