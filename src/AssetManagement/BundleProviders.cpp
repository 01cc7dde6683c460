/*
 * Finds and loads asset bundles from three places: the files shipped with the app, a cache folder
 * on the device, and a remote server. The built-in and cache providers say whether they hold a
 * bundle and load it from a file. The remote one puts requests into queues that
 * ProcessDownloadQueue serves once a frame, while ExecuteDownload fetches the bytes, hands them to
 * the cache and records the outcome in a DownloadStatus that callers share and watch. The queues
 * have no lock and count on a single thread.
 */
#include "AssetManagement/BundleProviders.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "AssetManagement/AssetNames.h"
#include "Utils/AnalyticString.h"
#include "Utils/AssetBundleUtils.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/LongExtension.h"
#include "Utils/TaskExtensions.h"
#include "platform/Exceptions.h"
#include "platform/compat/Math.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "platform/web/WebRequest.h"

namespace quorvex {

using platform::AssetBundle;
using platform::CancellationToken;
using platform::ObjectRef;
using platform::Task;

namespace {

float AppSeconds() { return platform::Runtime::Current().unscaledTime(); }

// Besides the bundles of the first release: the bundles of the enemies that the shipped chapters
// bring (bat_swarm, witch and witchman in map 1; golem_boss, onehead, slime, slime_elite, twohead
// and wormeye in maps 2 and 3), and the templates and badge of the embedded spring campaign, which
// has no remote bundle store to come from.
const std::vector<std::string>& AndroidBuiltinBundles() {
    // An entry has to match the output of GetLocalPathFromLocation letter for letter: "Bundles/",
    // the platform "Android", the group folder "/ChapterAssets/" and the name "dog" give
    // "Bundles/Android/ChapterAssets/dog". Under another platform name none of them matches.
    static const std::vector<std::string> entries = {
        "Bundles/Android/ChapterAssets/antrax",
        "Bundles/Android/ChapterAssets/bat_swarm",
        "Bundles/Android/ChapterAssets/bossgladiatorboar",
        "Bundles/Android/ChapterAssets/bossgoo",
        "Bundles/Android/ChapterAssets/bossrat",
        "Bundles/Android/ChapterAssets/dog",
        "Bundles/Android/ChapterAssets/forest_endless_quorvex",
        "Bundles/Android/ChapterAssets/forest_endless_meta",
        "Bundles/Android/ChapterAssets/golem_boss",
        "Bundles/Android/ChapterAssets/onehead",
        "Bundles/Android/ChapterAssets/pigman",
        "Bundles/Android/ChapterAssets/pigman_elite",
        "Bundles/Android/ChapterAssets/ruins_contained_quorvex",
        "Bundles/Android/ChapterAssets/ruins_contained_meta",
        "Bundles/Android/ChapterAssets/slime",
        "Bundles/Android/ChapterAssets/slime_elite",
        "Bundles/Android/ChapterAssets/swamp_endless_quorvex",
        "Bundles/Android/ChapterAssets/swamp_endless_meta",
        "Bundles/Android/ChapterAssets/tetanos",
        "Bundles/Android/ChapterAssets/tetanos_elite",
        "Bundles/Android/ChapterAssets/twohead",
        "Bundles/Android/ChapterAssets/witch",
        "Bundles/Android/ChapterAssets/witchman",
        "Bundles/Android/ChapterAssets/wormeye",
        "Bundles/Android/ChapterAssets/zombiebasic",
        "Bundles/Android/ClientAssets/sellx_common",
        "Bundles/Android/ClientAssets/soundbank_quorvex",
        "Bundles/Android/ClientAssets/soundbank_common",
        "Bundles/Android/GearAssets/axe",
        "Bundles/Android/GearAssets/bat",
        "Bundles/Android/GearAssets/boots",
        "Bundles/Android/GearAssets/cap",
        "Bundles/Android/GearAssets/gloves",
        "Bundles/Android/GearAssets/goggles",
        "Bundles/Android/GearAssets/greychestwear",
        "Bundles/Android/GearAssets/greyeyewear",
        "Bundles/Android/GearAssets/greyfootwear",
        "Bundles/Android/GearAssets/greyhandwear",
        "Bundles/Android/GearAssets/greyheadwear",
        "Bundles/Android/GearAssets/greylegwear",
        "Bundles/Android/GearAssets/hammer",
        "Bundles/Android/GearAssets/handgun",
        "Bundles/Android/GearAssets/pants",
        "Bundles/Android/GearAssets/vest",
        "Bundles/Android/SellX/badge_spring",
        "Bundles/Android/SellX/sellx_calendar",
        "Bundles/Android/SellX/sellx_common",
        "Bundles/Android/SellX/sellx_offer_popup",
        "Bundles/Android/SellX/sellx_quests",
    };
    return entries;
}

std::string LeafName(const platform::Exception* error, const std::exception& fallback) {
    return error ? error->TypeName() : typeid(fallback).name();
}

struct Failure {
    std::string type;
    std::string message;
    std::string stackTrace;
};

// An exception_ptr can be inspected just by rethrowing it, so it must not be null. Platform
// exceptions are caught first because they carry their own type name and stack trace; anything not
// derived from std::exception ends as "Exception" with no message.
Failure Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const platform::Exception& e) {
        return {e.TypeName(), e.Message(), e.StackTrace()};
    } catch (const std::exception& e) {
        return {LeafName(nullptr, e), e.what(), {}};
    } catch (...) {
        return {"Exception", "", {}};
    }
}

