#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/render/animation/AnimationCurve.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Canvas.h"

#include "UI/Widgets/FlyTextUIComponent.h"

namespace quorvex {

// The pool and the live texts of a level's floating texts: idle instances wait inactive under
// the canvas, live ones are animated along the curves by one shared loop until their lifetime
// is over. The live lists are parallel: index i of each describes the same text.
class LevelFlyTextControllerBase : public platform::Component {
public:
    LevelFlyTextControllerBase() = default;
    LevelFlyTextControllerBase(const LevelFlyTextControllerBase& other);

    platform::ObjectRef<platform::GameObject> _flyTextPrefab;
    platform::ObjectRef<platform::Canvas> _canvas;
    platform::AnimationCurve _alphaCurve;
    platform::AnimationCurve _yPositionCurve;
    platform::AnimationCurve _scaleCurve;
    float _duration = 1.0f;
    int32_t _poolSize = 0;

    void InitializePool();
    void ReturnToPool(FlyTextUIComponent* view);
    void UpdateAllActiveTexts(float currentTime);
    void RemoveCompletedTexts(float currentTime);

    const std::vector<platform::ObjectRef<FlyTextUIComponent>>& ActiveTexts() const { return _activeTexts; }
    const std::vector<float>& ActiveStartTimes() const { return _activeStartTimes; }
    int32_t PooledCount() const { return static_cast<int32_t>(_pool.size()); }
    // Every instance this controller has made, for watching the pool.
    int32_t CreatedInstanceCount() const { return _createdInstanceCount; }
    bool IsAnimationRunning() const { return _isAnimationRunning; }

    static void DescribeFields(platform::Fields<LevelFlyTextControllerBase>& fields);

protected:
    FlyTextUIComponent* CreateInstance();
    FlyTextUIComponent* TakeIdle();
    void AppendActive(FlyTextUIComponent* view, platform::Vector3 position, float startTime);
    void RemoveActiveAt(size_t index);
    platform::Task<> StartBatchAnimation(platform::CancellationToken cancellationToken);
    static float GameTime();

    // Applies the alpha to a live text; the rest of the pose is common.
    virtual void ApplyAlpha(FlyTextUIComponent& view, float alpha) = 0;
    virtual void OnActiveRemoved(size_t /*index*/) {}
    virtual platform::Task<> WaitForNextPass(platform::CancellationToken cancellationToken) = 0;

    std::deque<platform::ObjectRef<FlyTextUIComponent>> _pool;
    std::vector<platform::ObjectRef<FlyTextUIComponent>> _activeTexts;
    std::vector<platform::Vector3> _activePositions;
    std::vector<float> _activeStartTimes;
    bool _isAnimationRunning = false;
    int32_t _createdInstanceCount = 0;
};

}  // namespace quorvex
