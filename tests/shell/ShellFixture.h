#pragma once
// A fresh engine world per test, with the log captured quietly and the service calls recorded.
#include <gtest/gtest.h>

#include <memory>

#include "harness/RecordingServices.h"
#include "core/main/Services.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/time/Time.h"

class ShellWorld : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::InstallRecorder();
        engine::Log::SetEcho(false);
        engine::Log::ClearCaptured();
        testing_support::ClearCalls();
        engine::Time::Reset();
        world = std::make_unique<engine::World>();
    }
    void TearDown() override {
        world.reset();
        engine::Time::SetTimeScale(1);
    }
    /// Frames at 60 per second.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(1.f / 60.f);
    }
    void StepSeconds(float s) { Step(int(s * 60.f + 0.5f)); }

    std::unique_ptr<engine::World> world;
};