// The sizes are the total given by the latest progress call, so a download that fails before any
// progress reports whatever length the status already had.
AnyMap BaseProperties(const DownloadStatus& status, const std::string& url) {
    AnyMap properties;
    properties["asset_id"] = status.location.bundleName;
    properties["asset_type"] = ToString(status.location.group);
    properties["download_location"] = url;
    properties["package_size"] = LongExtension::ToPrettyPrintBytes(status.length);
    properties["package_size_bytes"] = status.length;
    return properties;
}

void Send(AnalyticsReportHandler* handler, std::string name, AnyMap properties) {
    if (!handler) return;
    AnalyticsReportEventRequest request;
    request.eventName = std::move(name);
    request.properties = std::move(properties);
    request.immediate = false;
    handler->Invoke(request);
}

}  // namespace

// Throws for an unusable location before any text is built. The local and the network path both
// pass through here, so neither can be made from such a name.
std::string AssetBundlePaths::GetGroupFolder(const AssetBundleLocation& location) {
    RequireAssetPathLocation(location);
    return "/" + ToString(location.group) + "/";
}

std::string AssetBundlePaths::GetLocalPathFromLocation(const AssetBundleLocation& location) {
    return "Bundles/" + AssetBundleUtils::GetBuildPlatformFromRuntimePlatform() + GetGroupFolder(location) +
           location.bundleName;
}

BundleCacheBuiltin::BundleCacheBuiltin() : BundleCacheBuiltin(AndroidBuiltinBundles()) {}

BundleCacheBuiltin::BundleCacheBuiltin(const std::vector<std::string>& entries) : _fileInfo(entries.begin(), entries.end()) {}

bool BundleCacheBuiltin::Contains(std::string name) const {
    std::replace(name.begin(), name.end(), '\\', '/');
    return _fileInfo.contains(name);
}

bool BuiltinAssetBundleProvider::IsAvailable(const AssetBundleLocation& location) {
    return _bundleCacheBuiltin.Contains(AssetBundlePaths::GetLocalPathFromLocation(location));
}

// Loads from the path that IsAvailable looks up, below the package folder. The token is not used,
// so the load cannot be cancelled from here.
Task<ObjectRef<AssetBundle>> BuiltinAssetBundleProvider::GetAssetBundle(const AssetBundleLocation& location,
                                                                        CancellationToken) {
    auto path = platform::Runtime::Current().packageDataFolder() / AssetBundlePaths::GetLocalPathFromLocation(location);
    return AssetBundle::LoadFromFile(path);
}

std::filesystem::path CacheAssetBundleProvider::SavePath() { return platform::Runtime::Current().persistentDataFolder(); }

// Group and name go into one flat file name, for example "V1_ChapterAssets_dog" in the save
// folder. The check up front keeps separators out of the name, so the file cannot land in another
// folder.
std::string CacheAssetBundleProvider::GetCachePathFromLocation(const AssetBundleLocation& location) {
    RequireAssetPathLocation(location);
    return SavePath().string() + "/V1_" + ToString(location.group) + "_" + location.bundleName;
}

