/*
 * Boots an empty scene for each test and records what its objects are told. The fixture owns the
 * harness, MakeBox builds an object that carries a box collider and a Recorder, and Rec finds that
 * Recorder again. As the harness steps, each callback appends one string to the Recorder's events,
 * so arrival order is the order in the list. Tests read it raw, through Changes for order or
 * through Count for one exact string.
 */
#pragma once
// A bare engine for the physics tests, and a behaviour that writes down every contact and pointer
// event it receives as "Event:other's tag" (or just "Event" for the pointer).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "harness/GameHarness.h"

namespace physicstest {

class PhysicsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        h = testing_support::BootEmptyScene();
    }
    std::unique_ptr<testing_support::GameHarness> h;
};

class Recorder : public engine::Behaviour {
public:
    std::vector<std::string> events;
    // Replaced whole at each collision enter; stays and exits leave it alone, so it keeps the
    // contacts of the latest enter.
    std::vector<engine::Vec2> lastContacts;
    /// Events without the repeated stays, for order checks.
    std::vector<std::string> Changes() const {
        std::vector<std::string> out;
        // Stay events end in a tag, so they are matched by prefix: rfind at position 0 is 0 only
        // when the string starts with it. Pointer events carry no tag and are compared whole.
        for (auto& e : events)
            if (e.rfind("TriggerStay", 0) != 0 && e.rfind("CollisionStay", 0) != 0 && e != "MouseOver" &&
                e != "MouseDrag")
                out.push_back(e);
        return out;
    }
    int Count(const std::string& e) const {
        int n = 0;
        // The comparison is a bool that adds 1 or 0. The whole string must match, so a contact
        // needs its tag, as in "TriggerEnter:Untagged".
        for (auto& x : events) n += x == e;
        return n;
    }
    void OnTriggerEnter2D(engine::Collider2D& c) override { events.push_back("TriggerEnter:" + c.gameObject().tag); }
    void OnTriggerStay2D(engine::Collider2D& c) override { events.push_back("TriggerStay:" + c.gameObject().tag); }
    void OnTriggerExit2D(engine::Collider2D& c) override { events.push_back("TriggerExit:" + c.gameObject().tag); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        events.push_back("CollisionEnter:" + c.gameObject->tag);
        lastContacts = c.contacts;
    }
    void OnCollisionStay2D(const engine::Collision2D& c) override { events.push_back("CollisionStay:" + c.gameObject->tag); }
    void OnCollisionExit2D(const engine::Collision2D& c) override { events.push_back("CollisionExit:" + c.gameObject->tag); }
    void OnMouseEnter() override { events.push_back("MouseEnter"); }
    void OnMouseExit() override { events.push_back("MouseExit"); }
    void OnMouseDown() override { events.push_back("MouseDown"); }
    void OnMouseUp() override { events.push_back("MouseUp"); }
    void OnMouseUpAsButton() override { events.push_back("MouseUpAsButton"); }
    void OnMouseDrag() override { events.push_back("MouseDrag"); }
    void OnMouseOver() override { events.push_back("MouseOver"); }
};

/// An object with a box collider (and a recorder) at a world point.
inline engine::GameObject* MakeBox(const std::string& name, const std::string& tag, engine::Vec2 at,
                                   engine::Vec2 size = {1, 1}, bool trigger = false) {
    engine::GameObject* g = engine::GameObject::Create(name);
    g->tag = tag;
    g->transform().SetPosition({at.x, at.y, 0});
    auto* box = g->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    g->AddComponent<Recorder>();
    return g;
}

// Dereferences the result unchecked, so the object must have a Recorder, as one from MakeBox does.
inline Recorder& Rec(engine::GameObject* g) { return *g->GetComponent<Recorder>(); }

}  // namespace physicstest
