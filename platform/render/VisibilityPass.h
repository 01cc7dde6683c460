#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/render/Camera.h"

namespace platform {

class Renderer;

// The visibility check of one runtime, last in the Animation step: one pass a frame over the
// enabled renderers, in the order they were enabled, against the views of the enabled cameras
// taken once at its start. A renderer enabled during the pass is first checked the next frame;
// one disabled during it is skipped.
class VisibilityPass : public std::enable_shared_from_this<VisibilityPass> {
public:
    VisibilityPass();
    VisibilityPass(const VisibilityPass&) = delete;
    VisibilityPass& operator=(const VisibilityPass&) = delete;

    static VisibilityPass& Current();

    // The enabled renderers, in the order they were enabled; a slot left during a pass reads null.
    const std::vector<Renderer*>& renderers() const { return _renderers; }

    // Checks every listed renderer now; the Animation step calls it once a frame.
    void Run();

private:
    friend class Renderer;

    void Add(Renderer* renderer);
    void Remove(Renderer* renderer);
    void Compact();

    std::vector<Renderer*> _renderers;
    size_t _vacant = 0;
    bool _running = false;
    std::vector<Camera*> _cameras;
    std::vector<Camera::View> _views;
    Subscription _step;
};

}  // namespace platform
