/*
 * Drives the frame loop: Step advances the clocks, runs hooks and waits phase by phase, then
 * renders, destroys and carries out a pending quit. Coroutines wait in two lists per phase, _due
 * for those ready at its next run and _waits for those tested at each run, and RunPhase merges the
 * two back into registration order. Hooks and waits added to a list while it runs are left for a
 * later pass over it. The constructor claims the single _current slot and binds the main thread;
 * Shutdown gives the slot back once modules, workers, waits and suspended frames are gone.
 */
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/Exceptions.h"
#include "platform/compat/Math.h"
#include "platform/log/Guarded.h"
#include "platform/runtime/MainThread.h"
#include "platform/runtime/TaskLayerHooks.h"
#include "platform/runtime/ThreadPool.h"

namespace platform {
namespace {

// Its null defaults are set before any dynamic initialisation, so hooks installed by another
// file's static initialiser are not overwritten. It outlives each runtime.
TaskLayerHooks taskLayer;

void SetTaskLayerShuttingDown(bool value) {
    if (taskLayer.setShuttingDown) taskLayer.setShuttingDown(value);
}

}  // namespace

void SetTaskLayerHooks(const TaskLayerHooks& hooks) { taskLayer = hooks; }

Runtime::Runtime(RuntimeOptions options) : _options(std::move(options)) {
    // Throwing here leaves _current with the running instance, because the destructor of a
    // half-built object does not run.
    if (_current) throw InvalidOperationException("A runtime already exists.");
    _current = this;
    MainThread::BindToCurrentThread();
    SetTaskLayerShuttingDown(false);
}

Runtime::~Runtime() { Shutdown(); }

void Runtime::ThrowNoRuntime() { throw InvalidOperationException("No runtime is running."); }

void Runtime::DestroyModules() {
    // A module's teardown may still reach for another one, even make it: take them one at a time.
    while (!_modules.empty()) {
        auto last = std::move(_modules.back());
        // Popped before its object dies, so a lookup during teardown cannot find the dying module;
        // asking for it again makes a new one, which a later turn destroys.
        _modules.pop_back();
        RunGuarded([&] { last.object.reset(); });
    }
}

// Modules go first, while _current is still set and the pool still takes jobs, so their
// destructors can use the runtime.
void Runtime::Shutdown() {
    DestroyModules();
    // Suspended work is destroyed, never resumed: its owners may already be gone.
    SetTaskLayerShuttingDown(true);
    if (_pool) _pool->Stop();
    MainThread::Discard();
    auto abandonWaits = [this] {
        for (auto& list : _waits) {
            auto entries = std::move(list);
            list.clear();
            for (auto& wait : entries)
                if (wait.entry) wait.entry->Abandon();
        }
        // Frame waits live in their coroutines' frames and go with them.
        for (auto& list : _due) list.clear();
    };
    abandonWaits();
    if (taskLayer.destroySuspendedFrames) taskLayer.destroySuspendedFrames();
    // Destroying frames runs destructors that may queue waits or post work again, so both queues
    // are emptied a second time.
    abandonWaits();
    MainThread::Discard();
    for (auto& hooks : _hooks) hooks.clear();
    _pool.reset();
    _current = nullptr;
    SetTaskLayerShuttingDown(false);
}

ThreadPool& Runtime::threadPool() {
    if (!_pool) _pool = std::make_unique<ThreadPool>(2);
    return *_pool;
}

Subscription Runtime::AddHook(FrameHook hook, std::shared_ptr<HookEntry> entry) {
    _hooks[static_cast<size_t>(hook)].push_back(entry);
    // The subscription holds only a weak reference, so it may outlive the runtime. Cancelling just
    // clears the flag; a later pass over the list erases the entry, which keeps indexes stable
    // during a run.
    std::weak_ptr<HookEntry> weak = entry;
    return Subscription([weak] {
        if (auto e = weak.lock()) e->alive = false;
    });
}

Subscription Runtime::AddFrameHook(FrameHook hook, std::function<void()> work) {
    auto entry = std::make_shared<HookEntry>();
    entry->work = std::move(work);
    return AddHook(hook, std::move(entry));
}

Subscription Runtime::AddDestructionHook(std::function<bool()> work) {
    auto entry = std::make_shared<HookEntry>();
    entry->teardown = std::move(work);
    return AddHook(FrameHook::Destruction, std::move(entry));
}

void Runtime::RunHooks(FrameHook hook) {
    auto& list = _hooks[static_cast<size_t>(hook)];
    if (list.empty()) return;
    bool sawDead = false;
    // The count is fixed up front and entries are reached by index, because a hook may add another
    // and make the vector reallocate. The copied pointer keeps the running entry alive.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        auto entry = list[i];
        if (!entry->alive) {
            sawDead = true;
            continue;
        }
        if (entry->work) RunGuarded(entry->work);
    }
    if (sawDead) std::erase_if(list, [](auto& e) { return !e->alive; });
}

