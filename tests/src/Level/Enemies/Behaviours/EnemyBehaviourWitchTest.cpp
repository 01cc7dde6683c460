/*
 * Checks the two sides of the bond between witches and witch men: a witch is invincible while the
 * list last handed to her holds a witch man, and a witch man sends a trail to the witches in his
 * list, one after the other. The tests play the enemy system by building shared lists, changing
 * them and handing them over. Shield effects are read directly after a hand-over, while the trail
 * is sampled once a frame and turned into a list of flights. The man stands at the origin, so
 * distances and flight times follow from the witches' positions.
 */
#include "Level/Enemies/Behaviours/EnemyBehaviourWitch.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourWitchMan.h"

#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/TrailRenderer.h"

#include "../EnemyWorld.h"

using namespace enemy_test;

namespace quorvex::tests::EnemyBehaviourWitchTest {

namespace {

// One flight of the trail as seen frame by frame.
struct Flight {
    Vector3 from;
    // Last position seen while the trail was shown, updated on each such frame.
    Vector3 to;
    double shownAt = 0;
    // Stays -1 for a flight that has not ended when the watching stops; tests skip these
    // unfinished flights when they compare targets.
    double hiddenAt = -1;
};

class WitchTest : public ::testing::Test {
protected:
    EnemyBehaviourWitch* Witch(Vector3 at, float health = 100) {
        auto* witch = world.Regular<EnemyBehaviourWitch>(at, health, 0);
        for (auto* shield : {&witch->_overShieldParticleSystem, &witch->_underShieldParticleSystem}) {
            auto* object = platform::GameObject::Create("Shield");
            object->transform()->SetParent(witch->transform(), false);
            // Starts hidden, so a shield seen later must have been switched on by the witch.
            object->SetActive(false);
            *shield = object->AddComponent<platform::ParticleSystem>();
        }
        for (ElementType element : {ElementType::Plant, ElementType::Fire}) {
            // Two sprites above and one below, so a mix-up of the two lists changes their sizes.
            // Two elements are filled to show that the witch picks her own.
            witch->_overShieldSpriteElements.Set(element, {{Sprite(), Sprite()}});
            witch->_underShieldSpriteElements.Set(element, {{Sprite()}});
        }
        return witch;
    }
    EnemyBehaviourWitchMan* WitchMan(Vector3 at, float health = 10) {
        auto* man = world.Regular<EnemyBehaviourWitchMan>(at, health, 0);
        auto* trailObject = platform::GameObject::Create("Trail");
        trailObject->transform()->SetParent(man->transform(), false);
        // Starts hidden as a child of the man. His first frame moves it to his parent, so that it
        // can fly independently of him.
        trailObject->SetActive(false);
        man->_witchTrail = trailObject->AddComponent<platform::TrailRenderer>();
        materials.push_back(std::make_shared<platform::Material>("trail"));
        man->_trailElementMaterials.Set(ElementType::Plant, materials.back());
        return man;
    }
    platform::Sprite* Sprite() {
        sprites.push_back(std::make_shared<platform::Sprite>());
        // The vector owns the sprites through shared pointers, so the returned address stays valid
        // when the vector grows.
        return sprites.back().get();
    }
    static bool Shown(platform::ParticleSystem* shield) {
        return shield->gameObject()->activeSelf() && shield->isPlaying();
    }
    // Steps the frames and records each flight of the man's trail; one shown at the start counts
    // unless told otherwise.
    std::vector<Flight> Watch(EnemyBehaviourWitchMan* man, double seconds, bool countShown = true) {
        std::vector<Flight> flights;
        auto* trail = man->_witchTrail.Get();
        bool shown = trail->gameObject()->activeSelf();
        // A flight the hand-over started at once.
        if (shown && countShown) flights.push_back({trail->transform()->position(), trail->transform()->position(), world.runtime.time(), -1});
        // Adding 0.5 before the cast rounds to the nearest whole number of frames; plain
        // truncation could lose one to floating-point error.
        for (int i = 0; i < static_cast<int>(seconds / EnemyWorld::Dt + 0.5); ++i) {
            world.Frames(1);
            const bool now = trail->gameObject()->activeSelf();
            const Vector3 at = trail->transform()->position();
            if (now && !shown) flights.push_back({at, at, world.runtime.time(), -1});
            // The check for an empty list matters when a trail already shown was not to be
            // counted: its movement then belongs to no recorded flight.
            if (now && !flights.empty()) flights.back().to = at;
            if (!now && shown && !flights.empty()) flights.back().hiddenAt = world.runtime.time();
            shown = now;
        }
        return flights;
    }

