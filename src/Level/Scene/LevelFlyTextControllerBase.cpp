/*
 * Recycles floating text instances and animates the live ones in a single loop. TakeIdle and
 * CreateInstance supply views, AppendActive makes them live, and StartBatchAnimation poses them on
 * each pass and then returns the expired ones to the pool. The loop ends when no text is live or
 * cancellation is requested, so a text appended after that needs a new run.
 */
#include "Level/Scene/LevelFlyTextControllerBase.h"

#include "platform/runtime/Runtime.h"
#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Transform.h"

namespace quorvex {

// Only the settings are copied; the copy starts with an empty pool, no live texts and a zero
// instance count.
LevelFlyTextControllerBase::LevelFlyTextControllerBase(const LevelFlyTextControllerBase& other)
    : platform::Component(other),
      _flyTextPrefab(other._flyTextPrefab),
      _canvas(other._canvas),
      _alphaCurve(other._alphaCurve),
      _yPositionCurve(other._yPositionCurve),
      _scaleCurve(other._scaleCurve),
      _duration(other._duration),
      _poolSize(other._poolSize) {}

void LevelFlyTextControllerBase::InitializePool() {
    for (int32_t i = 0; i < _poolSize; ++i) {
        auto* view = CreateInstance();
        // The same prefab would give the same result on the next turn, so the first failure ends
        // the filling.
        if (!view) return;
        ReturnToPool(view);
    }
}

// Null is accepted because a live text's view may be gone when its time is up. Nothing checks for
// duplicates, so a view must be returned only once or it could be handed out twice.
void LevelFlyTextControllerBase::ReturnToPool(FlyTextUIComponent* view) {
    if (!view) return;
    view->gameObject()->SetActive(false);
    _pool.emplace_back(view);
}

FlyTextUIComponent* LevelFlyTextControllerBase::CreateInstance() {
    auto* prefab = _flyTextPrefab.Get();
    if (!prefab) return nullptr;
    auto* canvas = _canvas.Get();
    // Without a canvas the copies are placed under this component's own transform.
    auto* copy = platform::Instantiate(prefab, canvas ? canvas->transform() : transform());
    ++_createdInstanceCount;
    return copy->GetComponent<FlyTextUIComponent>();
}

// Views may have been destroyed while idle, so dead references are dropped until a live one turns
// up. Null means the pool is used up.
FlyTextUIComponent* LevelFlyTextControllerBase::TakeIdle() {
    while (!_pool.empty()) {
        auto* view = _pool.front().Get();
        _pool.pop_front();
        if (view) return view;
    }
    return nullptr;
}

// The view's active state is left alone, so one taken from the pool still has to be activated by
// the caller.
void LevelFlyTextControllerBase::AppendActive(FlyTextUIComponent* view, platform::Vector3 position, float startTime) {
    _activeTexts.emplace_back(view);
    _activePositions.push_back(position);
    _activeStartTimes.push_back(startTime);
}

void LevelFlyTextControllerBase::RemoveActiveAt(size_t index) {
    _activeTexts.erase(_activeTexts.begin() + static_cast<std::ptrdiff_t>(index));
    _activePositions.erase(_activePositions.begin() + static_cast<std::ptrdiff_t>(index));
    _activeStartTimes.erase(_activeStartTimes.begin() + static_cast<std::ptrdiff_t>(index));
    // Called after the three lists have shrunk; a subclass with a parallel list of its own has to
    // erase the same index.
    OnActiveRemoved(index);
}

void LevelFlyTextControllerBase::UpdateAllActiveTexts(float currentTime) {
    for (size_t i = 0; i < _activeTexts.size(); ++i) {
        auto* view = _activeTexts[i].Get();
        if (!view) continue;
        // With a duration of 2, a text started at 10 is at 0.5 when the time is 11.
        float t = (currentTime - _activeStartTimes[i]) / _duration;
        // An expired text keeps its last pose until RemoveCompletedTexts takes it away; exactly 1
        // is still drawn.
        if (t > 1.0f) continue;
        float alpha = _alphaCurve.Evaluate(t);
        float y = _yPositionCurve.Evaluate(t);
        float scale = _scaleCurve.Evaluate(t);
        ApplyAlpha(*view, alpha);
        auto* node = view->transform();
        // The curve's y is an offset from the start position, not added to the previous pass, so
        // errors do not pile up.
        node->SetPosition(_activePositions[i] + platform::Vector3{0.0f, y, 0.0f});
        node->SetLocalScale({scale, scale, node->localScale().z});
    }
}

void LevelFlyTextControllerBase::RemoveCompletedTexts(float currentTime) {
    // Going backwards keeps the indices still to be visited valid after an erase, and testing
    // before the decrement ends the loop at 0 without using a wrapped index.
    for (size_t i = _activeTexts.size(); i-- > 0;) {
        if (currentTime - _activeStartTimes[i] < _duration) continue;
        ReturnToPool(_activeTexts[i].Get());
        RemoveActiveAt(i);
    }
}

platform::Task<> LevelFlyTextControllerBase::StartBatchAnimation(platform::CancellationToken cancellationToken) {
    // Holds the component's memory for as long as the loop is suspended between passes.
    auto self = KeepAlive<LevelFlyTextControllerBase>();
    _isAnimationRunning = true;
    while (!_activeTexts.empty() && !cancellationToken.IsCancellationRequested()) {
        // One time sample serves both calls, so posing and expiry agree within a pass.
        float now = GameTime();
        UpdateAllActiveTexts(now);
        RemoveCompletedTexts(now);
        co_await WaitForNextPass(cancellationToken);
    }
    _isAnimationRunning = false;
}

float LevelFlyTextControllerBase::GameTime() { return platform::Runtime::Current().time(); }

void LevelFlyTextControllerBase::DescribeFields(platform::Fields<LevelFlyTextControllerBase>& fields) {
    fields.Add("_flyTextPrefab", &LevelFlyTextControllerBase::_flyTextPrefab)
        .Add("_canvas", &LevelFlyTextControllerBase::_canvas)
        .Add("_alphaCurve", &LevelFlyTextControllerBase::_alphaCurve)
        .Add("_yPositionCurve", &LevelFlyTextControllerBase::_yPositionCurve)
        .Add("_scaleCurve", &LevelFlyTextControllerBase::_scaleCurve)
        .Add("_duration", &LevelFlyTextControllerBase::_duration)
        .Add("_poolSize", &LevelFlyTextControllerBase::_poolSize);
}

}  // namespace quorvex
