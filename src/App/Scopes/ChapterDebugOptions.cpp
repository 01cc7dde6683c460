#include "App/Scopes/ChapterDebugOptions.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "platform/Exceptions.h"
#include "platform/compat/Guid.h"
#include "platform/devpanel/DevOption.h"
#include "platform/messaging/IRequestHandler.h"

#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/PlayerState/IStartupProfile.h"
#include "Messages/App/Reset.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

constexpr int32_t ChaptersPerMap = 3;
// Far past any shipped map, and small enough that its index stays a 32-bit number.
constexpr int32_t MaxMap = 1000;
constexpr const char* StarterWeapon = "bananagun";

bool ParsePositive(std::string_view text, int32_t& value) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 1;
}

std::string ChapterId(int32_t index) {
    return std::to_string(index / ChaptersPerMap + 1) + "-" + std::to_string(index % ChaptersPerMap + 1);
}

// A level past the first takes the tutorial's weapon away: a profile that holds no other weapon
// gets the common handgun a player who got there would hold, worn.
void EquipAWeapon(PlayerState& state) {
    const auto own = std::find_if(state.gearData.begin(), state.gearData.end(), [](const PlayerStateGearData& gear) {
        return gear.gearType == "Weapon" && gear.gearAssetId != StarterWeapon;
    });
    if (own != state.gearData.end()) {
        if (state.equippedWeaponId.empty() || std::none_of(state.gearData.begin(), state.gearData.end(), [&](const PlayerStateGearData& gear) {
                return gear.id == state.equippedWeaponId && gear.gearAssetId != StarterWeapon;
            }))
            state.equippedWeaponId = own->id;
        return;
    }
    const PlayerStateGearData handgun = PlayerStateGearData::NewCommonWeapon(platform::Guid::NewGuid().ToString(), "handgun");
    state.gearData.push_back(handgun);
    state.equippedWeaponId = handgun.id;
}

}  // namespace

ChapterDebugOptions::ChapterDebugOptions(Services services)
    : platform::OptionContainer("ChapterDebugOptions"), _services(std::move(services)) {
    Add(platform::DevOption::Text("Chapters", "PlayChapter", [this] { return CurrentChapter(); },
                                  [this](std::string id) { PlayChapter(id); }));
}

std::shared_ptr<ChapterDebugOptions> ChapterDebugOptions::FromContainer(std::shared_ptr<platform::Container> container) {
    Services services;
    services.getState = [container] { return container->Resolve<IStartupProfile>()->GetState(); };
    services.overwriteState = [container](const PlayerState& state) { container->Resolve<IStartupProfile>()->OverwriteState(state); };
    services.lastChapterIndex = [container] { return container->Resolve<IPlayerStateSystem>()->GetMaxPlayableChapterIndex(); };
    services.resetApp = [container] {
        container->Resolve<platform::IRequestHandler<AppResetRequest, AppResetResponse>>()->Invoke({});
    };
    return std::make_shared<ChapterDebugOptions>(std::move(services));
}

int32_t ChapterDebugOptions::ParseChapterIndex(const std::string& chapterId) {
    const auto dash = chapterId.find('-');
    if (dash == std::string::npos) return -1;
    int32_t map = 0;
    int32_t chapter = 0;
    if (!ParsePositive(std::string_view(chapterId).substr(0, dash), map) ||
        !ParsePositive(std::string_view(chapterId).substr(dash + 1), chapter) || map > MaxMap || chapter > ChaptersPerMap)
        return -1;
    return (map - 1) * ChaptersPerMap + (chapter - 1);
}

std::string ChapterDebugOptions::CurrentChapter() const { return ChapterId(_services.getState().currentSelectedChapter); }

void ChapterDebugOptions::PlayChapter(const std::string& chapterId) {
    const int32_t index = ParseChapterIndex(chapterId);
    const int32_t last = _services.lastChapterIndex();
    if (index < 0 || index > last) {
        throw platform::ArgumentException("PlayChapter takes a chapter id from 1-1 to " + ChapterId(last) + ", not '" + chapterId + "'.",
                                          "chapterId");
    }
    // A level already on its way read the profile before this change: the app starts over on the
    // changed profile, and its first level is then this chapter's.
    PlayerState state = _services.getState();
    state.currentLiveChapter = index;
    state.currentSelectedChapter = index;
    if (index > 0) {
        state.isFirstMatchTutorialCompleted = true;
        state.isSecondMatchTutorialCompleted = true;
        state.isThirdMatchTutorialCompleted = true;
        // Past the first chapter the hub's tutorials are behind the player too (as the tutorial
        // skip leaves them): the first of them waits on the crate's gear this profile never got.
        state.isTutorialFeatureEnabled = false;
        // Each earlier chapter was tried at least once, so the start opens the hub rather than
        // the tutorial level, whose weapon a later chapter takes away.
        state.totalChaptersAttempts = std::max(state.totalChaptersAttempts, index);
        EquipAWeapon(state);
    }
    _services.overwriteState(state);
    GameLogger::LogInformation("[ChapterDebugOptions] The next level plays chapter " + chapterId);
    _services.resetApp();
}

}  // namespace quorvex
