/*
 * Runs the frame's per-player work from one runtime hook, in the order of the AnimationStage
 * values. Add puts an entry at the end of its stage, and the returned subscription marks it dead;
 * Run later skips and erases dead entries.
 */
#include "platform/render/animation/AnimationStep.h"

#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace platform {

AnimationStep::AnimationStep() {
    _hook = Runtime::Current().AddFrameHook(FrameHook::Animation, [this] { Run(); });
}

AnimationStep& AnimationStep::Current() { return Runtime::Current().Module<AnimationStep>(); }

Subscription AnimationStep::Add(AnimationStage stage, std::function<void()> work) {
    auto entry = std::make_shared<Entry>();
    entry->work = std::move(work);
    _stages[static_cast<size_t>(stage)].push_back(entry);
    std::weak_ptr<Entry> weak = entry;
    // Holds the entry weakly, so disposing after the step is gone does nothing. It only clears a
    // flag, because erasing here could shift the list under Run or destroy the function being run.
    return Subscription([weak] {
        if (auto e = weak.lock()) e->alive = false;
    });
}

void AnimationStep::Run() {
    for (auto& stage : _stages) {
        // Work added to this stage during the loop waits for the next frame, but work added to a
        // later stage still runs in this one.
        const size_t count = stage.size();
        bool sawDead = false;
        for (size_t i = 0; i < count; ++i) {
            // Entries leave the list only below, so a plain pointer stays good while work adds more.
            Entry* entry = stage[i].get();
            if (!entry->alive) {
                sawDead = true;
                continue;
            }
            try {
                entry->work();
            } catch (...) {
                Log::LogException(std::current_exception());
            }
        }
        if (sawDead) std::erase_if(stage, [](const auto& e) { return !e->alive; });
    }
}

}  // namespace platform
