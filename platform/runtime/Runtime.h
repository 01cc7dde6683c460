#pragma once

#include <array>
#include <coroutine>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/runtime/DeviceFacts.h"
#include "platform/runtime/ForcedCrashCategory.h"
#include "platform/runtime/Phase.h"
#include "platform/runtime/WaitEntry.h"

namespace platform {

class ThreadPool;

namespace detail {

// The coroutines a phase run resumes, in queue order. Appending stays small enough to inline into
// every await; growing is out of line.
class ResumeList {
public:
    ResumeList() = default;
    ResumeList(ResumeList&& other) noexcept { swap(other); }
    ResumeList& operator=(ResumeList&& other) noexcept {
        ResumeList(std::move(other)).swap(*this);
        return *this;
    }
    ~ResumeList() { delete[] _begin; }

    void Push(std::coroutine_handle<> awaiting) {
        if (_end == _capacity) [[unlikely]] Grow();
        *_end++ = awaiting;
    }
    size_t size() const { return static_cast<size_t>(_end - _begin); }
    size_t capacity() const { return static_cast<size_t>(_capacity - _begin); }
    bool empty() const { return _end == _begin; }
    std::coroutine_handle<> operator[](size_t i) const { return _begin[i]; }
    void clear() { _end = _begin; }
    void swap(ResumeList& other) noexcept {
        std::swap(_begin, other._begin);
        std::swap(_end, other._end);
        std::swap(_capacity, other._capacity);
    }

private:
    void Grow();
    std::coroutine_handle<>* _begin = nullptr;
    std::coroutine_handle<>* _end = nullptr;
    std::coroutine_handle<>* _capacity = nullptr;
};

}  // namespace detail

// Places in the frame where other modules plug their per-frame work, in frame order.
enum class FrameHook : uint8_t {
    InputLatch,           // Begin, after the clocks
    Deliveries,           // Begin, after the main-thread queue: finished web transfers
    SceneActivation,      // Begin: a pending scene activation
    Physics,              // fixed steps and their contacts
    Start,                // Update: due component OnStart and scope Start calls
    InputDispatch,        // Update: the event system dispatches latched pointer input
    Tick,                 // Update: scope ticks
    ComponentUpdate,      // Update: component OnUpdate
    Animation,            // timelines, animators, particles, audio
    ComponentLateUpdate,  // LateUpdate: component OnLateUpdate
    LateTick,             // LateUpdate: scope late ticks
    Render,
    Destruction,          // returns true while it tore something down; repeated until all say false
    QuitTeardown,         // after the quit callbacks: every object, then the root scope
};
inline constexpr size_t FrameHookCount = 14;

struct RuntimeOptions {
    std::filesystem::path persistentDataFolder;
    std::filesystem::path temporaryCacheFolder;
    std::filesystem::path packageDataFolder;
    DeviceFacts device;
    // Receives the process status on quit; -1 arrives as 255. Defaults to recording only.
    std::function<void(int)> exitFunction;
    // Each frame starts only once the worker pool is idle, so a headless run takes the same frames
    // on any machine, as if workers were instant.
    bool lockstepWorkers = false;
};

// The frame loop, its clocks and phases, application events, folders and device facts. One
// runtime exists at a time; waits and scopes find it through Current().
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current() {
        if (!_current) ThrowNoRuntime();
        return *_current;
    }
    static Runtime* TryCurrent() { return _current; }

    // One frame of dt seconds (rounded to the microsecond). Does nothing once quit.
    void Step(double dt = 1.0 / 60.0);
    // Steps until the predicate holds after a frame or maxFrames have run; true if it held.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames, double dt = 1.0 / 60.0);
    // Runs frames at the target frame rate with measured deltas, until quit, maxFrames or the
    // predicate (when given) holds after a frame.
    void RunPaced(int maxFrames, const std::function<bool()>& until = {});