// Asks the disk once per location and then answers from memory, so a file added or deleted by
// anything but CacheBundle and ClearCachedBundle goes unnoticed. A file system error counts as
// absent.
bool CacheAssetBundleProvider::IsAvailable(const AssetBundleLocation& location) {
    if (auto it = _availabilityStatus.find(location); it != _availabilityStatus.end()) return it->second;
    std::error_code error;
    const bool present = std::filesystem::is_regular_file(GetCachePathFromLocation(location), error);
    _availabilityStatus[location] = present;
    return present;
}

// Looks at the disk again instead of using the remembered answer. A file that does not load as a
// bundle is deleted, so the broken copy is not offered again. The location is read after the wait,
// so the caller must keep it alive until the task ends.
Task<ObjectRef<AssetBundle>> CacheAssetBundleProvider::GetAssetBundle(const AssetBundleLocation& location,
                                                                      CancellationToken) {
    const auto path = GetCachePathFromLocation(location);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) throw platform::FileNotFoundException(path, path);
    auto bundle = co_await AssetBundle::LoadFromFile(path);
    if (!bundle) {
        ClearCachedBundle(location);
        throw platform::InvalidDataException("Cached asset bundle is corrupt");
    }
    co_return bundle;
}

// Writes to a ".part" file and renames it over the real name, so an interrupted write leaves at
// most the side file and not a half-written bundle under the name that readers open. Availability
// is set after the rename; a failure of either step throws and leaves it as it was.
void CacheAssetBundleProvider::CacheBundle(const AssetBundleLocation& location, const std::vector<uint8_t>& data) {
    const std::filesystem::path path = GetCachePathFromLocation(location);
    const std::filesystem::path aside = path.string() + ".part";
    std::error_code error;
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        if (out) out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        // Closing flushes what is still buffered, so a full disk shows up here as a failed stream
        // instead of being lost in the destructor.
        if (out) out.close();
        if (!out) {
            std::filesystem::remove(aside, error);
            throw platform::IOException("Could not write the cached bundle " + path.string());
        }
    }
    std::filesystem::rename(aside, path, error);
    if (error) {
        // A second error code keeps the reason of the failed rename for the message below.
        std::error_code ignored;
        std::filesystem::remove(aside, ignored);
        throw platform::IOException("Could not write the cached bundle " + path.string() + ": " + error.message());
    }
    _availabilityStatus[location] = true;
}

void CacheAssetBundleProvider::ClearCachedBundle(const AssetBundleLocation& location) {
    const auto path = GetCachePathFromLocation(location);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return;
    std::filesystem::remove(path, error);
    _availabilityStatus[location] = false;
}

// Fills the fields of the queues before starting the loop, which holds the queues by shared
// pointer and not the provider. The loop therefore runs on after the provider is gone, until the
// token is cancelled.
RemoteAssetBundleProvider::RemoteAssetBundleProvider(BackendEnvironment environment, RemoteBundleRoots roots,
                                                     std::shared_ptr<IAssetBundleCache> cache,
                                                     std::shared_ptr<AnalyticsReportHandler> analyticsHandler,
                                                     CancellationToken token)
    : _backendEnvironment(environment), _roots(std::move(roots)), _queues(std::make_shared<Queues>()) {
    _queues->cache = std::move(cache);
    _queues->analyticsHandler = std::move(analyticsHandler);
    TaskExtensions::Forget(platform::SuppressCancellationThrow(ProcessDownloadQueue(_queues, token)),
                           "RemoteAssetBundleProvider1");
}

void RemoteAssetBundleProvider::Preload(const AssetBundleLocation& location) {
    EnqueueAssetDownload(location, DownloadMode::Background, false);
}

// The status returned is the live one, so the caller can watch its state and byte counts change.
// With failOnCacheError set, a bundle that cannot be written to the cache counts as a failed
// download.
std::shared_ptr<DownloadStatus> RemoteAssetBundleProvider::PreloadInForeground(const AssetBundleLocation& location,
                                                                               bool failOnCacheError) {
    return EnqueueAssetDownload(location, DownloadMode::Foreground, failOnCacheError);
}

