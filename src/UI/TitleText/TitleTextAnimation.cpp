/*
 * Animates a title by rewriting the quads of its label from a stored, unanimated copy of the mesh.
 * Setup must come first: it sets the text, takes that copy and chooses who drives the timeline.
 * ApplyTextTransformation then works out the bend, scale, colour and opacity of each visible
 * character for one progress value. It is called by Setup itself, by Animate once per frame, or by
 * OnLateUpdate when outside code moves the timeline. A text change notice from the same label
 * refreshes the stored copy, so later passes start from the new mesh.
 */
#include "UI/TitleText/TitleTextAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/compat/FloatMath.h"
#include "platform/compat/Math.h"
#include "platform/math/Quaternion.h"
#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/scene/EnumText.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"

namespace platform {

// The texts stand in the order of the enumeration values 0, 1 and 2, so a new style must be added
// at the same place in both.
PLATFORM_ENUM_TEXT(quorvex::TitleTextAnimation::AnimationStyle, "Start", "Middle", "End");

}  // namespace platform

namespace quorvex {
namespace {

// Moves one colour channel from start to stored as k goes from 0 to 1, dropping the fraction:
// start 0, stored 200 and k 0.25 give 50. The caller clamps k, which keeps the result within a
// byte.
uint8_t Blend(uint8_t start, uint8_t stored, float k) {
    return platform::Math::TruncateTo<uint8_t>(static_cast<float>(start) + (static_cast<float>(stored) - start) * k);
}

}  // namespace

// The members are listed by hand, so a new setting has to be added here and in DescribeFields. The
// set-up flag, stored mesh and subscription are left out on purpose of the list, and the clone
// needs its own Setup call.
TitleTextAnimation::TitleTextAnimation(const TitleTextAnimation& other)
    : platform::Component(other),
      _wordCurve(other._wordCurve),
      _curveScale(other._curveScale),
      _startColor(other._startColor),
      _appearVertexCurve(other._appearVertexCurve),
      _appearOpacityCurve(other._appearOpacityCurve),
      _appearColorCurve(other._appearColorCurve),
      _textComponent(other._textComponent),
      _characterParticle(other._characterParticle),
      _effectTrigger(other._effectTrigger),
      _isVfxEnabled(other._isVfxEnabled),
      animStyle(other.animStyle),
      timeline(other.timeline),
      delay(other.delay) {}

// Copies the quads by value, because the animation writes into the live ones and must always start
// from untouched positions. The bounds become left and right edges: a centre of 10 with an extent
// of 40 gives -30 and 50.
void TitleTextAnimation::StoreMesh(platform::TextLabel& label) {
    platform::TextInfo& info = label.textInfo();
    _meshInfo = info.subMeshes;
    _boundsMinX = info.bounds.center.x - info.bounds.extents.x;
    _boundsMaxX = info.bounds.center.x + info.bounds.extents.x;
}

// The text is used only by the first call that finds a label. Later calls ignore it and just
// restart the timeline in the given mode.
void TitleTextAnimation::Setup(const std::string& text, AnimationMode animationMode) {
    platform::TextLabel* label = _textComponent.Get();
    const bool wasSetup = _isSetup;
    if (!_isSetup && label) {
        // The notice is shared by all labels, so the handler compares the sender with its own
        // label. It holds an object reference instead of a plain pointer, so a notice that comes
        // after the title is destroyed does nothing.
        platform::ObjectRef<TitleTextAnimation> self(this);
        _textChangedSubscription = platform::TextLabel::textChanged().Subscribe([self](platform::TextLabel* changed) {
            TitleTextAnimation* title = self.Get();
            if (!title || !title->_isSetup || changed != title->_textComponent.Get()) return;
            title->StoreMesh(*changed);
        });
        _appearVertexCurve.preWrapMode = platform::CurveWrapMode::Clamp;
        _appearVertexCurve.postWrapMode = platform::CurveWrapMode::Clamp;
        label->SetText(text);
        label->RebuildMesh();
        StoreMesh(*label);
        // Sized once and not cleared by later Setup calls, so a replay does not release a particle
        // again for a character that already had one.
        _showedEffectList.assign(static_cast<size_t>(label->textInfo().characterCount), false);
        // Set only after the first build, so a notice raised during that build is ignored and the
        // explicit StoreMesh call above does the work.
        _isSetup = true;
    }
    // None starts at the end of the timeline and the other modes at its beginning. Only External
    // makes OnLateUpdate watch the value.
    timeline = animationMode == AnimationMode::None ? 1.0f : 0.0f;
    _listenTimelineChange = animationMode == AnimationMode::External;
    if (_listenTimelineChange) _lastTimelineValue = timeline;
    // A repeated Setup starts from freshly built quads; the first one has just built them and
    // skips this.
    if (wasSetup && label) label->RebuildMesh();
    ApplyTextTransformation(timeline);
}

// The timeline must be advanced elsewhere while this runs. A token cancelled before the start puts
// the timeline at 1 without touching the quads, whereas a later cancellation leaves it where it
// is.
platform::Task<> TitleTextAnimation::Animate(platform::CancellationToken cancellationToken) {
    if (cancellationToken.IsCancellationRequested()) {
        timeline = 1.0f;
        co_return;
    }
    // The label may go with the title while this waits; each pass looks the title up again.
    platform::ObjectRef<TitleTextAnimation> self(this);
    while (true) {
        if (cancellationToken.IsCancellationRequested()) co_return;
        TitleTextAnimation* title = self.Get();
        platform::TextLabel* label = title ? title->_textComponent.Get() : nullptr;
        if (!label) co_return;
        int visible = 0;
        // Spaces and other invisible characters are left out, as in ApplyTextTransformation, or
        // the two counts could not meet. A title with nothing visible ends on the first pass, 0
        // against 0.
        for (const auto& character : label->textInfo().characters) visible += character.isVisible ? 1 : 0;
        if (title->ApplyTextTransformation(title->timeline) == visible) co_return;
        co_await platform::NextFrame(platform::Phase::Update, cancellationToken);
    }
}

// Mixes a staggered progress with the common progress t, with delay as the weight: at delay 0 the
// characters move together. For Start with 4 characters, delay 0.5 and t 0.5, index 0 gives 1.25,
// clamped to 1, index 1 gives 0.75 and index 2 gives 0.25.
float TitleTextAnimation::AppearProgress(int index, int count, float t) const {
    const float n = static_cast<float>(count);
    const float i = static_cast<float>(index);
    const float d = delay;
    const float m = (n - 1.0f) / 2.0f;
    float p = 0.0f;
    switch (animStyle) {
        case AnimationStyle::Start:
            p = (n * t - i) * d + (1.0f - d) * t;
            break;
        case AnimationStyle::End:
            // The mirror image of Start: the index is added, so the last character leads.
            p = (n * t - n + 1.0f + i) * d + (1.0f - d) * t;
            break;
        case AnimationStyle::Middle:
            // The centre leads and both sides follow evenly. With 5 characters, delay 1 and t 0.5,
            // m is 2, so index 2 gets 0.5 and indexes 1 and 3 get 0.4 each. An even count has no
            // character exactly at m.
            if (i < m) p = (n * t - n / 2.0f + 1.0f + i) * d * 0.2f + (1.0f - d) * t;
            else if (i == m) p = (n * t + m - i) * d * 0.2f + (1.0f - d) * t;
            else p = (n * t + n / 2.0f - i) * d * 0.2f + (1.0f - d) * t;
            break;
    }
    return std::clamp(p, 0.0f, 1.0f);
}

int TitleTextAnimation::ApplyTextTransformation(float t) {
    platform::TextLabel* label = _textComponent.Get();
    if (!label) return 0;
    platform::TextInfo& info = label->textInfo();
    const int count = info.characterCount;
    if (count == 0) return 0;
    const float width = _boundsMaxX - _boundsMinX;
    int fullyIn = 0;
    for (int index = 0; index < count; ++index) {
        const platform::TextCharacterInfo& character = info.characters[static_cast<size_t>(index)];
        if (!character.isVisible) continue;
        const auto sub = static_cast<size_t>(character.subMesh);
        const auto first = static_cast<size_t>(character.vertexIndex);
        const platform::TextSubMesh& stored = _meshInfo[sub];
        platform::TextSubMesh& live = info.subMeshes[sub];
        // A quad the stored copy does not have (the text grew without a rebuild notice) is left.
        if (first + 4 > stored.vertices.size() || first + 4 > live.vertices.size()) continue;
        // The first and third vertices are opposite corners of the quad, so their midpoint is the
        // centre about which it scales and turns.
        const platform::Vector3 c = (stored.vertices[first] + stored.vertices[first + 2]) * 0.5f;

        float y0 = 0.0f;
        float angle = 0.0f;
        if (width != 0.0f) {
            const float x0 = (c.x - _boundsMinX) / width;
            y0 = _wordCurve.Evaluate(x0) * _curveScale;
            // A second sample slightly to the right gives the slope of the curve at this
            // character. A width of zero skips the whole bend, since the position is divided by
            // it.
            const float y1 = _wordCurve.Evaluate(x0 + 0.0001f) * _curveScale;
            platform::Vector2 tangent(_boundsMinX + (x0 + 0.0001f) * width - c.x, y1 - y0);
            const float length = std::sqrt(tangent.x * tangent.x + tangent.y * tangent.y);
            tangent = length > 0.00001f ? platform::Vector2(tangent.x / length, tangent.y / length) : platform::Vector2(0, 0);
            // 60, not a radian-to-degree factor: the bend the titles were tuned with.
            angle = platform::FloatMath::Acos(tangent.x) * 60.0f;
            // The arc cosine carries no sign, so a falling curve is turned the other way by taking
            // the angle from 360. A flat curve gives 360, the same rotation as 0.
            if (y1 - y0 <= 0.0f) angle = 360.0f - angle;
        }

        const float p = AppearProgress(index, count, t);
        // A finished character gets exactly its natural size, whatever value the curve ends on.
        const float s = p == 1.0f ? 1.0f : _appearVertexCurve.Evaluate(p);
        if (p == 1.0f) ++fullyIn;

        if (_isVfxEnabled && p >= _effectTrigger && static_cast<size_t>(index) < _showedEffectList.size() &&
            !_showedEffectList[static_cast<size_t>(index)]) {
            if (const platform::GameObject* particle = _characterParticle.Get()) {
                platform::GameObject* copy = platform::Instantiate(particle, gameObject()->transform(), false);
                copy->transform()->SetLocalRotation(platform::Quaternion::identity());
                copy->transform()->SetLocalPosition(c);
                copy->transform()->SetLocalScale(platform::Vector3(s, s, s));
            }
            // Marked even when no particle is set, so the character is not tried again. Characters
            // beyond the flag list, after the text has grown, release nothing.
            _showedEffectList[static_cast<size_t>(index)] = true;
        }

        const platform::Quaternion rotation = platform::Quaternion::Euler(0.0f, 0.0f, angle);
        const float k = std::clamp(_appearColorCurve.Evaluate(p), 0.0f, 1.0f);
        // Opacity comes from the curve alone and the stored alpha is not used. A curve value of
        // 0.5 gives 127.5, cut to 127; the clamp keeps an overshooting curve within a byte.
        const auto alpha = platform::Math::TruncateTo<uint8_t>(
            std::clamp(std::trunc(_appearOpacityCurve.Evaluate(p) * 255.0f), 0.0f, 255.0f));
        for (size_t v = first; v < first + 4; ++v) {
            // Scale and turn work on the offset from the centre, which is added back afterwards
            // with the bend height. A corner 10 to the right at scale 2, angle 0 and height 5 ends
            // 20 right of and 5 above the centre.
            platform::Vector3 position = rotation * ((stored.vertices[v] - c) * s);
            live.vertices[v] = position + platform::Vector3(0.0f, y0, 0.0f) + c;
            if (v < stored.uvs0.size() && v < live.uvs0.size()) live.uvs0[v] = stored.uvs0[v];
            if (v < stored.colors32.size() && v < live.colors32.size()) {
                const platform::Color32 from = stored.colors32[v];
                live.colors32[v] = platform::Color32(Blend(_startColor.r, from.r, k), Blend(_startColor.g, from.g, k),
                                                     Blend(_startColor.b, from.b, k), alpha);
            }
        }
    }
    for (int sub = 0; sub < static_cast<int>(info.subMeshes.size()); ++sub) label->ApplySubMesh(sub);
    return fullyIn;
}

void TitleTextAnimation::OnLateUpdate() {
    // Remembering the last applied value avoids rewriting the mesh in frames where the timeline
    // has not moved.
    if (!_listenTimelineChange || platform::FloatMath::Approximately(timeline, _lastTimelineValue)) return;
    _lastTimelineValue = timeline;
    ApplyTextTransformation(timeline);
}

// Ends the text change notices. The set-up flag stays, so a later Setup does not subscribe again.
void TitleTextAnimation::Dispose() { _textChangedSubscription.Dispose(); }

void TitleTextAnimation::OnDestroy() { Dispose(); }

void TitleTextAnimation::DescribeFields(platform::Fields<TitleTextAnimation>& fields) {
    fields.Add("_wordCurve", &TitleTextAnimation::_wordCurve)
        .Add("_curveScale", &TitleTextAnimation::_curveScale)
        .Add("_startColor", &TitleTextAnimation::_startColor)
        .Add("_appearVertexCurve", &TitleTextAnimation::_appearVertexCurve)
        .Add("_appearOpacityCurve", &TitleTextAnimation::_appearOpacityCurve)
        .Add("_appearColorCurve", &TitleTextAnimation::_appearColorCurve)
        .Add("_textComponent", &TitleTextAnimation::_textComponent)
        .Add("_characterParticle", &TitleTextAnimation::_characterParticle)
        .Add("_effectTrigger", &TitleTextAnimation::_effectTrigger)
        .Add("_isVfxEnabled", &TitleTextAnimation::_isVfxEnabled)
        .Add("animStyle", &TitleTextAnimation::animStyle)
        .Add("timeline", &TitleTextAnimation::timeline)
        .Add("delay", &TitleTextAnimation::delay);
}

PLATFORM_REGISTER_TYPE(TitleTextAnimation)

}  // namespace quorvex