    int32_t frameCount() const { return _frameCount; }
    float time() const { return Seconds(_timeUs); }
    float deltaTime() const { return Seconds(_deltaUs); }
    float unscaledTime() const { return Seconds(_unscaledTimeUs); }
    float unscaledDeltaTime() const { return Seconds(_unscaledDeltaUs); }
    float realTimeSinceStart() const { return Seconds(_realTimeUs); }
    float timeSinceSceneLoad() const { return Seconds(_timeUs - _sceneLoadTimeUs); }
    int64_t timeMicros() const { return _timeUs; }
    int64_t deltaMicros() const { return _deltaUs; }
    int64_t unscaledTimeMicros() const { return _unscaledTimeUs; }
    int64_t unscaledDeltaMicros() const { return _unscaledDeltaUs; }
    void ResetSceneLoadTime() { _sceneLoadTimeUs = _timeUs; }
    // Moves the clocks on to where another run's stood (its frame count, scaled and unscaled
    // time), so that code reading the absolute clock sees that run's values from here on. Waits
    // due in a later frame keep their distance, and phases that ran in this frame count as run;
    // the time since the scene load and the real time move with the clocks. The clocks may move
    // back as well as forth; false, and nothing changed, for a negative value.
    bool CarryOnFrom(int32_t frame, int64_t timeMicros, int64_t unscaledTimeMicros);

    float timeScale() const { return _timeScale; }
    // Negative scales freeze time like 0.
    void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0.0f : scale; }
    static constexpr int64_t maxDeltaMicros = 333333;
    int32_t targetFrameRate = 60;

    // The phase running now, or none between frames.
    bool InPhase() const { return _inPhase; }
    Phase CurrentPhase() const { return _phase; }
    // Polled through WaitEntry::Poll at every run of the phase, from the next one on.
    void EnqueueWait(Phase phase, WaitEntry* entry) {
        const size_t p = static_cast<size_t>(phase);
        _waits[p].push_back({entry, {}, nullptr, 0, static_cast<uint32_t>(_due[p].size())});
    }
    // Resumes the coroutine at the first run of the phase in frame frameCount() + framesAhead or
    // later, 0 meaning the next run (in this frame if the phase has not run yet); or at an earlier
    // run once *cancelFlag is raised. The coroutine tests its own token as it resumes. This is the
    // cheap path of the common waits: no virtual call, no allocation beyond the queue's growth.
    static void QueueFrameResume(Phase phase, int32_t framesAhead, std::coroutine_handle<> awaiting,
                                 const bool* cancelFlag) {
        Runtime* runtime = _current;
        if (!runtime) ThrowNoRuntime();
        runtime->QueueResume(static_cast<size_t>(phase), framesAhead, awaiting, cancelFlag);
    }
    size_t PendingWaitCount(Phase phase) const {
        return _waits[static_cast<size_t>(phase)].size() + _due[static_cast<size_t>(phase)].size();
    }

    Subscription AddFrameHook(FrameHook hook, std::function<void()> work);
    Subscription AddDestructionHook(std::function<bool()> work);

    // Application events, raised between frames and delivered at once.
    Event<bool> focusChanged;
    Event<bool> pauseChanged;
    Event<> quitting;
    Event<> lowMemory;
    void SendFocus(bool focused) { focusChanged.Invoke(focused); }
    void SendPause(bool paused) { pauseChanged.Invoke(paused); }
    void SendLowMemory() { lowMemory.Invoke(); }
    void EnterBackground();
    void EnterForeground();

    // Quits at the end of the current frame (or at once between frames).
    void Quit(int code = 0);
    bool IsQuitRequested() const { return _quitRequested; }
    bool HasQuit() const { return _hasQuit; }
    int exitStatus() const { return _exitStatus; }

#ifndef NDEBUG
    // Debug builds only, for the developer panel: ends the process at once with a native crash of
    // the category, without quit callbacks or teardown.
    [[noreturn]] static void ForceCrash(ForcedCrashCategory category = ForcedCrashCategory::AccessViolation);
