#include "platform/render/animation/PlayableDirector.h"

#include "platform/scene/Fields.h"
#include "platform/render/ContentEnums.h"
#include "platform/render/animation/AnimationStep.h"
#include "platform/runtime/Runtime.h"

namespace platform {

PlayableDirector::PlayableDirector(const PlayableDirector& other) : Component(other) {
    SetPlayableAsset(other.playableAsset());
    extrapolationMode = other.extrapolationMode;
    timeUpdateMode = other.timeUpdateMode;
    playOnCreate = other.playOnCreate;
    initialTime = other.initialTime;
    SetTime(other.initialTime);
}

bool PlayableDirector::IsPlaying(const PlayableDirector* director) {
    return director && !director->IsDestroyed() && director->TimelinePlayback::IsPlaying();
}

void PlayableDirector::OnCreate() {
    SetTime(initialTime);
    if (playOnCreate) Play();
}

void PlayableDirector::OnEnable() {
    _step = AnimationStep::Current().Add(AnimationStage::Timelines, [this] {
        const auto& runtime = Runtime::Current();
        const int64_t micros = timeUpdateMode == DirectorUpdateMode::UnscaledGameTime ? runtime.unscaledDeltaMicros()
                                                                                      : runtime.deltaMicros();
        Advance(static_cast<double>(micros) / 1e6);
    });
}

void PlayableDirector::OnDisable() { _step.Dispose(); }

void PlayableDirector::DescribeFields(Fields<PlayableDirector>& fields) {
    fields.Add("playableAsset", &PlayableDirector::_asset)
        .Add("extrapolationMode", &PlayableDirector::extrapolationMode)
        .Add("timeUpdateMode", &PlayableDirector::timeUpdateMode)
        .Add("playOnCreate", &PlayableDirector::playOnCreate)
        .Add("initialTime", &PlayableDirector::initialTime);
}

static_assert(DescribedRecord<PlayableDirector>, "described fields must be public");
PLATFORM_REGISTER_TYPE(PlayableDirector)

}  // namespace platform
