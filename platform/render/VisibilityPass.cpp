/*
 * Keeps the list of enabled renderers and checks each one against the frame's camera views. Each
 * renderer stores its own slot index, so removal needs no search; it leaves a null that Compact
 * later squeezes out. Handlers may add or remove renderers during a pass, so slots must not move
 * until the pass ends.
 */
#include "platform/render/VisibilityPass.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/animation/AnimationStep.h"
#include "platform/runtime/Runtime.h"

namespace platform {

VisibilityPass::VisibilityPass() {
    _step = AnimationStep::Current().Add(AnimationStage::Visibility, [this] { Run(); });
}

VisibilityPass& VisibilityPass::Current() { return Runtime::Current().Module<VisibilityPass>(); }

void VisibilityPass::Add(Renderer* renderer) {
    renderer->_pass = weak_from_this();
    renderer->_passSlot = _renderers.size();
    _renderers.push_back(renderer);
}

void VisibilityPass::Remove(Renderer* renderer) {
    const size_t slot = renderer->_passSlot;
    // The identity check makes a repeated removal, or one with an outdated slot, do nothing.
    if (slot >= _renderers.size() || _renderers[slot] != renderer) return;
    _renderers[slot] = nullptr;
    ++_vacant;
    // Slots are kept while a pass reads them; otherwise the list closes up once it is half empty.
    if (!_running && _vacant * 2 > _renderers.size()) Compact();
}

void VisibilityPass::Compact() {
    size_t kept = 0;
    // Compacts in place and keeps the order. The write index never passes the read position: [A,
    // null, C] becomes [A, C], and C's slot changes from 2 to 1.
    for (Renderer* renderer : _renderers) {
        if (!renderer) continue;
        renderer->_passSlot = kept;
        _renderers[kept++] = renderer;
    }
    _renderers.resize(kept);
    _vacant = 0;
}

void VisibilityPass::Run() {
    Camera::GetAllCameras(_cameras);
    _views.clear();
    // Views are gathered before any handler runs, so every renderer in this pass is tested against
    // the same set.
    for (Camera* camera : _cameras) _views.push_back(camera->view());
    _running = true;
    // Renderers enabled by a visibility handler wait for the next frame.
    const size_t count = _renderers.size();
    // Walks by index because a handler that adds a renderer may reallocate the list.
    for (size_t i = 0; i < count; ++i) {
        Renderer* renderer = _renderers[i];
        if (!renderer) continue;
        // One renderer's exception is logged and the rest are still checked; _running is also sure
        // to be cleared.
        try {
            renderer->CheckVisibility(_views);
        } catch (...) {
            Log::LogException(std::current_exception());
        }
    }
    _running = false;
    // Closes gaps left during the pass, however few, without the half-empty threshold that Remove
    // applies.
    if (_vacant > 0) Compact();
}

}  // namespace platform