DownloadQueues RemoteAssetBundleProvider::GetDownloadQueues() const {
    return {_queues->activeDownloads, _queues->forceStartDownloads, _queues->downloadQueue};
}

// An empty root means that no remote store is set, which EnqueueAssetDownload turns into a final
// failure. A value outside the enum throws.
std::string RemoteAssetBundleProvider::GetAssetRootForEnvironment(BackendEnvironment environment) const {
    switch (environment) {
    case BackendEnvironment::Dev:
    case BackendEnvironment::Local: return _roots.development;
    case BackendEnvironment::Staging: return _roots.qualityAssurance;
    case BackendEnvironment::Prod: return _roots.production;
    }
    throw platform::NotImplementedException("Backend environment " +
                                            std::to_string(static_cast<int32_t>(environment)) + " is undefined");
}

std::string RemoteAssetBundleProvider::GetNetworkPathFromLocation(const AssetBundleLocation& location) const {
    return GetAssetRootForEnvironment(_backendEnvironment) + "/V1/" + AssetBundleUtils::GetBuildPlatformFromRuntimePlatform() +
           AssetBundlePaths::GetGroupFolder(location) + location.bundleName;
}

// Joins the request onto a download that is already active or waiting in downloadQueue, and
// otherwise creates one. The retry field tells the kinds apart: set for background, empty for
// foreground. A foreground request thus upgrades a background download by clearing retry, while
// the reverse merely logs a warning.
std::shared_ptr<DownloadStatus> RemoteAssetBundleProvider::EnqueueAssetDownload(const AssetBundleLocation& location,
                                                                               DownloadMode mode,
                                                                               bool failOnCacheError) {
    auto same = [&](const std::shared_ptr<DownloadStatus>& status) {
        return status->location.group == location.group && status->location.bundleName == location.bundleName;
    };
    auto warnIfForeground = [&](const DownloadStatus& status) {
        if (mode == DownloadMode::Background && !status.retry) {
            GameLogger::LogWarning("[RemoteAssetBundleProvider] Trying to move foreground download for " +
                                   ToString(location.group) + "/" + location.bundleName +
                                   " to background, this is not supported");
        }
    };
    auto& q = *_queues;
    if (auto it = std::find_if(q.activeDownloads.begin(), q.activeDownloads.end(), same); it != q.activeDownloads.end()) {
        auto status = *it;
        // Clearing retry also cuts short a running cooldown and makes a later failure final.
        if (mode == DownloadMode::Foreground) status->retry.reset();
        else warnIfForeground(*status);
        // Once one caller wants cache errors to count, they count for everyone who shares the
        // download.
        status->failOnCacheError = status->failOnCacheError || failOnCacheError;
        return status;
    }
    if (auto it = std::find_if(q.downloadQueue.begin(), q.downloadQueue.end(), same); it != q.downloadQueue.end()) {
        auto status = *it;
        status->failOnCacheError = status->failOnCacheError || failOnCacheError;
        if (mode == DownloadMode::Background) {
            warnIfForeground(*status);
            return status;
        }
        status->retry.reset();
        q.downloadQueue.erase(it);
        q.forceStartDownloads.push_back(status);
        return status;
    }
    auto status = std::make_shared<DownloadStatus>();
    status->location = location;
    status->state = DownloadStatus::State::Pending;
    if (mode == DownloadMode::Background) status->retry.emplace(ExponentialBackout::DefaultForDownload());
    status->createAppTime = status->startAppTime = AppSeconds();
    status->failOnCacheError = failOnCacheError;
    if (GetAssetRootForEnvironment(_backendEnvironment).empty()) {
        // No remote root is set: the answer is final, so nothing is queued or retried.
        status->retry.reset();
        status->result = Result<std::vector<uint8_t>>::FromException(std::make_exception_ptr(
            platform::NotSupportedException("No remote bundle root is set for " + location.ToString())));
        status->state = DownloadStatus::State::Complete;
        return status;
    }
    status->url = GetNetworkPathFromLocation(location);
    (mode == DownloadMode::Background ? q.downloadQueue : q.forceStartDownloads).push_back(status);
    return status;
}

