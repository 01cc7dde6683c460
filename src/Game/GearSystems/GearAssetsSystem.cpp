/*
 * Follows an owned gear from its profile record to a drawable picture. Track enters the gear in a
 * bundle dictionary, LoadGearBundle stores its bundle there, and TryLoadRewardGearAsset takes the
 * gear object out of that bundle and keeps its reward sprite in a second dictionary. Loads for the
 * character, the level, previews and presentation return their result to the caller and leave both
 * dictionaries alone. The loads are coroutines that hold a shared pointer to the system while they
 * wait, copy a dictionary before looping over it with waits, and check for cancellation after a
 * wait. Rewarded gear enters at the end of the file: it is stored in the profile, reported, then
 * tracked.
 */
#include "Game/GearSystems/GearAssetsSystem.h"

#include <algorithm>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/compat/Guid.h"
#include "platform/scene/GameObject.h"

#include "AssetManagement/AssetNames.h"
#include "Data/Assets/AssetLocation.h"
#include "Shared/Templates/GearReferencesProvider.h"
#include "Shared/Templates/HeadwearHairHandlingProvider.h"
#include "Utils/GearItemHelper.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::AssetBundle;
using platform::CancellationToken;
using platform::GameObject;
using platform::ObjectRef;
using platform::Sprite;
using platform::Task;

namespace {

// Compared with the asset id of profile gear in PopulateOwnedGearAssets, which leaves this one out
// once the live chapter is above 0.
constexpr const char* kStarterWeapon = "bananagun";

// Logs and refuses an id that would run outside its folder or into a file name or URL.
bool IsAcceptedAssetId(const std::string& id) {
    if (IsSafeAssetName(id)) return true;
    GameLogger::LogError("[GearAssetsSystem] Refused the gear asset id \"" + id +
                         "\": only letters, digits, \"_\" and \"-\" may name a gear asset.");
    return false;
}

// The bundle is named by the asset id itself, so two owned copies of one model share a location
// and differ only in the gear record of their dictionary key.
AssetBundleLocation BundleOf(const std::string& gearAssetId) { return {gearAssetId, AssetLocationGroup::GearAssets}; }

// The pictures of one use and rarity; a gear object without them fails the load.
const ElementRefData& RarityPictures(GameObject* object, GearUsageType usage, GearRarityType rarity, const std::string& what) {
    // A null object takes the same path as one without the component: both end in the exception
    // below. Callers may therefore use the object after this function has returned.
    auto* provider = object ? object->GetComponent<GearReferencesProvider>() : nullptr;
    if (!provider) throw platform::InvalidOperationException("[GearAssetsSystem] " + what + " has no gear references.");
    return provider->GearReferences().At(usage).refData.At(rarity);
}

// Keys and values are parallel lists, so the index of the matching key picks the value. The result
// points into the given pictures and is null for an element that is not listed.
const SpritesList* ElementPictures(const ElementRefData& pictures, ElementType element) {
    const auto& keys = pictures.elementReferences.Keys();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == element) return &pictures.elementReferences.Values()[i];
    }
    return nullptr;
}

// A null list and an empty one both give an empty reference, so a missing element is an ordinary
// result here and not an error.
ObjectRef<Sprite> FirstSprite(const SpritesList* list) {
    return list && !list->sprites.empty() ? list->sprites.front() : ObjectRef<Sprite>();
}

// Has two ways to fail: an object without gear references throws, while an element without
// pictures gives an empty sprite that the caller has to check.
ObjectRef<Sprite> RewardSprite(GameObject* object, const std::string& rarity, const std::string& element, const std::string& what) {
    const auto& pictures = RarityPictures(object, GearUsageType::Reward, GearItemHelper::FromStringToEnumRarity(rarity), what);
    return FirstSprite(ElementPictures(pictures, GearItemHelper::FromStringToEnumGearElementType(element)));
}

