#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/math/Color32.h"
#include "platform/render/animation/AnimationCurve.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"

namespace quorvex {

// Brings a title in character by character on a rich-text label: the line is bent along a curve
// and every character pops in with its own scale, colour and opacity, optionally releasing a
// particle effect. It rewrites the label's per-character quads from a stored copy of its mesh.
class TitleTextAnimation : public platform::Component {
public:
    enum class AnimationStyle : int32_t { Start = 0, Middle = 1, End = 2 };
    enum class AnimationMode : int32_t { None = 0, External = 1, Task = 2 };

    TitleTextAnimation() = default;
    // A clone copies the settings; it is not set up and listens to nothing.
    TitleTextAnimation(const TitleTextAnimation& other);

    platform::AnimationCurve _wordCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 2.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    float _curveScale = 1.0f;
    platform::Color32 _startColor{0, 0, 0, 0};
    platform::AnimationCurve _appearVertexCurve{
        {0.0f, 0.0f, 0.0f, 0.0f}, {0.33f, 2.0f, 0.0f, 0.0f}, {0.66f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    platform::AnimationCurve _appearOpacityCurve;
    platform::AnimationCurve _appearColorCurve;
    platform::ObjectRef<platform::TextLabel> _textComponent;
    platform::ObjectRef<platform::GameObject> _characterParticle;
    float _effectTrigger = 0.0f;
    bool _isVfxEnabled = false;
    AnimationStyle animStyle = AnimationStyle::Start;
    float timeline = 0.0f;
    float delay = 0.0f;

    void Setup(const std::string& text, AnimationMode animationMode);
    // Re-applies once per frame until every visible character is fully in; never moves timeline.
    platform::Task<> Animate(platform::CancellationToken cancellationToken);
    // Applies progress t to every character; the number of visible characters fully in.
    int ApplyTextTransformation(float t);
    void Dispose();

    bool isSetup() const { return _isSetup; }
    // One flag per character of the first set-up: its particle was released.
    const std::vector<bool>& showedEffects() const { return _showedEffectList; }

    static void DescribeFields(platform::Fields<TitleTextAnimation>& fields);

protected:
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void StoreMesh(platform::TextLabel& label);
    float AppearProgress(int index, int count, float t) const;

    bool _isSetup = false;
    std::array<platform::TextSubMesh, 2> _meshInfo;
    float _boundsMinX = 0.0f;
    float _boundsMaxX = 0.0f;
    std::vector<bool> _showedEffectList;
    bool _listenTimelineChange = false;
    float _lastTimelineValue = 0.0f;
    platform::Subscription _textChangedSubscription;
};

}  // namespace quorvex
