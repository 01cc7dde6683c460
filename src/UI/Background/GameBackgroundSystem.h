/*
 * Declares the system that owns the current background: the loaded template, the copy placed in
 * the scene and the bundle reference behind them. Callers load through the interface and then show
 * or hide the copy; the accessors expose the state of the last load. Dispose releases everything
 * by way of UnloadBackgroundTemplate.
 */
#pragma once

#include <memory>
#include <string>

#include "AssetManagement/IAssetBundleService.h"
#include "Data/Assets/AssetBundleLocation.h"
#include "Data/RemoteX/ChapterData.h"
#include "DataSource/IDataCollectionSource.h"
#include "Contracts/IGameSceneSystem.h"
#include "Profiling/ITimingService.h"
#include "UI/Background/IGameBackgroundSystem.h"
#include "platform/di/EntryPoints.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

class IPlayerStateSystem;

// Must be owned by a shared_ptr: the load coroutines call shared_from_this, which throws
// std::bad_weak_ptr on an object that is not.
class GameBackgroundSystem final : public IGameBackgroundSystem,
                                   public platform::IDisposable,
                                   public std::enable_shared_from_this<GameBackgroundSystem> {
public:
    // Normal also covers the default background; Error stands before the first load and after one
    // where the default failed too.
    enum class BackgroundType : int32_t { Error = 0, Normal = 1 };

    // Serves both as the bundle name and, through AssetPath, as the prefab's file name.
    static constexpr const char* DefaultBackgroundName = "forest_endless_quorvex";

    GameBackgroundSystem(std::shared_ptr<IAssetBundleService> assetBundleService,
                         std::shared_ptr<IDataCollectionSource<int32_t, ChapterData>> chapterDataSource,
                         std::shared_ptr<ITimingService> timingService, std::shared_ptr<IGameSceneSystem> gameSceneSystem,
                         std::shared_ptr<IPlayerStateSystem> playerStateSystem);

    platform::Task<> LoadAndInstantiateBackgroundIfNeeded(int32_t chapterIndex,
                                                          platform::CancellationToken token) override;
    void HideBackground() override;
    void ShowBackground() override;
    std::string GetLastBackgroundName() override;

    bool IsLoading() const { return _isLoading; }
    // Null while no template is held, for instance during the first load.
    platform::GameObject* GetLoadedBackgroundTemplate() const { return _backgroundTemplate.Get(); }
    // The chapter's own background name, even when the default was loaded in its place.
    const std::string& GetRequestedBgNameForAnalytics() const { return _requestedBgNameForAnalytics; }
    platform::GameObject* instantiatedBackground() const { return _instantiatedBackground.Get(); }

    // None when the bundle is not on the device, fails to load, or the token is canceled; the
    // bundle's reference is given back whenever no template comes out of it.
    platform::Task<platform::ObjectRef<platform::GameObject>> LoadBackgroundTemplate(std::string bundleName,
                                                                                      bool isDefault,
                                                                                      int32_t chapterIndex,
                                                                                      platform::CancellationToken token);
    // Frees the held bundle, drops the template and destroys the copy in the scene.
    void UnloadBackgroundTemplate();
    void Dispose() override;

    static std::string AssetPath(const std::string& backgroundName);

private:
    platform::Task<> Load(int32_t chapterIndex, platform::CancellationToken token);

    std::shared_ptr<IAssetBundleService> _assetBundleService;
    std::shared_ptr<IDataCollectionSource<int32_t, ChapterData>> _chapterDataSource;
    std::shared_ptr<ITimingService> _timingService;
    std::shared_ptr<IGameSceneSystem> _gameSceneSystem;
    std::shared_ptr<IPlayerStateSystem> _playerStateSystem;
    platform::ObjectRef<platform::GameObject> _backgroundTemplate;
    platform::ObjectRef<platform::GameObject> _instantiatedBackground;
    // The bundle tried last, whether or not it loaded; only _bundleHeld tells if it must be freed.
    AssetBundleLocation _bgBundleLocation;
    // Read together with _lastBackgroundName: the name counts only while this is Normal.
    BackgroundType _lastBackgroundType = BackgroundType::Error;
    std::string _lastBackgroundName;
    std::string _requestedBgNameForAnalytics;
    // True from the start of Load until it exits; it turns away overlapping requests.
    bool _isLoading = false;
    // Whether the bundle of _bgBundleLocation holds a reference this system owes back.
    bool _bundleHeld = false;
};

}  // namespace quorvex
