/*
 * Runs the bat's flames, the lightning of the evolved hammer and a banana peel, all from shipped
 * content, against one shipped zombie and checks how each effect unfolds over time. The bat and
 * hammer tests stun the zombie, start the effect directly on the weapon and let Watch step the
 * runtime while it logs each health change. Losses and FramesBetweenSteps then turn that log into
 * amounts and frame gaps. The peel test holds an unstunned zombie in place and reads its base
 * speed instead. The stuns and the thrown effects share one cancellation source, which is
 * cancelled before the base fixture shuts down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/tasks/SuppressCancellationThrow.h"

#include "Level/Enemies/SlowDownConfiguration.h"
#include "Level/Scene/PlayerSweepComponent.h"
#include "Level/Weapons/WeaponBananaController.h"
#include "Level/Weapons/WeaponBatController.h"
#include "Level/Weapons/WeaponHammerController.h"
#include "Utils/TaskExtensions.h"
#include "ShippedWeaponFight.h"

using namespace quorvex;
using namespace weapons_test;

namespace quorvex::tests::ShippedWeaponEffectsTest {

namespace {

// The shipped weapons' lasting effects on a shipped zombie that stands still (stunned) with a
// large health, so every damage step can be told apart.
struct ShippedWeaponEffects : ShippedWeaponFight {
    // Watch and Losses both take this as the health before the first loss, so a zombie has to be
    // spawned with exactly this value.
    static constexpr float kHealth = 1000;
    // Borrowed from scope, which the fixture holds for the whole test.
    const GearPresentationConfiguration* gear = nullptr;
    platform::CancellationTokenSource effectCts;
    // (game time, health) whenever the health changed.
    std::vector<std::pair<float, float>> healthSteps;

    void SetUp() override {
        ShippedWeaponFight::SetUp();
        gear = scope->gearPresentationConfiguration.Get();
        // Has to follow the base SetUp, which writes the shipped health under the same key, and to
        // come before the first zombie is spawned.
        baseValues->baseEnemyHealthValues.Set("zombiebasic", kHealth);
    }
    void TearDown() override {
        // Cancelled first so that the frame stepped by the base teardown still lets the tasks on
        // this token end before the player and the combat system are disposed.
        effectCts.Cancel();
        ShippedWeaponFight::TearDown();
    }
    template <typename W>
    W* ShippedWeapon(const char* id) {
        // Null when the prefab carries another class than W; the calling tests stop on that with
        // an assertion.
        auto* prefab = gear->weaponPrefabs.At(id)->GetComponent<W>();
        if (!prefab) return nullptr;
        W* weapon = platform::Instantiate(prefab);
        // The cast reaches the base Inject, which the controllers hide with an Inject of their
        // own. The target search yields an empty EnemyRef, so the weapon finds nothing to attack
        // by itself, and the damage is read from the stats at each call rather than fixed here.
        static_cast<WeaponComponentBase*>(weapon)->Inject(nullptr, [](float) { return EnemyRef(); }, nullptr, nullptr,
                       [this] { return stats->GetStat(PlayerStats::PlayerDamage); }, scope->gearPresentationConfiguration,
                       scope->slowDownConfiguration);
        return weapon;
    }
    EnemyBehaviourBase* StandingZombie(platform::Vector3 at) {
        EnemyBehaviourBase* zombie = Zombie(at);
        if (zombie) {
            // The stun is not awaited, because it has to last while the test goes on. Its
            // cancellation in TearDown is an expected end and must not surface as an exception.
            TaskExtensions::Forget(platform::SuppressCancellationThrow(zombie->DoEnemyStun(10, effectCts.Token())),
                                   "ShippedWeaponEffects");
        }
        return zombie;
    }
    // Keeps a walking zombie where it is by putting it back every frame.
    void Hold(EnemyBehaviourBase* zombie, platform::Vector3 at, double seconds) {
        // The cast truncates, so adding 0.5 rounds to the nearest frame: with a Dt of 0.02, 0.1 s
        // gives about 5.5 and so 5 frames, even if the division comes out slightly below 5.
        const int frames = static_cast<int>(seconds / Dt + 0.5);
        for (int i = 0; i < frames; ++i) {
            // Put back before the step, so each frame starts from the same spot; after the last
            // step the zombie may be off by one frame of walking.
            zombie->transform()->SetPosition(at);
            runtime.Step(Dt);
        }
    }
    void Watch(EnemyBehaviourBase* zombie, double seconds) {
        const int frames = static_cast<int>(seconds / Dt + 0.5);
        for (int i = 0; i < frames; ++i) {
            runtime.Step(Dt);
            const float health = zombie->GetEnemyHealth();
            // The first entry is compared with kHealth, later ones with the last logged health, so
            // frames without a change add nothing. Two hits within one frame show up as a single,
            // larger step.
            if (healthSteps.empty() ? health != kHealth : health != healthSteps.back().second) {
                healthSteps.emplace_back(platform::Runtime::Current().time(), health);
            }
        }
    }
    std::vector<float> Losses() const {
        std::vector<float> losses;
        // Each loss is the difference to the health before it: logged healths of 990 and 980 give
        // losses of 10 and 10.
        float last = kHealth;
        for (const auto& [time, health] : healthSteps) {
            losses.push_back(last - health);
            last = health;
        }
        return losses;
    }
    // Gaps between the steps, rounded to frames.
    std::vector<int> FramesBetweenSteps() const {
        std::vector<int> gaps;
        // Starts at the second step, so n steps give n - 1 gaps, and none or one step gives an
        // empty list.
        for (size_t i = 1; i < healthSteps.size(); ++i) {
            gaps.push_back(static_cast<int>((healthSteps[i].first - healthSteps[i - 1].first) / Dt + 0.5));
        }
        return gaps;
    }
};

TEST_F(ShippedWeaponEffects, TheBatsFlamesBurnAZombieInThemEveryDelayUntilTheyGoOut) {
    InitializePlayer("bat");
    auto* bat = ShippedWeapon<WeaponBatController>("bat");
    ASSERT_NE(bat, nullptr);
    bat->Inject(platform::GameObject::Create("BatEvolutionParticleParent")->transform());
    bat->InitializeEvolutionFlames();
    auto* sweep = platform::GameObject::Create("Sweep")->AddComponent<PlayerSweepComponent>();
    // Stands exactly where the flames are thrown, so the first tick does not wait for the zombie
    // to walk in.
    EnemyBehaviourBase* zombie = StandingZombie({3, 0, 0});
    ASSERT_NE(zombie, nullptr);
    Seconds(0.1);

    auto flames = bat->ThrowFlames({3, 0, 0}, sweep, effectCts.Token());
    // Watches for longer than the patch burns, so a tick after the flames went out would appear as
    // an extra loss.
    Watch(zombie, 2.0);
    ASSERT_TRUE(flames.IsCompleted()) << "the patch burns one second";
    EXPECT_EQ(bat->ActiveFlameCount(), 0u);
    // A tick of a quarter of the base damage at once and every quarter second while the patch burns.
    const float tick = std::floor(stats->GetStat(PlayerStats::PlayerDamage) * bat->_flamesDamagePercentage);
    // A tick of zero would never change the health, and the log would stay empty.
    ASSERT_GT(tick, 0);
    EXPECT_EQ(Losses(), std::vector<float>(4, tick));
    // Four ticks leave three gaps. A delay of 0.25 s at a Dt of 0.05 would be 5 frames each.
    EXPECT_EQ(FramesBetweenSteps(), std::vector<int>(3, static_cast<int>(bat->_delayFlamesDOT / Dt + 0.5)));
}

TEST_F(ShippedWeaponEffects, TheHammersEvolutionSpinsOnceAndItsLightningBurnsWhatItSweeps) {
    InitializePlayer("hammer");
    auto* hammer = ShippedWeapon<WeaponHammerController>("hammer");
    ASSERT_NE(hammer, nullptr);
    hammer->SetWeaponLevel(PresentationWeaponLevel::Evolution);
    // The function in second place returns null, which leaves the hammer without a target once its
    // spin is over.
    hammer->Inject(gear->hammerWeaponData, [] { return nullptr; }, stats,
                   scope->quorvexConfiguration->weaponSystemConfiguration, random);
    platform::Transform* pivot = hammer->_hammerPivot.Get();
    platform::GameObject* evoLightning = hammer->_evoLightning.Get()->gameObject();
    ASSERT_NE(pivot, nullptr);
    EXPECT_FALSE(evoLightning->activeSelf()) << "hidden until the spin";
    // Below the hammer: the evolution lightning starts above it and reaches the zombie half-way round.
    EnemyBehaviourBase* zombie = StandingZombie({0, -1.5f, 0});
    ASSERT_NE(zombie, nullptr);
    Seconds(0.1);

    auto root = platform::GameObject::Create("PlayerBullets")->transform();
    auto spin = hammer->ThrowHammer(gear->rangedMeleeWeapons.At("hammer"), root, root, true, effectCts.Token());
    // Looks at the hammer in mid-spin. These frames are not logged, but a loss in them would still
    // show in Watch's first entry, as that compares with kHealth.
    Seconds(0.1);
    EXPECT_TRUE(hammer->IsEvoActive());
    EXPECT_TRUE(evoLightning->activeSelf());
    EXPECT_GT(std::abs(pivot->localEulerAngles().z), 1);
    Watch(zombie, 2.5);
    // A full turn at the shipped spin speed, then no target to throw at.
    ASSERT_TRUE(spin.IsCompleted());
    EXPECT_FALSE(hammer->IsEvoActive());
    EXPECT_FALSE(evoLightning->activeSelf());
    EXPECT_NEAR(pivot->localEulerAngles().z, 0, 1e-3) << "the pivot's rotation is put back";
    // The hammer was instantiated without a parent, so having one now would mean that something
    // had moved it.
    EXPECT_EQ(hammer->transform()->parent(), nullptr) << "the hammer never left for a throw";

    const HammerWeaponData& data = *gear->hammerWeaponData;
    // Rounded up, unlike the bat's flames: 4.2 would tick for 5.
    const float tick = std::ceil(hammer->GetEvoLightningDamage());
    ASSERT_GT(tick, 0);
    // The first tick comes at once and the others one delay apart while the span lasts: a span of
    // 1 s with a delay of 0.3 s gives 3.33, so 4 ticks.
    const int ticks = static_cast<int>(std::ceil(data.lightningDotTimeSpan / data.lightningDotDelay));
    // Comparing the whole list also rules out a second burn or a blow from the hammer itself,
    // since either would add or change an entry.
    EXPECT_EQ(Losses(), std::vector<float>(ticks, tick)) << "burnt once, by the lightning only";
    EXPECT_EQ(FramesBetweenSteps(), std::vector<int>(ticks - 1, static_cast<int>(data.lightningDotDelay / Dt + 0.5)));
}

TEST_F(ShippedWeaponEffects, AZombieOnABananaPeelSlowsToThePeelsShareAndSpeedsUpWhenItLeaves) {
    InitializePlayer(GearSetup::STARTER_WEAPON_ID);
    ASSERT_FALSE(scope->slowDownConfiguration.IsNull()) << "the level ships its slow-down presets";
    const SlowdownData& preset = scope->slowDownConfiguration->bananaPeelSlowdownData;
    ASSERT_GT(preset.slowDownDuration, 0);
    ASSERT_GT(preset.speedUpDuration, 0);
    const BananaWeaponData& banana = *gear->bananaWeaponData;
    // Only the peel is instantiated; the banana weapon's prefab is just read for the reference to
    // it.
    auto* peelPrefab = gear->weaponPrefabs.At(GearSetup::STARTER_WEAPON_ID)->GetComponent<WeaponBananaController>()
                           ->_bananaPeelPrefab.Get();
    ASSERT_NE(peelPrefab, nullptr);
    auto* root = platform::GameObject::Create("PlayerBullets")->transform();
    BananaPeelController* peel = platform::Instantiate(peelPrefab, root);
    // Passes the peel's sounds to the fixture's recording handler, where the test can read the
    // last id.
    peel->Inject(banana.slownessPercentage, preset, [this](const std::string& id, platform::CancellationToken) {
        PlaySoundRequest request;
        request.id = id;
        sounds->Invoke(request);
    });
    EnemyBehaviourBase* zombie = Zombie({4, 0, 0});
    ASSERT_NE(zombie, nullptr);
    Hold(zombie, {4, 0, 0}, 0.1);
    const float normal = zombie->GetSpeedCached();
    ASSERT_GT(normal, 0);
    // Ties the base speed to the normal speed before the peel exists, so the differences measured
    // later come from the peel.
    ASSERT_FLOAT_EQ(zombie->GetBaseSpeed(), normal);

    const platform::Vector3 onThePeel{4, 0, 0};
    peel->Activate(onThePeel, root, banana.opacityDuration, banana.opacityCurve, 10);
    Hold(zombie, onThePeel, 0.1);
    EXPECT_LT(zombie->GetBaseSpeed(), normal) << "slowed on entering";
    EXPECT_EQ(sounds->requests.back().id, "banana_splash");
    Hold(zombie, onThePeel, preset.slowDownDuration);
    // A normal speed of 2 and a slowness of 0.3 would settle at 1.4. The hold above, added to the
    // 0.1 s before it, outlasts the slow-down.
    EXPECT_NEAR(zombie->GetBaseSpeed(), normal * (1 - banana.slownessPercentage), 1e-3)
        << "no slower than the peel's share";

    // Moved off the peel and no longer held. The strict comparison after 0.1 s needs a speed-up
    // that takes longer than that.
    zombie->transform()->SetPosition({4, 3, 0});
    Seconds(0.1);
    EXPECT_LT(zombie->GetBaseSpeed(), normal) << "speeding up along the preset's curve";
    Seconds(preset.speedUpDuration);
    EXPECT_FLOAT_EQ(zombie->GetBaseSpeed(), normal) << "back to its own speed after leaving";
}

}  // namespace

}  // namespace quorvex::tests::ShippedWeaponEffectsTest
