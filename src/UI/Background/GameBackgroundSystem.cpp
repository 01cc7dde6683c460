/*
 * Loads a chapter's background prefab from its asset bundle and keeps one hidden or shown copy of
 * it in the scene. A request passes the busy check, then Load compares the name with the last one,
 * releases the old background, fetches the new template, falls back to the default if that fails,
 * and instantiates the result inactive. The bundle reference taken by LoadBackgroundTemplate stays
 * held while the template is in use and is returned by UnloadBackgroundTemplate. _bgBundleLocation
 * and _bundleHeld tie these two together and must change in step.
 */
#include "UI/Background/GameBackgroundSystem.h"

#include <utility>

#include "Utils/Logging/GameLogger.h"
#include "platform/Exceptions.h"
#include "platform/assets/AssetBundle.h"

namespace quorvex {

namespace {

constexpr const char* TraceCategory = "GameBackgroundSystem";

// Ends its sample when the step it measures ends, thrown out of or not.
struct TraceScope {
    std::shared_ptr<ITimingSample> sample;
    ~TraceScope() {
        // The sample may be null, in which case there is nothing to end.
        if (sample) sample->Dispose();
    }
};

}  // namespace

GameBackgroundSystem::GameBackgroundSystem(std::shared_ptr<IAssetBundleService> assetBundleService,
                                           std::shared_ptr<IDataCollectionSource<int32_t, ChapterData>> chapterDataSource,
                                           std::shared_ptr<ITimingService> timingService,
                                           std::shared_ptr<IGameSceneSystem> gameSceneSystem,
                                           std::shared_ptr<IPlayerStateSystem> playerStateSystem)
    : _assetBundleService(std::move(assetBundleService)),
      _chapterDataSource(std::move(chapterDataSource)),
      _timingService(std::move(timingService)),
      _gameSceneSystem(std::move(gameSceneSystem)),
      _playerStateSystem(std::move(playerStateSystem)) {}

std::string GameBackgroundSystem::AssetPath(const std::string& backgroundName) {
    return "Assets/Export/Chapters/Quorvex/" + backgroundName + ".prefab";
}

// A request made during a load is dropped, not queued. The caller gets a completed task, so
// awaiting it does not mean that the background asked for is there.
platform::Task<> GameBackgroundSystem::LoadAndInstantiateBackgroundIfNeeded(int32_t chapterIndex,
                                                                            platform::CancellationToken token) {
    if (_isLoading) {
        GameLogger::LogError("[GameBackgroundSystem] : A background is already loading, discarding new load request.");
        return platform::Task<>::Completed();
    }
    return Load(chapterIndex, std::move(token));
}

platform::Task<> GameBackgroundSystem::Load(int32_t chapterIndex, platform::CancellationToken token) {
    // Keeps the system alive across the awaits. It is declared before clearLoading and so
    // destroyed after it, which means the flag still exists when it is reset.
    auto self = shared_from_this();
    _isLoading = true;
    // Resets the flag on every way out, early returns and exceptions included; otherwise one
    // failed load would block all later ones.
    struct ClearLoading {
        bool& flag;
        ~ClearLoading() { flag = false; }
    } clearLoading{_isLoading};
    platform::Transform* backgroundNode = _gameSceneSystem->GetQuorvexBackgroundNode();
    // An index at or past the end leaves the present background as it is: with 10 chapters, index
    // 10 returns here.
    if (chapterIndex >= _chapterDataSource->GetDataCollectionLength()) co_return;
    const std::string name = _chapterDataSource->GetData(chapterIndex).quorvexBgAssetId;
    _requestedBgNameForAnalytics = name;
    // Chapters that share a background reuse the loaded one. After a fallback the remembered name
    // is the default's, so asking again for the name that failed tries its bundle once more.
    if (_lastBackgroundType == BackgroundType::Normal && _lastBackgroundName == name) co_return;

    // Must come before the load, which overwrites _bgBundleLocation, the only record of which
    // bundle to free.
    UnloadBackgroundTemplate();
    _backgroundTemplate = co_await LoadBackgroundTemplate(name, false, chapterIndex, token);
    _lastBackgroundName = name;
    _lastBackgroundType = BackgroundType::Normal;
    // Only a real failure leads to the default; a canceled request does not start a second load.
    if (!_backgroundTemplate.Get() && !token.IsCancellationRequested()) {
        GameLogger::LogInformation("[GameBackgroundSystem] Loading default background.");
        _backgroundTemplate = co_await LoadBackgroundTemplate(DefaultBackgroundName, true, chapterIndex, token);
        _lastBackgroundName = DefaultBackgroundName;
        _lastBackgroundType = BackgroundType::Normal;
    }
    platform::GameObject* loaded = _backgroundTemplate.Get();
    if (!loaded) {
        if (token.IsCancellationRequested()) co_return;
        GameLogger::LogInformation("[GameBackgroundSystem] Error loading background.");
        // Forgetting the name lets the next request try again, and makes GetLastBackgroundName
        // answer with the default meanwhile.
        _lastBackgroundType = BackgroundType::Error;
        _lastBackgroundName.clear();
        throw platform::FileNotFoundException("Could not load background " + _bgBundleLocation.bundleName);
    }
    platform::GameObject* copy = platform::Instantiate(loaded, backgroundNode, false);
    copy->name = loaded->name;
    _instantiatedBackground = copy;
    // The copy stays inactive until ShowBackground is called.
    HideBackground();
}

platform::Task<platform::ObjectRef<platform::GameObject>> GameBackgroundSystem::LoadBackgroundTemplate(
    std::string bundleName, bool isDefault, int32_t chapterIndex, platform::CancellationToken token) {
    auto self = shared_from_this();
    _bgBundleLocation = AssetBundleLocation{bundleName, AssetLocationGroup::ChapterAssets};
    const AssetBundleLocation location = _bgBundleLocation;
    // Returns before any reference is taken, so there is nothing to give back.
    if (!_assetBundleService->IsAvailableLocally(location)) co_return platform::ObjectRef<platform::GameObject>();
    GameLogger::LogInformation("[GameBackgroundSystem] Loading " + bundleName + ".");

    Result<platform::ObjectRef<platform::AssetBundle>> loaded;
    {
        TraceScope trace{_timingService->Trace(TraceCategory, "Load background bundle: " + bundleName)};
        try {
            loaded = co_await _assetBundleService->LoadBundle(location, token);
        } catch (const platform::OperationCanceledException&) {
            co_return platform::ObjectRef<platform::GameObject>();
        }
    }
    // Success or failure, a returned load holds a reference.
    _bundleHeld = true;
    // Frees the bundle and clears the flag together, so that a later UnloadBackgroundTemplate does
    // not free the same reference again.
    auto giveBack = [this, &location] {
        _assetBundleService->FreeBundle(location);
        _bundleHeld = false;
    };
    // Tested before the result, so a canceled load is not logged as a failed one.
    if (token.IsCancellationRequested()) {
        giveBack();
        co_return platform::ObjectRef<platform::GameObject>();
    }
    if (!loaded.IsSuccess()) {
        GameLogger::LogInformation("[GameBackgroundSystem] Failed loading " + bundleName);
        giveBack();
        co_return platform::ObjectRef<platform::GameObject>();
    }

    platform::ObjectRef<platform::GameObject> asset;
    {
        TraceScope trace{_timingService->Trace(TraceCategory, "Load background assets from bundle: " + bundleName)};
        const ChapterData chapter = _chapterDataSource->GetData(chapterIndex);
        // bundleName chooses only the bundle; the prefab inside it is found by the default name or
        // by the chapter's own id.
        const std::string path = AssetPath(isDefault ? std::string(DefaultBackgroundName) : chapter.quorvexBgAssetId);
        platform::AssetBundle* bundle = loaded.value.Get();
        try {
            auto assetLoad = bundle->LoadAssetAsync<platform::GameObject>(path);
            asset = co_await assetLoad;
        } catch (...) {
            // The exception goes on to the caller, which gets no template, so the reference has to
            // be returned first.
            giveBack();
            throw;
        }
    }
    if (!asset.Get() || token.IsCancellationRequested()) {
        giveBack();
        co_return platform::ObjectRef<platform::GameObject>();
    }
    co_return asset;
}

// Also works with nothing loaded, and a second call in a row finds the flag cleared and the
// references empty.
void GameBackgroundSystem::UnloadBackgroundTemplate() {
    if (_bundleHeld && !_bgBundleLocation.bundleName.empty()) _assetBundleService->FreeBundle(_bgBundleLocation);
    _bundleHeld = false;
    _backgroundTemplate = nullptr;
    if (platform::GameObject* clone = _instantiatedBackground.Get()) platform::Object::Destroy(clone);
    _instantiatedBackground = nullptr;
}

void GameBackgroundSystem::Dispose() { UnloadBackgroundTemplate(); }

void GameBackgroundSystem::ShowBackground() {
    if (platform::GameObject* clone = _instantiatedBackground.Get()) clone->SetActive(true);
}

void GameBackgroundSystem::HideBackground() {
    if (platform::GameObject* clone = _instantiatedBackground.Get()) clone->SetActive(false);
}

// Before the first load, or after one that failed, this logs a warning and returns the default
// name, so the result is never empty.
std::string GameBackgroundSystem::GetLastBackgroundName() {
    if (_lastBackgroundType == BackgroundType::Normal && !_lastBackgroundName.empty()) return _lastBackgroundName;
    GameLogger::LogWarning("[GameBackgroundSystem] : Could not retrieve last used background name... Sending default.");
    return DefaultBackgroundName;
}

}  // namespace quorvex