void Runtime::RunDestruction() {
    auto& list = _hooks[static_cast<size_t>(FrameHook::Destruction)];
    // Teardown may mark more objects; a bounded number of rounds guards against a loop that
    // destroys forever.
    for (int round = 0; round < 1000; ++round) {
        bool didWork = false;
        // Read again each round, so teardowns added in one round join the next. A teardown that
        // throws counts as having done no work.
        const size_t count = list.size();
        for (size_t i = 0; i < count; ++i) {
            auto entry = list[i];
            if (!entry->alive || !entry->teardown) continue;
            try {
                didWork |= entry->teardown();
            } catch (...) {
                Log::LogException(std::current_exception());
            }
        }
        if (!didWork) break;
    }
    std::erase_if(list, [](auto& e) { return !e->alive; });
}

void detail::ResumeList::Grow() {
    const size_t count = size();
    const size_t grown = count < 16 ? 32 : count * 2;
    auto* items = new std::coroutine_handle<>[grown];
    std::copy(_begin, _end, items);
    delete[] _begin;
    _begin = items;
    _end = items + count;
    _capacity = items + grown;
}

void Runtime::QueueLater(size_t phase, int32_t framesAhead, std::coroutine_handle<> awaiting, const bool* cancelFlag) {
    // The sum saturates instead of overflowing: at frame 10, a wait of INT32_MAX frames gets
    // INT32_MAX as its due frame.
    const int32_t dueFrame = framesAhead > INT32_MAX - _frameCount ? INT32_MAX : _frameCount + framesAhead;
    _waits[phase].push_back({nullptr, awaiting, cancelFlag, dueFrame, static_cast<uint32_t>(_due[phase].size())});
}

bool Runtime::CarryOnFrom(int32_t frame, int64_t timeMicros, int64_t unscaledTimeMicros) {
    if (frame < 0 || timeMicros < 0 || unscaledTimeMicros < 0) return false;
    // Every noted frame moves with the count, back or forth, so waits keep their distance and a
    // phase that ran in this frame still counts as run.
    const int64_t frames = static_cast<int64_t>(frame) - _frameCount;
    // Moving from frame 10 to frame 100 shifts a wait due at 13 to 103, still three frames away.
    // Waits saturated at INT32_MAX stay there.
    const auto moved = [frames](int32_t noted) {
        return static_cast<int32_t>(std::clamp<int64_t>(noted + frames, 0, INT32_MAX));
    };
    for (auto& waits : _waits)
        for (auto& wait : waits)
            if (!wait.entry && wait.dueFrame != INT32_MAX) wait.dueFrame = moved(wait.dueFrame);
    for (auto& last : _lastRunFrame) last = moved(last);
    // The load mark shifts by the same amount as the scaled clock, so the difference between them
    // is unchanged.
    _sceneLoadTimeUs += timeMicros - _timeUs;
    _realTimeUs += unscaledTimeMicros - _unscaledTimeUs;
    _frameCount = frame;
    _timeUs = timeMicros;
    _unscaledTimeUs = unscaledTimeMicros;
    return true;
}

void Runtime::RunPhase(Phase phase) {
    const size_t p = static_cast<size_t>(phase);
    _phase = phase;
    // Noted even when nothing waits, and before any coroutine resumes: QueueResume compares it
    // with the frame count to tell whether the next run falls in this frame or the next.
    _lastRunFrame[p] = _frameCount;
    auto& waits = _waits[p];
    const size_t count = waits.size();
    if (count == 0 && _due[p].empty()) return;
    // From here on, waits queued for this phase belong to the next frame: due ones go to the fresh
    // list, polled ones are appended past count.
    detail::ResumeList due = std::move(_dueSpare[p]);
    due.swap(_due[p]);
    const size_t dueCount = due.size();
    size_t next = 0;
    if (count > 0) {
        size_t kept = 0;
        for (size_t i = 0; i < count; ++i) {
            // Copied, since a resumed coroutine may queue another wait and reallocate the vector.
            PendingWait wait = waits[i];
            // Due coroutines registered before this wait go first. With A and B due and this wait
            // queued between them, dueBefore is 1, so the order is A, this wait, B.
            for (const size_t before = std::min<size_t>(wait.dueBefore, dueCount); next < before; ++next)
                due[next].resume();
            std::coroutine_handle<> resume;
            if (wait.entry) resume = wait.entry->Poll(*this);
            else if ((wait.cancelFlag && *wait.cancelFlag) || _frameCount >= wait.dueFrame) resume = wait.awaiting;
            if (!resume) {
                // Every coroutine due at a later run is queued after this wait.
                wait.dueBefore = 0;
                waits[kept++] = wait;
                continue;
            }
            resume.resume();
        }
        const size_t total = waits.size();
        // Close the gap before the waits appended during the run: with count 3, one kept and two
        // appended, entries 3 and 4 move to 1 and 2 and the size becomes 3.
        for (size_t i = count; i < total; ++i) waits[kept++] = waits[i];
        waits.resize(kept);
    }
    for (; next < dueCount; ++next) due[next].resume();
    due.clear();
    if (due.capacity() > _dueSpare[p].capacity()) _dueSpare[p] = std::move(due);
}

