#pragma once
// A bare engine for the animation tests: one empty scene, booted headless, log captured quietly.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "harness/GameHarness.h"

namespace animtest {

inline std::string Fixture(const std::string& name) { return std::string(MOONPUFFS_TEST_FIXTURES) + "/anim/" + name; }

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        h = testing_support::BootEmptyScene();
        engine::Log::ClearCaptured();
    }
    std::unique_ptr<testing_support::GameHarness> h;
};

/// How many captured error lines contain the fragment.
inline int ErrorCount(const std::string& fragment) {
    int n = 0;
    for (const auto& line : engine::Log::Captured())
        if (line.level == engine::LogLevel::Error && line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace animtest
