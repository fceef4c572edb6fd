#pragma once
// Small fixtures shared by the engine tests: a bare engine with scenes of the test's own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/SceneManager.h"
#include "harness/GameHarness.h"

namespace enginetest {

/// A bare engine: registers the given scenes (the first opens at launch), boots, runs frame 1.
class EngineFixture : public ::testing::Test {
protected:
    void Boot(const std::vector<std::pair<std::string, engine::SceneManager::Builder>>& scenes) {
        engine::SceneManager::ClearRegistry();
        for (auto& [name, b] : scenes) engine::SceneManager::Register(name, b);
        testing_support::HarnessOptions o;
        o.registerGame = false;
        h = std::make_unique<testing_support::GameHarness>(o);
        h->Step();
    }
    void Boot() { Boot({{"Boot", [](engine::Scene) {}}}); }
    std::unique_ptr<testing_support::GameHarness> h;
};

/// Records its moments into a shared journal as "name:Moment".
class Journal : public engine::Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    std::string id;
    void Note(const char* m) { if (log) log->push_back(id + ":" + m); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

}  // namespace enginetest