#endif

    const std::filesystem::path& persistentDataFolder() const { return _options.persistentDataFolder; }
    const std::filesystem::path& temporaryCacheFolder() const { return _options.temporaryCacheFolder; }
    const std::filesystem::path& packageDataFolder() const { return _options.packageDataFolder; }
    DeviceFacts& device() { return _options.device; }
    const DeviceFacts& device() const { return _options.device; }

    // Opens only http, https and mailto addresses; the others are refused (false).
    bool OpenURL(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return _openedUrls; }
    std::string clipboard;

    ThreadPool& threadPool();

    // Per-runtime state of another module (the scene, the preference store), made on first use
    // and destroyed with the runtime, newest first, before suspended work is destroyed.
    template <typename T>
    T& Module() {
        if (T* existing = TryModule<T>()) return *existing;
        auto made = std::make_shared<T>();
        _modules.push_back({&ModuleKey<T>, made});
        return *made;
    }
    template <typename T>
    T* TryModule() const {
        for (auto& module : _modules) {
            if (module.key == &ModuleKey<T>) return static_cast<T*>(module.object.get());
        }
        return nullptr;
    }

private:
    template <typename T>
    static constexpr char ModuleKey = 0;
    struct ModuleEntry {
        const char* key;
        std::shared_ptr<void> object;
    };
    void DestroyModules();

    [[noreturn]] static void ThrowNoRuntime();
    static inline Runtime* _current = nullptr;
    static float Seconds(int64_t micros) { return static_cast<float>(static_cast<double>(micros) / 1e6); }
    void RunPhase(Phase phase);
    void QueueResume(size_t phase, int32_t framesAhead, std::coroutine_handle<> awaiting, const bool* cancelFlag) {
        // Once the phase has run in this frame its next run is in the next frame: the usual case,
        // a coroutine that the run resumed awaiting the next frame again.
        if (_lastRunFrame[phase] == _frameCount) [[likely]] {
            if (framesAhead <= 1) {
                _due[phase].Push(awaiting);
                return;
            }
        } else if (framesAhead == 0) {
            _due[phase].Push(awaiting);
            return;
        }
        QueueLater(phase, framesAhead, awaiting, cancelFlag);
    }
    // A wait due at a run after the next one: polled at each run until its frame comes.
    void QueueLater(size_t phase, int32_t framesAhead, std::coroutine_handle<> awaiting, const bool* cancelFlag);
    void RunHooks(FrameHook hook);
    void RunDestruction();
    void FinishQuit();
    void Shutdown();

    RuntimeOptions _options;
    int32_t _frameCount = 0;
    int64_t _timeUs = 0, _deltaUs = 0, _unscaledTimeUs = 0, _unscaledDeltaUs = 0, _realTimeUs = 0;
    int64_t _sceneLoadTimeUs = 0;
    float _timeScale = 1.0f;
    bool _inPhase = false;
    Phase _phase = Phase::Begin;
    // Coroutines whose wait is over at the next run of their phase, in registration order: that
    // run resumes them all without a test. It swaps the list for the spare first, so that waits
    // queued meanwhile land in the next frame's list.
    std::array<detail::ResumeList, PhaseCount> _due;
    std::array<detail::ResumeList, PhaseCount> _dueSpare;
    // Every other wait, polled at each run: a WaitEntry, or a coroutine due in a later frame.
    // dueBefore counts the due coroutines queued before it since the phase last ran, which keeps
    // the registration order across the two lists.
    struct PendingWait {
        WaitEntry* entry;
        std::coroutine_handle<> awaiting;
        const bool* cancelFlag;
        int32_t dueFrame;
        uint32_t dueBefore;
    };
    std::array<std::vector<PendingWait>, PhaseCount> _waits;
    std::array<int32_t, PhaseCount> _lastRunFrame{};
    struct HookEntry {
        std::function<void()> work;
        std::function<bool()> teardown;
        bool alive = true;
    };
    Subscription AddHook(FrameHook hook, std::shared_ptr<HookEntry> entry);
    std::array<std::vector<std::shared_ptr<HookEntry>>, FrameHookCount> _hooks;
    bool _quitRequested = false;
    bool _hasQuit = false;
    int _quitCode = 0;
    int _exitStatus = 0;
    std::vector<std::string> _openedUrls;
    std::unique_ptr<ThreadPool> _pool;
    std::vector<ModuleEntry> _modules;
};

}  // namespace platform
