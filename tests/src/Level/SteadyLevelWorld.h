/*
 * Builds a complete level in its constructor and steps it frame by frame, so a caller can measure
 * or count what a frame does once nothing new is coming in. The constructor seeds the random
 * sources, builds the HUD, starts the wave, then adds bullets and pickups. WarmUp has to run next,
 * because until then enemies are still arriving. After that each Frame steps the runtime inside
 * _world, while live tells whether the wave is still whole and hits whether bullets really landed.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/compat/Random.h"
#include "platform/compat/RandomFactory.h"
#include "platform/log/Log.h"
#include "platform/math/Rect.h"
#include "platform/messaging/IPublisher.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Transform.h"

#include "Enemies/System/EnemySystemWorld.h"
#include "Level/Run/TimerSystem.h"
#include "Level/Screens/Hud/QuorvexHudScreen.h"
#include "Level/Screens/QuorvexScreenSystem.h"
#include "Level/Weapons/BulletComponentBase.h"
#include "UI/UIRootService.h"

namespace steadylevel {

// Shared by the tests and the bench, so it reports failures as exceptions.
// A level at a steady moment: one wave of shipped "zombiebasic" walking in on the player with
// their sprites, animations and colliders, pistol bullets with sprites bouncing inside the view
// and hitting them, pickups lying about, the camera and the shipped HUD with the level clock
// writing its timer every frame. Once the wave is in, no one spawns or dies.
class SteadyLevelWorld {
public:
    // The order matters to callers that fill this by position: {40, 80, 40} means 40 enemies, 80
    // projectiles and 40 pickups.
    struct Size {
        int enemies = 150;
        int projectiles = 300;
        int pickups = 200;
    };
    // Both limits count frames, not seconds: WarmUp steps at most 900 to get the wave in and then
    // 60 more, so 960 at the outside.
    static constexpr int MaxWarmUp = 900;
    static constexpr int Settle = 60;
    static constexpr int32_t Seed = 20261231;

    explicit SteadyLevelWorld(Size size) : _size(size) {
        // Spawn points and sprite picks come from the random sources; seeded, every world of one
        // size plays the same frames, so repetitions of a bench measure the same work.
        platform::Random::InitState(Seed);
        // This source asks a function for its seed, and the function gives the same answer however
        // often it is called.
        platform::RandomFactory::SetSeedSource([] { return Seed; });
        platform::Log::SetStandardErrorEnabled(false);
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        MakeHud();
        _world.SetWaves({{{0, "zombiebasic", size.enemies}}});
        _world.RunVoid(_world.system->StartChapterWave(1, {}));
        MakeBullets();
        MakePickups(_size.pickups, _pickupSprite);
    }
    // The clock is cancelled first, so it is told to stop before the screens behind its HUD are
    // disposed. The seed source goes back to null so the fixed seed does not carry over to
    // whatever runs next in the process.
    ~SteadyLevelWorld() {
        _clockRun.Cancel();
        _screens->Dispose();
        platform::RandomFactory::SetSeedSource(nullptr);
    }
    SteadyLevelWorld(const SteadyLevelWorld&) = delete;
    SteadyLevelWorld& operator=(const SteadyLevelWorld&) = delete;

    // Until the whole wave is in and walking.
    void WarmUp() {
        // The loop ends at the full count or at the frame limit, so the count is checked again
        // below to tell the two apart. With zero enemies it steps nothing and only the settling
        // frames run.
        for (int frame = 0; frame < MaxWarmUp && _world.LiveCount() < _size.enemies; ++frame) Frame();
        if (_world.LiveCount() < _size.enemies) throw platform::TimeoutException("the wave did not come in whole");
        for (int frame = 0; frame < Settle; ++frame) Frame();
    }
    void Frame() { _world.runtime.Step(enemysys_test::EnemySystemWorld::Dt); }
    int32_t live() const { return _world.LiveCount(); }
    int64_t hits() const { return _hits->hits; }

    static std::shared_ptr<platform::Sprite> MakeSprite(const char* name, float pixels) {
        return std::make_shared<platform::Sprite>(name, platform::Rect(0, 0, pixels, pixels));
    }
    // Where pickup i of count lies: a loose spiral over the play field.
    static platform::Vector3 PickupAt(int i, int count) {
        // Each pickup is turned about 137.5 degrees from the one before, so neighbours in the
        // sequence do not bunch up on one side.
        const float angle = static_cast<float>(i) * 2.39996f;
        // The square root keeps the pickups about evenly dense from the middle outwards. Of 200,
        // number 0 lies at 0.6 and number 50 at 0.6 + 7 * 0.5 = 4.1; i stays below count, so the
        // radius stays under 7.6. A count of zero would divide by zero, but the loop in
        // MakePickups never gets here then.
        const float radius = 0.6f + 7.0f * std::sqrt(static_cast<float>(i) / static_cast<float>(count));
        return {radius * std::cos(angle), radius * std::sin(angle), 0.0f};
    }
    static void MakePickups(int count, const std::shared_ptr<platform::Sprite>& sprite) {
        auto* root = platform::GameObject::Create("Drops");
        for (int i = 0; i < count; ++i) {
            auto* pickup = platform::GameObject::Create("Pickup");
            pickup->transform()->SetParent(root->transform(), false);
            pickup->transform()->SetPosition(PickupAt(i, count));
            pickup->AddComponent<platform::SpriteRenderer>()->sprite = sprite;
            auto* circle = pickup->AddComponent<platform::CircleCollider2D>();
            circle->radius = 0.2f;
            circle->isTrigger = true;
        }
    }

private:
    // Takes the place of a real message channel: a hit costs one increment and no allocation, so
    // counting hits does not disturb a count of heap use.
    struct CountingHits final : platform::IPublisher<quorvex::BulletHitMessage> {
        int64_t hits = 0;
        void Publish(const quorvex::BulletHitMessage&) override { ++hits; }
    };

    void MakeHud() {
        using namespace quorvex;
        auto loaded = platform::BuiltinAssets::Load<QuorvexScreenConfiguration>("Level/QuorvexScreenConfiguration");
        if (loaded.IsNull()) throw platform::InvalidOperationException("no screen configuration in content");
        auto configuration = std::make_shared<QuorvexScreenConfiguration>();
        // Only the HUD entry is taken from the shipped configuration; the other entries keep their
        // defaults, as no other screen is opened here.
        configuration->hudScreen = loaded->hudScreen;
        _screens = std::make_shared<QuorvexScreenSystem>(configuration, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                          nullptr, nullptr, std::make_shared<UIRootService>(nullptr));
        _hud = MakeQuorvexHudScreenFactory(_screens)();
        if (!_hud) throw platform::InvalidOperationException("no HUD from content");
        _hud->SetHudContentVisible(true);
        _clock->Inject(_hud);
        // The clock gets its HUD before it starts and runs on the token that the destructor
        // cancels.
        _clock->StartTimer(0, _clockRun.Token());
    }
    void MakeBullets() {
        using namespace quorvex;
        auto data = std::make_shared<BulletData>();
        data->bulletSpeedAnimationCurve = platform::AnimationCurve::Constant(0, 1, 6);
        data->dataByLevel.Set(PresentationWeaponLevel::Level1, {true, 1 << 30, 1e9f});
        const platform::ObjectRef<platform::Camera> camera = _world.camera->camera;
        auto* root = platform::GameObject::Create("PlayerBullets");
        const int layer = platform::LayerMask::NameToLayer("PlayerBullets");
        for (int i = 0; i < _size.projectiles; ++i) {
            auto* object = platform::GameObject::Create("Bullet");
            object->SetLayer(layer);
            object->transform()->SetParent(root->transform(), false);
            object->AddComponent<platform::SpriteRenderer>()->sprite = _bulletSprite;
            // Without gravity the bullets do not sink out of the view over a long run.
            object->AddComponent<platform::Body2D>()->gravityScale = 0.0f;
            auto* circle = object->AddComponent<platform::CircleCollider2D>();
            circle->radius = 0.05f;
            circle->isTrigger = true;
            auto* bullet = object->AddComponent<BulletComponentBase>();
            bullet->Inject(data, camera, nullptr, nullptr, nullptr);
            // A step of 0.7137 radians is about 41 degrees, so roughly nine bullets make one turn.
            // The step does not divide the circle evenly, so later turns take new directions
            // instead of stacking on earlier bullets.
            const float angle = static_cast<float>(i) * 0.7137f;
            bullet->SetupBullet({std::cos(angle), std::sin(angle), 0}, PresentationWeaponLevel::Level1,
                                GearRarityType::Common, false, root->transform(), platform::CancellationToken::None(),
                                _hits);
        }
    }

    Size _size;
    // Holds the runtime and is declared before the screens, HUD and clock, so it is destroyed
    // after them.
    enemysys_test::EnemySystemWorld _world;
    std::shared_ptr<quorvex::QuorvexScreenSystem> _screens;
    std::shared_ptr<quorvex::IQuorvexHudScreen> _hud;
    std::shared_ptr<quorvex::TimerSystem> _clock = std::make_shared<quorvex::TimerSystem>();
    platform::CancellationTokenSource _clockRun;
    std::shared_ptr<CountingHits> _hits = std::make_shared<CountingHits>();
    std::shared_ptr<platform::Sprite> _bulletSprite = MakeSprite("bullet", 16);
    std::shared_ptr<platform::Sprite> _pickupSprite = MakeSprite("pickup", 32);
};

}  // namespace steadylevel