// Each frame first takes out finished downloads, then starts the forced ones together, then at
// most one background download, and that only when nothing is active. With 2 forced and 3 queued,
// the 2 start now and the queue waits until both are done. A background download in its cooldown
// counts as active too and holds the others back.
Task<> RemoteAssetBundleProvider::ProcessDownloadQueue(std::shared_ptr<Queues> queues, CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        auto& active = queues->activeDownloads;
        // Runs from the back, so erasing slot i leaves the slots still to be visited in place.
        for (size_t i = active.size(); i-- > 0;) {
            auto status = active[i];
            if (status->state != DownloadStatus::State::Complete) continue;
            active.erase(active.begin() + static_cast<std::ptrdiff_t>(i));
            // A failed background download goes to the end of the queue, so those already waiting
            // get their turn before its next attempt. Being Pending again, it no longer reads as
            // finished.
            if (!status->result.IsSuccess() && status->retry) {
                status->state = DownloadStatus::State::Pending;
                queues->downloadQueue.push_back(status);
            }
        }
        if (!queues->forceStartDownloads.empty()) {
            // The list is taken out before the loop, so a request added while a download starts
            // cannot upset the iteration.
            auto starting = std::move(queues->forceStartDownloads);
            queues->forceStartDownloads.clear();
            for (auto& status : starting) {
                active.push_back(status);
                TaskExtensions::Forget(platform::SuppressCancellationThrow(ExecuteDownload(queues, status, token)),
                                       "RemoteAssetBundleProvider2");
            }
        }
        if (active.empty() && !queues->downloadQueue.empty()) {
            auto status = queues->downloadQueue.front();
            queues->downloadQueue.erase(queues->downloadQueue.begin());
            active.push_back(status);
            TaskExtensions::Forget(platform::SuppressCancellationThrow(ExecuteDownload(queues, status, token)),
                                   "RemoteAssetBundleProvider3");
        }
        co_await platform::NextFrame(token);
    }
}