    EnemyWorld world;
    std::vector<std::shared_ptr<platform::Material>> materials;
    std::vector<std::shared_ptr<platform::Sprite>> sprites;
};

TEST_F(WitchTest, ShieldIsUpExactlyWhileTheLastHandedListHoldsAWitchMan) {
    auto* witch = Witch({0, 0, 0});
    auto* man = WitchMan({2, 0, 0});
    world.Frames(1);
    // Takes the health from 100 to 90, the value that the shielded hit of 30 must leave untouched.
    witch->DealEnemyDamage(10, false, false, {});
    EXPECT_EQ(witch->GetEnemyHealth(), 90.0f) << "a witch man alone does not shield: only a hand-over does";

    auto men = std::make_shared<WitchManList>(WitchManList{man});
    witch->UpdateListOfActiveWitchMans(men);
    EXPECT_TRUE(witch->IsInvincible());
    EXPECT_TRUE(Shown(witch->_overShieldParticleSystem.Get()));
    EXPECT_TRUE(Shown(witch->_underShieldParticleSystem.Get()));
    witch->DealEnemyDamage(30, false, false, {});
    EXPECT_EQ(witch->GetEnemyHealth(), 90.0f);
    EXPECT_EQ(world.calls.texts, (std::vector<std::string>{"10", "30"})) << "the number still shows";
    EXPECT_GT(EnemyWorld::Flash(witch), 0.0f);

    witch->UpdateListOfActiveWitchMans(men);
    EXPECT_TRUE(witch->IsInvincible()) << "a second hand-over changes nothing";
    men->clear();
    // The same list is handed over again after being emptied, and this call is what lowers the
    // shield. The hit of 95 then exceeds the remaining 90.
    witch->UpdateListOfActiveWitchMans(men);
    EXPECT_FALSE(witch->IsInvincible());
    EXPECT_FALSE(witch->_overShieldParticleSystem.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(witch->_underShieldParticleSystem.Get()->gameObject()->activeSelf());
    witch->DealEnemyDamage(95, false, false, {});
    EXPECT_TRUE(witch->IsEnemyDead());
}

TEST_F(WitchTest, ShieldSpritesComeFromTheWitchsElement) {
    auto* witch = Witch({0, 0, 0});
    // Changed before the first frame, after which the sprites are expected to be in place.
    witch->SetElementType(ElementType::Fire);
    world.Frames(1);
    const auto& over = witch->_overShieldParticleSystem.Get()->textureSheetAnimation.sprites;
    const auto& wanted = witch->_overShieldSpriteElements.At(ElementType::Fire).shieldSprites;
    ASSERT_EQ(over.size(), 2u);
    EXPECT_EQ(over[0].Get(), wanted[0].Get());
    EXPECT_EQ(over[1].Get(), wanted[1].Get());
    const auto& under = witch->_underShieldParticleSystem.Get()->textureSheetAnimation.sprites;
    ASSERT_EQ(under.size(), 1u);
    EXPECT_EQ(under[0].Get(), witch->_underShieldSpriteElements.At(ElementType::Fire).shieldSprites[0].Get());
}

TEST_F(WitchTest, TheTrailVisitsTheWitchesInTurnAPauseApartAndStartsOver) {
    auto* man = WitchMan({0, 0, 0});
    auto* first = Witch({1, 0, 0});
    auto* second = Witch({0, 1.5f, 0});
    world.Frames(1);
    EXPECT_EQ(man->_witchTrail.Get()->transform()->parent(), man->transform()->parent()) << "it flies on its own";
    EXPECT_EQ(man->_witchTrail.Get()->sharedMaterial(), materials.back().get());

    man->UpdateListOfActiveWitches(std::make_shared<WitchList>(WitchList{first, second}));
    // Three flights and two pauses take about 1.8 s: 0.9 / 2.3 = 0.39 s to the first witch, 1.4 /
    // 2.3 = 0.61 s to the second, 0.39 s again and twice 0.2 s between them.
    const auto flights = Watch(man, 3.5);
    ASSERT_GE(flights.size(), 3u);
    const Vector3 targets[] = {{1, 0, 0}, {0, 1.5f, 0}, {1, 0, 0}};
    const float step = 2.3f * static_cast<float>(EnemyWorld::Dt);
    for (size_t i = 0; i < 3; ++i) {
        // The man is at the origin, so the distance from it shows that a flight starts at him and
        // not at the witch visited before. One frame of travel may already have passed when the
        // trail is first seen.
        EXPECT_LE(flights[i].from.magnitude(), step + 1e-4f) << "from the witch man, flight " << i;
        EXPECT_LE(Vector3::Distance(flights[i].to, targets[i]), 0.1f) << i;
        ASSERT_GT(flights[i].hiddenAt, 0.0) << i;
    }
    // Up to 0.1 short of 1 unit at 2.3 units per second.
    EXPECT_NEAR(flights[0].hiddenAt - flights[0].shownAt, 0.9 / 2.3, 1.5 * EnemyWorld::Dt);
    EXPECT_NEAR(flights[1].shownAt - flights[0].hiddenAt, 0.2, 1.5 * EnemyWorld::Dt);
    EXPECT_NEAR(flights[2].shownAt - flights[1].hiddenAt, 0.2 + EnemyWorld::Dt, 1.5 * EnemyWorld::Dt)
        << "a frame more to start over";
}

TEST_F(WitchTest, ThePointingPassWalksTheListAsItWasWhenThePassBegan) {
    auto* man = WitchMan({0, 0, 0});
    auto* a = Witch({0.5f, 0, 0});
    auto* b = Witch({0, 0.5f, 0});
    auto* c = Witch({-0.5f, 0, 0});
    auto* d = Witch({0, -0.5f, 0});
    world.Frames(1);
    // The man keeps reading this shared list, so the changes below reach him without another
    // hand-over.
    auto witches = std::make_shared<WitchList>(WitchList{a, b, c});
    man->UpdateListOfActiveWitches(witches);
    world.Frames(3);
    // While the trail flies to a, the enemy system drops a and adds d to its own list.
    witches->erase(witches->begin());
    witches->push_back(d);
    // The trail is already on its way to a, and Watch counts that flight as the first. A visit
    // takes about 0.17 s of flight and 0.2 s of pause, so six fit well within 4 s.
    const auto flights = Watch(man, 4);
    std::vector<Vector3> visited;
    for (const Flight& f : flights) {
        if (f.hiddenAt > 0) visited.push_back(f.to);
    }
    ASSERT_GE(visited.size(), 6u);
    // The first pass still goes a, b, c although a has left the list; the second reads the changed
    // list and goes b, c, d.
    const Vector3 expected[] = {{0.5f, 0, 0}, {0, 0.5f, 0}, {-0.5f, 0, 0}, {0, 0.5f, 0}, {-0.5f, 0, 0}, {0, -0.5f, 0}};
    for (size_t i = 0; i < 6; ++i) EXPECT_LE(Vector3::Distance(visited[i], expected[i]), 0.1f) << "visit " << i;
}

TEST_F(WitchTest, DestroyedAndInactiveWitchesAreSkipped) {
    auto* man = WitchMan({0, 0, 0});
    auto* gone = Witch({0.5f, 0, 0});
    auto* hidden = Witch({0, 0.5f, 0});
    auto* kept = Witch({-0.5f, 0, 0});
    world.Frames(1);
    auto witches = std::make_shared<WitchList>(WitchList{gone, hidden, kept});
    // The list keeps its entry for the destroyed witch, so the man has to recognise it as gone.
    // The frame stepped below lets the destruction take effect before the hand-over.
    platform::Object::Destroy(gone->gameObject());
    hidden->gameObject()->SetActive(false);
    world.Frames(1);
    man->UpdateListOfActiveWitches(witches);
    const auto flights = Watch(man, 2);
    ASSERT_GE(flights.size(), 2u);
    for (const Flight& f : flights) {
        if (f.hiddenAt > 0) {
            EXPECT_LE(Vector3::Distance(f.to, {-0.5f, 0, 0}), 0.1f);
        }
    }
}

TEST_F(WitchTest, AWitchManThatDiesStopsPointingAndItsTrailGoesWithIt) {
    auto* man = WitchMan({0, 0, 0}, 10);
    auto* witch = Witch({2, 0, 0});
    world.Frames(1);
    auto witches = std::make_shared<WitchList>(WitchList{witch});
    man->UpdateListOfActiveWitches(witches);
    world.Frames(5);
    // A hand-over while pointing leaves the one loop running.
    man->UpdateListOfActiveWitches(witches);
    // Ten frames after the first hand-over the trail is still under way, since 1.9 units at 2.3
    // per second take about 0.83 s. The death therefore interrupts a flight and not a pause.
    world.Frames(5);
    auto* trail = man->_witchTrail.Get();
    ASSERT_TRUE(trail->gameObject()->activeSelf());
    man->DealEnemyDamage(20, false, false, {});
    world.Frames(1);
    const Vector3 stopped = trail->transform()->position();
    // The trail is still shown, so it is left out of the count; otherwise the interrupted flight
    // would be reported as a new one.
    const auto flights = Watch(man, 3, false);
    EXPECT_TRUE(flights.empty()) << "no new flight starts";
    EXPECT_EQ(trail->transform()->position(), stopped);
    EXPECT_TRUE(trail->gameObject()->activeSelf()) << "a cancelled wait leaves the trail where it stands";
    EXPECT_FALSE(man->IsPointing());

    // Copied first, because the man's own field cannot be read after he is destroyed. The trail is
    // no longer his child, so it does not vanish through the hierarchy and has to be removed along
    // with him.
    const platform::ObjectRef<platform::TrailRenderer> kept = man->_witchTrail;
    platform::Object::Destroy(man->gameObject());
    world.Frames(1);
    EXPECT_TRUE(kept.IsNull());
}

TEST_F(WitchTest, PointingEndsWithTheLastWitchAndTheNextHandOverStartsItAgain) {
    auto* man = WitchMan({0, 0, 0});
    auto* witch = Witch({0.5f, 0, 0});
    world.Frames(1);
    auto witches = std::make_shared<WitchList>();
    // An empty list at the start does not end the pointing: the loop keeps checking it, and a
    // witch added later is picked up within a frame.
    man->UpdateListOfActiveWitches(witches);
    world.Frames(10);
    EXPECT_TRUE(man->IsPointing()) << "it waits for a witch";
    EXPECT_FALSE(man->_witchTrail.Get()->gameObject()->activeSelf());
    witches->push_back(witch);
    world.Frames(1);
    EXPECT_TRUE(man->_witchTrail.Get()->gameObject()->activeSelf());
    witches->clear();
    // Long enough for the running flight of about 0.17 s and the 0.2 s pause. The pass then ends,
    // and finding the list empty after a pass stops the loop, unlike the empty list at the start.
    world.Seconds(1);
    EXPECT_FALSE(man->IsPointing());
    witches->push_back(witch);
    man->UpdateListOfActiveWitches(witches);
    EXPECT_TRUE(man->IsPointing());
    const auto flights = Watch(man, 1);
    ASSERT_FALSE(flights.empty());
    EXPECT_LE(Vector3::Distance(flights[0].to, {0.5f, 0, 0}), 0.1f);
}

}  // namespace

}  // namespace quorvex::tests::EnemyBehaviourWitchTest