std::string MessageOf(const std::exception_ptr& error) {
    // Rethrowing a null exception pointer is undefined behaviour, so a failure that carries no
    // exception is answered before the try.
    if (!error) return "no asset";
    try {
        // Rethrowing is the way to get at the type behind an exception pointer. The platform's own
        // type is tried first so that its fuller ToString text is used.
        std::rethrow_exception(error);
    } catch (const platform::Exception& e) {
        return e.ToString();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

void LogMissingGearData(const std::string& assetId, const platform::Exception& error) {
    GameLogger::LogError("[GearAssetsSystem] Could not find a gear with the key " + assetId + " in the config. Ignoring it... " +
                         "Full exception: " + error.ToString());
}

// Hides the spinner on every way out of a load, a failure or a cancellation included.
class SpinnerGuard {
public:
    // Showing in the constructor pairs each Show with exactly one Hide. In a coroutine the guard
    // lives in the coroutine's frame, so the spinner stays up across the waits.
    explicit SpinnerGuard(IBusySpinnerSystem& spinner) : _spinner(spinner) { _spinner.Show(); }
    ~SpinnerGuard() { _spinner.Hide(); }
    // A copy would call Hide a second time for a single Show.
    SpinnerGuard(const SpinnerGuard&) = delete;
    SpinnerGuard& operator=(const SpinnerGuard&) = delete;

private:
    // Only a reference, so whoever creates the guard must keep the spinner system alive for longer
    // than the guard.
    IBusySpinnerSystem& _spinner;
};

}  // namespace

GearAssetsSystem::GearAssetsSystem(std::shared_ptr<IPlayerStateSystem> playerStateSystem,
                                   std::shared_ptr<IAssetBundleService> assetBundleService,
                                   std::shared_ptr<GearDataSource> gearDataSource,
                                   std::shared_ptr<IGameAnalyticsSystem> gameAnalyticsSystem,
                                   std::shared_ptr<IBusySpinnerSystem> busySpinnerSystem,
                                   std::shared_ptr<IGearProxyService> gearProxyService, std::shared_ptr<IAssetService> assetService)
    : _playerStateSystem(std::move(playerStateSystem)),
      _assetBundleService(std::move(assetBundleService)),
      _gearDataSource(std::move(gearDataSource)),
      _gameAnalyticsSystem(std::move(gameAnalyticsSystem)),
      _busySpinnerSystem(std::move(busySpinnerSystem)),
      _gearProxyService(std::move(gearProxyService)),
      _assetService(std::move(assetService)) {
    // The three handlers capture a plain this, because no shared pointer to the object exists yet
    // during construction. The returned ids must be kept, since they are what RemoveFromProxy uses
    // to take the handlers out before the object goes away.
    _newGearLoadTasksId =
        _gearProxyService->GetNewGearLoadTasks().Add([this](CancellationToken token) { return GetNewGearLoadTasks(token); });
    _gearSpriteId = _gearProxyService->GetGearSprite().Add(
        [this](const std::string& id, const std::string& rarity, const std::string& element) {
            return GetRewardGearSprite(id, rarity, element);
        });
    _presentationId = _gearProxyService->LoadGearAssetForPresentationOnly().Add(
        [this](std::shared_ptr<GearResourceItem> item, CancellationToken token) {
            return LoadRewardGearAssetForPresentationOnly(std::move(item), token);
        });
    // Runs last because it reads the player state, which must already be able to give the gear
    // list and the live chapter when this system is built.
    PopulateOwnedGearAssets();
}

// Covers an owner that never called Dispose: without the removal the proxy would keep handlers
// that point to a destroyed object.
GearAssetsSystem::~GearAssetsSystem() { RemoveFromProxy(); }

void GearAssetsSystem::Dispose() {
    RemoveFromProxy();
    // Reaches loads that are already waiting: they see the cancellation at their next check, even
    // if their caller's own token was never cancelled.
    _disposeCancellation.Cancel();
}

void GearAssetsSystem::RemoveFromProxy() {
    if (!_gearProxyService) return;
    _gearProxyService->GetNewGearLoadTasks().Remove(_newGearLoadTasksId);
    _gearProxyService->GetGearSprite().Remove(_gearSpriteId);
    _gearProxyService->LoadGearAssetForPresentationOnly().Remove(_presentationId);
    // Back to the starting value, because the destructor runs this again after Dispose and must
    // not hand in ids that were already given back.
    _newGearLoadTasksId = _gearSpriteId = _presentationId = 0;
}

void GearAssetsSystem::ThrowIfEnded(const CancellationToken& token) const {
    // The caller's token is asked first, then the system's own cancellation, which no caller's
    // token knows about.
    token.ThrowIfCancellationRequested();
    if (_disposeCancellation.IsCancellationRequested()) throw platform::OperationCanceledException();
}

std::optional<std::string> GearAssetsSystem::GetGearAssetPath(const std::string& generalAssetId, const std::string& gearType) {
    if (!IsAcceptedAssetId(generalAssetId)) return std::nullopt;
    return "Assets/Export/Gears/" + GearItemHelper::GetAssetFolderNameFromGearType(gearType) + "/" + generalAssetId + ".prefab";
}

void GearAssetsSystem::Track(const PlayerStateGearData& gear) {
    // Gear with a refused id stays in the profile but never gets a dictionary entry, so the loops
    // over owned gear do not see it.
    if (!IsAcceptedAssetId(gear.gearAssetId)) return;
    _ownedRewardGearBundles.TryAdd(OwnedGearAssetData{BundleOf(gear.gearAssetId), gear}, OwnedGearBundleState{});
}

void GearAssetsSystem::PopulateOwnedGearAssets() {
    // Read once for the whole loop. At chapter 0 the starter weapon is tracked like other gear;
    // from chapter 1 on it is skipped.
    const int32_t liveChapter = _playerStateSystem->GetCurrentLiveChapter();
    for (const auto& gear : _playerStateSystem->GetGearData()) {
        if (gear.gearAssetId == kStarterWeapon && liveChapter > 0) continue;
        Track(gear);
    }
}

void GearAssetsSystem::UpdateGearDictionaries() {
    RewardGearLoadedAssets pictures;
    // The keys carry a copy of the gear record, which goes stale when the profile's record
    // changes. Each entry is looked up by its unique id and stored again under the current record,
    // with its sprite carried over so that nothing has to be loaded anew.
    for (const auto& [gear, sprite] : _ownedRewardGearLoadedAssets) {
        PlayerStateGearData current = _playerStateSystem->GetSpecificGear(gear.id);
        // An empty id means the player state has no such gear any more, so the entry is left out
        // of the new dictionary.
        if (current.id.empty()) continue;
        pictures.TryAdd(std::move(current), sprite);
    }
    _ownedRewardGearLoadedAssets = std::move(pictures);

    OwnedRewardGearBundles bundles;
    for (const auto& [key, state] : _ownedRewardGearBundles) {
        PlayerStateGearData current = _playerStateSystem->GetSpecificGear(key.gearData.id);
        if (current.id.empty()) continue;
        // The bundle location is taken from the old key and the loaded state is copied along; only
        // the gear record is renewed.
        bundles.TryAdd(OwnedGearAssetData{key.bundleLocation, std::move(current)}, state);
    }
    _ownedRewardGearBundles = std::move(bundles);
}

void GearAssetsSystem::RemoveGearFromOwnedGearAssets(const std::string& gearAssetId) {
    // Matches the model's asset id, not the unique id, and stops at the first hit. With two
    // tracked copies of one model, a call removes one entry and leaves the other.
    for (const auto& [key, state] : _ownedRewardGearBundles) {
        if (key.gearData.gearAssetId != gearAssetId) continue;
        // The key is copied because the reference points into the dictionary that Erase is about
        // to change. The loop must also end right after, as its iterator may no longer be valid.
        const OwnedGearAssetData found = key;
        _ownedRewardGearBundles.Erase(found);
        return;
    }
}

bool GearAssetsSystem::AreAllOwnedRewardGearAssetsLoaded() {
    return _ownedRewardGearLoadedAssets.Count() == _ownedRewardGearBundles.Count();
}

Task<> GearAssetsSystem::LoadOwnedRewardGearBundles(CancellationToken token) {
    auto alive = weak_from_this().lock();
    // The loads below write into the dictionary.
    const auto snapshot = _ownedRewardGearBundles.Entries();
    for (const auto& [key, state] : snapshot) {
        // An entry whose load failed was never marked as loaded, so a later call tries it again
        // while finished ones are skipped.
        if (state.isLoaded) continue;
        co_await LoadGearBundle(key, token);
    }
}

Task<ObjectRef<AssetBundle>> GearAssetsSystem::LoadGearBundle(OwnedGearAssetData key, CancellationToken token) {
    auto alive = weak_from_this().lock();
    // The key is a by-value parameter and so lives in the coroutine's frame; the dictionary entry
    // it came from may be gone once this wait ends.
    ObjectRef<AssetBundle> bundle = co_await LoadBaseBundle(key.bundleLocation, token);
    // A refused, failed or cancelled load leaves the entry as it was, still open for another
    // attempt.
    if (!bundle) co_return ObjectRef<AssetBundle>();
    // A key that changed meanwhile is not brought back.
    if (auto* state = _ownedRewardGearBundles.Find(key)) *state = OwnedGearBundleState{true, bundle};
    co_return bundle;
}

Task<ObjectRef<AssetBundle>> GearAssetsSystem::LoadBaseBundle(AssetBundleLocation location, CancellationToken token) {
    auto alive = weak_from_this().lock();
    if (!IsAcceptedAssetId(location.bundleName)) co_return ObjectRef<AssetBundle>();
    auto result = co_await _assetBundleService->LoadBundle(location, token);
    // Cancellation is reported as an empty reference, not as an exception. The bundle is given
    // back first, because no caller will receive it and so none could free it.
    if (token.IsCancellationRequested() || _disposeCancellation.IsCancellationRequested()) {
        _assetBundleService->FreeBundle(location);
        co_return ObjectRef<AssetBundle>();
    }
    if (result.IsSuccess()) co_return result.value;
    // The location is freed after a failed load too, so each path that asked the service for a
    // bundle either returns it or gives it back.
    _assetBundleService->FreeBundle(location);
    GameLogger::LogInformation("[GearAssetsSystem] Failed loading " + location.ToString());
    co_return ObjectRef<AssetBundle>();
}

Task<> GearAssetsSystem::TryLoadOwnedRewardGearAssetsAsync(CancellationToken token) {
    auto alive = weak_from_this().lock();
    // Leaves before the guard is made, so the spinner does not appear when the two counts already
    // agree.
    if (_ownedRewardGearLoadedAssets.Count() == _ownedRewardGearBundles.Count()) co_return;
    // Declared after the shared pointer, and locals are destroyed in reverse order, so the system
    // and the spinner it owns still exist when the guard hides the spinner.
    SpinnerGuard spinner(*_busySpinnerSystem);
    if (!AreAllOwnedRewardGearAssetsLoaded()) co_await LoadOwnedRewardGearBundles(token);
    // Copied only now, because the bundle loads above wrote their results into the dictionary; an
    // earlier copy would still hold the states from before.
    const auto snapshot = _ownedRewardGearBundles.Entries();
    for (const auto& [key, state] : snapshot) co_await TryLoadRewardGearAsset(state.bundle, key, token);
}

Task<> GearAssetsSystem::TryLoadRewardGearAsset(ObjectRef<AssetBundle> bundle, OwnedGearAssetData key, CancellationToken token) {
    auto alive = weak_from_this().lock();
    // Gear that already has its picture is not loaded again, which lets callers pass every tracked
    // gear without sorting them first.
    if (!bundle || _ownedRewardGearLoadedAssets.Contains(key.gearData)) co_return;
    const auto path = GetGearAssetPath(key.gearData.gearAssetId, key.gearData.gearType);
    if (!path) co_return;
    ObjectRef<GameObject> object = co_await bundle->LoadAssetAsync<GameObject>(*path);
    ThrowIfEnded(token);
    ObjectRef<Sprite> sprite = RewardSprite(object.Get(), key.gearData.gearRarity, key.gearData.gearElementType, *path);
    // Without a sprite for the element no entry is made, so the picture count stays below the
    // bundle count and a later pass tries this gear again.
    if (sprite) _ownedRewardGearLoadedAssets.TryAdd(key.gearData, sprite);
}

std::vector<Task<>> GearAssetsSystem::GetNewGearLoadTasks(CancellationToken token) {
    std::vector<Task<>> tasks;
    // The tasks write into the dictionary when a bundle arrives, so they are built from a copy.
    // There is one task per tracked gear; for gear that already has its picture it ends without
    // loading.
    const auto snapshot = _ownedRewardGearBundles.Entries();
    tasks.reserve(snapshot.size());
    for (const auto& [key, state] : snapshot) tasks.push_back(LoadRewardGearComplete(key, state.isLoaded, token));
    return tasks;
}

Task<> GearAssetsSystem::LoadRewardGearComplete(OwnedGearAssetData key, bool isBundleLoaded, CancellationToken token) {
    auto alive = weak_from_this().lock();
    ObjectRef<AssetBundle> bundle;
    if (isBundleLoaded) {
        // The flag comes from the snapshot, so the entry is looked up again. If it is gone by now,
        // the bundle stays empty and the call below returns at once.
        if (const auto* state = _ownedRewardGearBundles.Find(key)) bundle = state->bundle;
    } else {
        bundle = co_await LoadGearBundle(key, token);
    }
    co_await TryLoadRewardGearAsset(bundle, key, token);
}

ObjectRef<Sprite> GearAssetsSystem::GetRewardGearSprite(const std::string& generalAssetId, const std::string& gearRarity,
                                                        const std::string& elementType) const {
    // Looks by model, rarity and element, not by unique id, so two owned copies that agree in all
    // three share the first one's picture.
    for (const auto& [gear, sprite] : _ownedRewardGearLoadedAssets) {
        if (gear.gearAssetId == generalAssetId && gear.gearRarity == gearRarity && gear.gearElementType == elementType) return sprite;
    }
    return ObjectRef<Sprite>();
}

Task<IGearAssetsSystem::LoadedGearAsset> GearAssetsSystem::LoadGearAsset(std::string uniqueGearId, std::string gearType,
                                                                        bool isGameGear, CancellationToken token) {
    auto alive = weak_from_this().lock();
    // The owned record with that unique id, or an empty record.
    PlayerStateGearData gear;
    for (auto& owned : _playerStateSystem->GetGearData()) {
        if (owned.id == uniqueGearId) {
            gear = std::move(owned);
            break;
        }
    }
    // An empty slot, or an id the profile no longer holds, has nothing to draw.
    if (gear.id.empty()) {
        GameLogger::LogWarning("[GearAssetsSystem] No owned gear with the id \"" + uniqueGearId + "\" to load");
        co_return LoadedGearAsset{};
    }
    const GearRarityType rarity = GearItemHelper::FromStringToEnumRarity(gear.gearRarity);
    const ElementType element = GearItemHelper::FromStringToEnumGearElementType(gear.gearElementType);
    // The slot and the folder of the path come from the caller's gear type, while the rarity and
    // the element come from the owned record.
    const GearType slot = GearItemHelper::FromStringToEnumGearType(gearType);

    // Goes past LoadGearBundle, so this load does not mark the gear's dictionary entry as loaded.
    ObjectRef<AssetBundle> bundle = co_await LoadBaseBundle(BundleOf(gear.gearAssetId), token);
    // Must come before the check for a missing bundle: a cancelled load also returns an empty
    // bundle and would otherwise be reported as an invalid operation.
    ThrowIfEnded(token);
    const auto path = GetGearAssetPath(gear.gearAssetId, gearType);
    if (!bundle || !path)
        throw platform::InvalidOperationException("[GearAssetsSystem] No bundle for the gear " + uniqueGearId + " (" +
                                                  gear.gearAssetId + ")");
    ObjectRef<GameObject> object = co_await bundle->LoadAssetAsync<GameObject>(*path);
    ThrowIfEnded(token);
    const auto& pictures = RarityPictures(object.Get(), isGameGear ? GearUsageType::Game : GearUsageType::Character, rarity, *path);

    LoadedGearAsset loaded;
    auto* setter = object->GetComponent<CharacterGearSetter>();
    // The hair setting counts only for the headwear slot. It is read apart from the sprites, so it
    // can be set even when the element has no pictures.
    if (auto* hair = object->GetComponent<HeadwearHairHandlingProvider>(); hair && slot == GearType::Headwear) {
        HairInfo info;
        if (hair->HairInfos().TryGetValue(rarity, info)) loaded.isHairDisabled = info.isHairHidden;
    }
    // Sprites and setter are filled together: without pictures for the element both keep their
    // defaults and the caller gets no setter to apply.
    if (const SpritesList* sprites = ElementPictures(pictures, element)) {
        loaded.sprites = sprites->sprites;
        loaded.setter = setter;
    }
    co_return loaded;
}

Task<ObjectRef<Sprite>> GearAssetsSystem::LoadGearSpriteForPreview(std::string gearAssetId, std::string gearRarity,
                                                                   std::string gearElementType, std::string gearType,
                                                                   CancellationToken token) {
    auto alive = weak_from_this().lock();
    // A picture already kept for owned gear answers the request without a lookup or a load.
    if (ObjectRef<Sprite> owned = GetRewardGearSprite(gearAssetId, gearRarity, gearElementType)) co_return owned;
    const GearData gearData = _gearDataSource->GetData(gearAssetId);
    if (!IsAcceptedAssetId(gearData.generalId)) co_return ObjectRef<Sprite>();
    AssetLocation location{AssetLocationGroup::GearAssets, gearData.generalId, AssetType::GearAsset,
                           {GearItemHelper::GetAssetFolderNameFromGearType(gearType), gearData.generalId}};
    auto result = co_await _assetService->LoadAsset<GameObject>(location, token);
    // Checked before the result, so a cancelled load is not logged as a failed one.
    ThrowIfEnded(token);
    if (!result.IsSuccess()) {
        GameLogger::LogError("[GearAssetsSystem] Failed to load gear asset: " + MessageOf(result.exception));
        co_return ObjectRef<Sprite>();
    }
    co_return RewardSprite(result.value.Get(), gearRarity, gearElementType, location.ToString());
}

Task<ObjectRef<Sprite>> GearAssetsSystem::LoadRewardGearAssetForPresentationOnly(std::shared_ptr<GearResourceItem> gearResourceItem,
                                                                                CancellationToken token) {
    auto alive = weak_from_this().lock();
    if (!gearResourceItem) throw platform::ArgumentNullException("gearResourceItem");
    GearData gearData;
    try {
        gearData = _gearDataSource->GetData(gearResourceItem->AssetId);
    } catch (const platform::Exception& error) {
        LogMissingGearData(gearResourceItem->AssetId, error);
    }
    if (!gearData.generalId.empty() && !IsAcceptedAssetId(gearData.generalId))
        throw platform::ArgumentException("The gear asset id \"" + gearData.generalId + "\" may not name an asset.", "gearResourceItem");
    AssetLocation location{AssetLocationGroup::GearAssets, gearData.generalId, AssetType::GearAsset,
                           {GearItemHelper::GetAssetFolderNameFromGearType(gearData.gearType), gearData.generalId}};
    auto result = co_await _assetService->LoadAsset<GameObject>(location, token);
    ThrowIfEnded(token);
    // The original exception goes first so that the caller sees its real type; a failure that
    // brought none becomes the general one below. The preview load, in contrast, logs a failure
    // and returns an empty sprite.
    if (result.exception) std::rethrow_exception(result.exception);
    if (!result.IsSuccess()) throw platform::NullReferenceException("Did not load asset.");
    co_return RewardSprite(result.value.Get(), gearResourceItem->Key(), gearResourceItem->ElementType, location.ToString());
}

GetGearAndAddToPlayerStateResponse GearAssetsSystem::Invoke(const GetGearAndAddToPlayerStateRequest& request) {
    if (!request.gearResourceItem) throw platform::ArgumentNullException("gearResourceItem");
    // The response is the same whether the gear was granted or refused, so the caller cannot tell
    // the two apart from it.
    GetGearAndAddToPlayerState(*request.gearResourceItem, request.gearLevel, request.source, request.gearTier);
    return {};
}

void GearAssetsSystem::GetGearAndAddToPlayerState(const GearResourceItem& gearResourceItem, int32_t gearLevel,
                                                  const std::string& source, int32_t gearTier) {
    const std::string& assetId = gearResourceItem.AssetId;
    // A gear whose id can never become a bundle would break every screen that shows it.
    if (!IsAcceptedAssetId(assetId)) return;
    std::string gearType;
    try {
        // Baked assets are not looked up in the gear data, so their record is stored with an empty
        // gear type.
        if (!GearItemHelper::IsBakedAsset(assetId)) gearType = _gearDataSource->GetData(assetId).gearType;
    } catch (const platform::Exception& error) {
        // Every reward's gear comes this way: one the gear data does not know could never be shown,
        // worn or merged, so it is not granted at all.
        GameLogger::LogError("[GearAssetsSystem] The reward's gear " + assetId + " (" + source +
                             ") is not in the gear data: it is not granted. " + error.Message());
        return;
    }
    // Read before the new record is stored: whether this model was owned already, and how often.
    const auto before = _playerStateSystem->GetGearData();
    const auto sameModel = std::count_if(before.begin(), before.end(),
                                         [&](const PlayerStateGearData& owned) { return owned.gearAssetId == assetId; });

    // The values follow the field order of the record; the resource item's key fills the rarity,
    // the same value that is reported as gear_rarity below.
    PlayerStateGearData gear{platform::Guid::NewGuid().ToString(), assetId, gearResourceItem.Key(), gearType,
                             gearResourceItem.ElementType, gearLevel, true, gearTier};
    const PlayerStateGearData stored = _playerStateSystem->AddGearData(std::move(gear));

    AnyMap properties;
    properties["source"] = source;
    properties["gear_general_asset_id"] = assetId;
    properties["gear_rarity"] = gearResourceItem.Key();
    properties["gear_id"] = stored.id;
    // With two copies owned before, is_new is false and duplicates_count is 2. For a first copy
    // is_new is true and duplicates_count is left out.
    properties["is_new"] = sameModel == 0;
    properties["tier_level"] = stored.gearTier;
    if (sameModel != 0) properties["duplicates_count"] = static_cast<int32_t>(sameModel);
    _gameAnalyticsSystem->Report("gear rewarded", properties);

    // Uses the record the player state returned, since the local one was moved from and later
    // lookups go by the stored id.
    Track(stored);
}

}  // namespace quorvex