// Makes one attempt. Its failures are not thrown on but end up in result, and the queue loop
// decides whether another attempt follows.
Task<> RemoteAssetBundleProvider::ExecuteDownload(std::shared_ptr<Queues> queues, std::shared_ptr<DownloadStatus> status,
                                                  CancellationToken token) {
    std::exception_ptr failure;
    bool canceled = false;
    try {
        if (status->retry && !status->retry->IsFirstAttempt()) {
            status->result.exception = nullptr;
            status->state = DownloadStatus::State::Cooldown;
            const float cooldown = status->retry->GetRetryCooldown();
            // Ten ticks of 0.1 s make a second, so a cooldown of 3 s gives 30. An infinite one
            // gives 0 and the attempt starts at once. The product is 64-bit because a large
            // int32_t times 10 would overflow. Waiting in slices lets a foreground request, which
            // clears retry, end the cooldown within a tick.
            const int64_t ticks = std::isinf(cooldown) ? 0 : int64_t{platform::Math::TruncateTo<int32_t>(cooldown)} * 10;
            for (int64_t tick = 0; tick < ticks && status->retry; ++tick) {
                co_await platform::Delay(0.1, platform::DelayType::Unscaled, token);
            }
            if (status->retry) status->retry->NextAttempt();
        } else if (status->retry) {
            status->retry->NextAttempt();
        }

        const std::string url = status->url;
        // The throw lands in the handler below, so a refused address is recorded and reported like
        // other failed downloads.
        if (!url.starts_with("https://") && !IsLoopbackAddress(url)) {
            throw platform::NotSupportedException("Remote bundles are fetched over HTTPS only: " + url);
        }
        auto request = platform::WebRequest::Get(url);
        request.SetDisableCache(true);
        // Untrusted bytes: the transfer stops once it passes the cap, so an oversized or endless
        // answer is never held whole.
        request.SetMaxBodyBytes(AssetBundle::maxBytes);
        // The start event waits for the first progress call, which brings a total size. The flag
        // belongs to this attempt, so a retry can send the event again.
        bool reported = false;
        std::weak_ptr<Queues> weakQueues = queues;
        auto progress = [status, weakQueues, reported](uint64_t received, uint64_t total) mutable {
            status->downloaded = static_cast<int64_t>(received);
            status->length = static_cast<int64_t>(total);
            if (reported) return;
            reported = true;
            if (auto owner = weakQueues.lock()) {
                Send(owner->analyticsHandler.get(), "asset started downloading", BaseProperties(*status, status->url));
            }
        };
        auto sending = request.SendWebRequest(progress, token);
        status->state = DownloadStatus::State::Started;
        // Restarted here, so download_time leaves out the time spent in the queue and in the
        // cooldown.
        status->startAppTime = AppSeconds();
        GameLogger::LogInformation("[RemoteAssetBundleProvider] Downloading bundle from " + url);
        co_await sending;
        auto bytes = co_await request.AwaitBodyBytes(token);
        GameLogger::LogInformation("[RemoteAssetBundleProvider] Downloaded bundle from " + url + " - size " +
                                   std::to_string(bytes.size()) + "b");
        // A cache failure is reported, but the bytes stay usable and the download still succeeds
        // unless failOnCacheError is set. The flag is read after the transfer, so a request that
        // joins while bytes are arriving can still turn it on.
        try {
            queues->cache->CacheBundle(status->location, bytes);
        } catch (...) {
            auto cacheError = std::current_exception();
            auto described = Describe(cacheError);
            auto properties = BaseProperties(*status, url);
            properties["error_type"] = described.type;
            properties["error_message"] = described.message;
            properties["stacktrace"] = AnalyticString::SplitString(described.stackTrace);
            Send(queues->analyticsHandler.get(), "asset cache save failed", std::move(properties));
            if (status->failOnCacheError) {
                std::shared_ptr<const platform::Exception> inner;
                try {
                    std::rethrow_exception(cacheError);
                } catch (const platform::Exception& e) {
                    inner = e.Clone();
                } catch (...) {
                }
                throw platform::AssetCachingException("Caching Asset Failed", inner);
            }
        }
        auto properties = BaseProperties(*status, url);
        properties["download_time"] = AppSeconds() - status->startAppTime;
        Send(queues->analyticsHandler.get(), "asset completed downloading", std::move(properties));
        status->result = Result<std::vector<uint8_t>>::FromValue(std::move(bytes));
    } catch (const platform::OperationCanceledException&) {
        // A cancellation is stored as the result too, but it is neither logged nor sent as a
        // failed download.
        canceled = true;
        failure = std::current_exception();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        status->result = Result<std::vector<uint8_t>>::FromException(failure);
        if (!canceled) {
            auto described = Describe(failure);
            GameLogger::LogInformation("[RemoteAssetBundleProvider] Failed downloading asset " + status->location.ToString() +
                                       " - " + described.type + " : " + described.message + " ");
            auto properties = BaseProperties(*status, status->url);
            properties["download_time"] = AppSeconds() - status->startAppTime;
            properties["error_type"] = described.type;
            properties["error_message"] = described.message;
            Send(queues->analyticsHandler.get(), "asset download failed", std::move(properties));
        }
    }
    // Set last, because the queue loop and the waiting callers read result as soon as they see
    // Complete.
    status->state = DownloadStatus::State::Complete;
}

// Asks for the bundle in the foreground and waits. The token ends just this wait; the download
// carries on under the provider's token and can still reach the cache. The cache pointer is copied
// first, so the provider is not touched after the wait, but location is and must stay alive until
// then.
Task<ObjectRef<AssetBundle>> RemoteAssetBundleProvider::GetAssetBundle(const AssetBundleLocation& location,
                                                                       CancellationToken token) {
    auto status = EnqueueAssetDownload(location, DownloadMode::Foreground, false);
    auto cache = _queues->cache;
    auto complete = platform::WaitUntil([status] { return status->state == DownloadStatus::State::Complete; }, token);
    co_await complete;
    if (!status->result.IsSuccess()) std::rethrow_exception(status->result.exception);
    auto bundle = co_await AssetBundle::LoadFromBytes(status->result.value);
    if (!bundle) {
        // ExecuteDownload may have cached these same bytes, so the unusable copy is removed before
        // it can be loaded from there.
        cache->ClearCachedBundle(location);
        throw platform::InvalidDataException("Could not load asset bundle from buffer");
    }
    co_return bundle;
}

}  // namespace quorvex