void Runtime::Step(double dt) {
    if (_hasQuit) return;
    if (_options.lockstepWorkers && _pool) _pool->WaitIdle();
    int64_t dtUs = Math::TruncateTo<int64_t>(std::round(dt * 1e6));
    if (dtUs < 0) dtUs = 0;
    _inPhase = true;

    ++_frameCount;
    _unscaledDeltaUs = dtUs;
    // Only scaled time is capped. A dt of 0.5 s at scale 0.5 adds 500000 to the unscaled and real
    // clocks, but 333333 * 0.5, rounded to 166667, to the scaled one.
    const int64_t capped = dtUs < maxDeltaMicros ? dtUs : maxDeltaMicros;
    _deltaUs = Math::TruncateTo<int64_t>(std::round(static_cast<double>(capped) * static_cast<double>(_timeScale)));
    _unscaledTimeUs += _unscaledDeltaUs;
    _realTimeUs += _unscaledDeltaUs;
    _timeUs += _deltaUs;

    _phase = Phase::Begin;
    RunHooks(FrameHook::InputLatch);
    MainThread::Drain();
    RunHooks(FrameHook::Deliveries);
    RunHooks(FrameHook::SceneActivation);
    RunPhase(Phase::Begin);

    _phase = Phase::FixedUpdate;
    RunHooks(FrameHook::Physics);
    RunPhase(Phase::FixedUpdate);

    _phase = Phase::Update;
    RunHooks(FrameHook::Start);
    RunHooks(FrameHook::InputDispatch);
    RunHooks(FrameHook::Tick);
    RunHooks(FrameHook::ComponentUpdate);
    RunPhase(Phase::Update);

    // Runs after the coroutines resumed in Update, with CurrentPhase() still reporting Update.
    RunHooks(FrameHook::Animation);

    _phase = Phase::LateUpdate;
    RunHooks(FrameHook::ComponentLateUpdate);
    RunHooks(FrameHook::LateTick);
    RunPhase(Phase::LateUpdate);

    RunPhase(Phase::EndOfFrame);
    RunPhase(Phase::LastEndOfFrame);

    RunHooks(FrameHook::Render);
    RunDestruction();
    _inPhase = false;

    if (_quitRequested) FinishQuit();
}

bool Runtime::RunUntil(const std::function<bool()>& predicate, int maxFrames, double dt) {
    for (int i = 0; i < maxFrames && !_hasQuit; ++i) {
        Step(dt);
        if (predicate()) return true;
    }
    return false;
}

void Runtime::RunPaced(int maxFrames, const std::function<bool()>& until) {
    using clock = std::chrono::steady_clock;
    const auto frame = std::chrono::microseconds(1000000 / (targetFrameRate > 0 ? targetFrameRate : 60));
    auto last = clock::now();
    for (int i = 0; i < maxFrames && !_hasQuit; ++i) {
        // Each deadline counts from the previous wake-up, so a slow frame is followed at once by
        // the next one, with no burst of catch-up frames.
        std::this_thread::sleep_until(last + frame);
        auto now = clock::now();
        Step(std::chrono::duration<double>(now - last).count());
        last = now;
        if (until && until()) break;
    }
}

void Runtime::EnterBackground() {
    SendFocus(false);
    SendPause(true);
}

void Runtime::EnterForeground() {
    SendPause(false);
    SendFocus(true);
}

void Runtime::Quit(int code) {
    // The first call fixes the exit code; later ones, including those made from quit callbacks,
    // are ignored.
    if (_quitRequested) return;
    _quitRequested = true;
    _quitCode = code;
    if (!_inPhase) FinishQuit();
}

void Runtime::FinishQuit() {
    if (_hasQuit) return;
    RunGuarded([this] { quitting.Invoke(); });
    RunHooks(FrameHook::QuitTeardown);
    RunDestruction();
    _hasQuit = true;
    // Keeps the low eight bits, so 256 becomes 0.
    _exitStatus = _quitCode & 0xff;
    if (_options.exitFunction) _options.exitFunction(_exitStatus);
}

bool Runtime::OpenURL(const std::string& url) {
    auto schemeEnd = url.find(':');
    if (schemeEnd == std::string::npos) return false;
    std::string scheme = url.substr(0, schemeEnd);
    // The cast matters because tolower is undefined for negative char values. Only this copy is
    // lowered; the address is recorded as given.
    for (auto& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https" && scheme != "mailto") {
        Log::Warning("Refused to open an address with scheme \"" + scheme + "\"");
        return false;
    }
    _openedUrls.push_back(url);
    return true;
}

}  // namespace platform
