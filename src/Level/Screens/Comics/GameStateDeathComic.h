#pragma once

#include <cstdint>
#include <memory>

#include "Game/GameManager/GameStateBase.h"
#include "Level/Screens/Comics/ComicStateContext.h"
#include "Messages/Audio/Sound.h"
#include "Messages/UI/Root.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

class DeathComicScreen;

// The comic after a death in the first tutorial level: one segment per tap with the music down,
// ending behind the fade transition, which stays up after the state.
class GameStateDeathComic final : public GameStateBase<GameStateDeathComicContext> {
public:
    using Context = GameStateDeathComicContext;
    using UIRootHandler = platform::IRequestHandler<UIRootRequest, UIRootResponse>;
    using SoundVolumeHandler = platform::IRequestHandler<SetSoundVolumeRequest, SetSoundVolumeResponse>;

    GameStateDeathComic(std::shared_ptr<UIRootHandler> uiRootHandler, std::shared_ptr<SoundVolumeHandler> soundVolumeHandler);

    void Cleanup();
    int32_t currentIndex() const { return _currentIndex; }

protected:
    platform::Task<> OnRun(platform::CancellationToken cancellationToken) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    std::shared_ptr<UIRootHandler> _uiRootHandler;
    std::shared_ptr<SoundVolumeHandler> _soundVolumeHandler;
    platform::ObjectRef<DeathComicScreen> _screen;
    int32_t _currentIndex = 0;
};

}  // namespace quorvex
