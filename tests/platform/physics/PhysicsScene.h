/*
 * Builds small physics worlds for tests and records the contacts heard in them. Object creates a
 * game object with a ContactLog wired to the scene's one log; Body, Box and Circle then add
 * physics components to it. Frame steps the runtime once and hands back what was logged, so a test
 * sets up objects, calls Frame and compares the lines.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/physics/Body2D.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactHandlers.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"

namespace physics_test {

using namespace platform;

// Writes every contact its object hears into a shared log as "{receiver} {kind} {other}".
struct ContactLog : Component, ITriggerHandler, ICollisionHandler {
    // Not owned, and Write uses it without a check, so it must be set before the first contact;
    // PhysicsScene::Object does so as it adds the component.
    std::vector<std::string>* sink = nullptr;

    // The null and destroyed tests come first, so gameObject() is not called on a collider that
    // has gone.
    static std::string NameOf(const Collider2D* other) {
        return !other || other->IsDestroyed() ? "(destroyed)" : other->gameObject()->name;
    }
    void Write(const std::string& kind, const std::string& other) { sink->push_back(gameObject()->name + " " + kind + " " + other); }
    void OnTriggerEnter(Collider2D* other) override { Write("trigger-enter", NameOf(other)); }
    void OnTriggerExit(Collider2D* other) override { Write("trigger-exit", NameOf(other)); }
    void OnCollisionEnter(const Collision& collision) override { Write("collision-enter", NameOf(collision.collider)); }
    void OnCollisionExit(const Collision& collision) override { Write("collision-exit", NameOf(collision.collider)); }
};

// A runtime with a scene and one contact log that every object made here writes to.
struct PhysicsScene {
    Runtime runtime;
    // The ContactLogs hold this vector's address, so a PhysicsScene must not be copied or moved
    // once it has objects.
    std::vector<std::string> log;

    GameObject* Object(const std::string& name, Vector2 at, const char* layer = "Default", GameObject* parent = nullptr) {
        auto* object = GameObject::Create(name);
        object->SetLayer(LayerMask::NameToLayer(layer));
        if (parent) object->transform()->SetParent(parent->transform(), false);
        // Set after the parent, so the requested position holds whatever attaching did to the
        // transform.
        object->transform()->SetPosition({at.x, at.y, 0.0f});
        object->AddComponent<ContactLog>()->sink = &log;
        return object;
    }
    Body2D* Body(GameObject* object, BodyType2D type = BodyType2D::Dynamic) {
        auto* body = object->AddComponent<Body2D>();
        // As in Box and Circle, the fields are written after AddComponent. No frame runs in
        // between, so the first step already sees the final values.
        body->bodyType = type;
        return body;
    }
    BoxCollider2D* Box(GameObject* object, Vector2 size, bool trigger = false) {
        auto* box = object->AddComponent<BoxCollider2D>();
        box->size = size;
        box->isTrigger = trigger;
        return box;
    }
    CircleCollider2D* Circle(GameObject* object, float radius, bool trigger = false) {
        auto* circle = object->AddComponent<CircleCollider2D>();
        circle->radius = radius;
        circle->isTrigger = trigger;
        return circle;
    }
    static void MoveTo(GameObject* object, Vector2 at) { object->transform()->SetPosition({at.x, at.y, 0.0f}); }

    // The log lines written during the next frame.
    std::vector<std::string> Frame(double dt = 1.0 / 60.0) {
        // Lines left from before this call are dropped. The result is a copy, so it outlives the
        // next Frame.
        log.clear();
        runtime.Step(dt);
        return log;
    }
};

using Lines = std::vector<std::string>;

}  // namespace physics_test
