/*
 * Turns a loot name or a lucky chest request into a placed object on the map. A spawn parses the
 * kind, takes an idle glomite from the pool or creates a fresh drop, sets its flags, then lets
 * Place scatter it and add it to the live list. Initialize has to come first, because new drops
 * are parented under the root it allocates.
 */
#include "Level/Run/Drops/PlayerDropSystem.h"

#include <algorithm>

#include "platform/Exceptions.h"
#include "platform/compat/Random.h"
#include "platform/scene/GameObject.h"

#include "Level/Scene/PlayerView.h"

namespace quorvex {

namespace {

// Shared by both failures in CreateDrop, so a missing template and a failed instantiation carry
// the same message.
platform::NullReferenceException MissingDropComponent(BakedDropType type) {
    return platform::NullReferenceException("[PlayerDropSystem] : " + ToString(type) +
                                            " prefab doesn't have BakedDropComponent");
}

}  // namespace

PlayerDropSystem::PlayerDropSystem(platform::ObjectRef<BakedDropDataConfiguration> config,
                                   std::shared_ptr<IQuorvexSceneSystem> sceneSystem)
    : _config(std::move(config)), _sceneSystem(std::move(sceneSystem)) {}

void PlayerDropSystem::Initialize() {
    _itemRoot = _sceneSystem->AllocateChildRootNode(ItemRootName);
    // Clearing forgets the references but destroys no object here.
    _currentDrops.clear();
    _dropObjectPoolingList.clear();
}

// A name that parses to no kind gives null before anything is created or changed.
platform::ObjectRef<platform::GameObject> PlayerDropSystem::SpawnLoot(const std::string& itemName,
                                                                      platform::Vector2 spawnPosition,
                                                                      bool isChestReplacement) {
    const auto type = ParseBakedDropType(itemName);
    if (!type) return nullptr;

    BakedDropComponent* drop = IsGlomite(*type) ? TakePooledGlomite(*type) : nullptr;
    if (!drop) {
        drop = CreateDrop(*type);
        // Joins the pool at creation and stays there while in use; the active flag, not
        // membership, tells whether it is free.
        if (IsGlomite(*type)) _dropObjectPoolingList.emplace_back(drop);
    }
    // Written on every spawn, because a reused glomite still holds the value from its last use.
    drop->IsChestReplacement = isChestReplacement;
    // Without this the next spawn of the same size could take the glomite again while it lies on
    // the map.
    if (IsGlomite(*type)) drop->SetActive(true);
    Place(*drop, spawnPosition);
    return drop->gameObject();
}

// The arrow count is set before Place, so the chest is complete when it enters the live list.
void PlayerDropSystem::SpawnLuckyChest(platform::Vector2 spawnPosition, int32_t forcedArrows) {
    BakedDropComponent* chest = CreateDrop(BakedDropType::LuckyChest);
    chest->SetForcedArrows(forcedArrows);
    Place(*chest, spawnPosition);
}

void PlayerDropSystem::SpawnLuckyChest() {
    const platform::Vector2 spawnPosition{platform::Random::Range(-DebugLuckyChestRange, DebugLuckyChestRange),
                                          platform::Random::Range(-DebugLuckyChestRange, DebugLuckyChestRange)};
    SpawnLuckyChest(spawnPosition, 0);
}

// Takes out the first match and ignores a drop that is not listed. The pool keeps its entry. Place
// adds without a duplicate check, so a glomite should be removed here before it is reused.
void PlayerDropSystem::RemoveCurrentDrop(platform::ObjectRef<BakedDropComponent> drop) {
    auto found = std::find_if(_currentDrops.begin(), _currentDrops.end(),
                              [&](const auto& live) { return live.raw() == drop.raw(); });
    if (found != _currentDrops.end()) _currentDrops.erase(found);
}

// Searches from the newest entry back and does not mark its find; SpawnLoot activates it. Entries
// whose object is gone are skipped.
BakedDropComponent* PlayerDropSystem::TakePooledGlomite(BakedDropType type) const {
    for (auto pooled = _dropObjectPoolingList.rbegin(); pooled != _dropObjectPoolingList.rend(); ++pooled) {
        BakedDropComponent* drop = pooled->Get();
        if (drop && drop->GetDropType() == type && !drop->IsActive()) return drop;
    }
    return nullptr;
}

// Throws rather than return null, so callers use the result unchecked.
BakedDropComponent* PlayerDropSystem::CreateDrop(BakedDropType type) {
    const BakedDropComponent* original = _config ? _config->GetTemplate(type).Get() : nullptr;
    if (!original) throw MissingDropComponent(type);
    BakedDropComponent* drop = platform::Instantiate(original, _itemRoot.Get());
    if (!drop) throw MissingDropComponent(type);
    return drop;
}

platform::Vector2 PlayerDropSystem::ScatterOffset(BakedDropType type, platform::Vector2 spawnPosition) const {
    if (type != BakedDropType::LuckyChest)
        return {platform::Random::Range(-DropScatter, DropScatter), platform::Random::Range(-DropScatter, DropScatter)};

    // A lucky chest is pushed away from the player, never towards it.
    platform::Vector2 player{};
    // Without a view the player counts as standing at the origin.
    if (auto view = _sceneSystem->GetPlayerView()) {
        const auto local = view->transform()->localPosition();
        player = {local.x, local.y};
    }
    // Each axis is decided alone. With the player at x 1, a chest at x 3 moves by 0 to 0.4 and
    // lands between 3 and 3.4; at x 0 it lands between -0.4 and 0. Equal values go to the positive
    // side.
    auto away = [](float spawn, float playerAxis) {
        return spawn < playerAxis ? platform::Random::Range(-LuckyChestScatter, 0.0f)
                                  : platform::Random::Range(0.0f, LuckyChestScatter);
    };
    return {away(spawnPosition.x, player.x), away(spawnPosition.y, player.y)};
}

void PlayerDropSystem::Place(BakedDropComponent& drop, platform::Vector2 spawnPosition) {
    const auto offset = ScatterOffset(drop.GetDropType(), spawnPosition);
    drop.transform()->SetLocalPosition({spawnPosition.x + offset.x, spawnPosition.y + offset.y, 0.0f});
    // Fits the trigger to the sprite, and leaves the collider as it is if either part is missing.
    if (drop.IsAutoSetColliderSize()) {
        auto* collider = drop.GetCollider();
        auto* sprite = drop.GetSpriteRender();
        if (collider && sprite) {
            const auto size = sprite->bounds().size();
            collider->size = {size.x, size.y};
        }
    }
    _currentDrops.emplace_back(&drop);
}

}  // namespace quorvex
